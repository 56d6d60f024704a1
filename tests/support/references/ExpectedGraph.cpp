#include "ExpectedGraph.h"

#include "ReferenceGraph.h"
#include "frame/KoloryWykresu.h"

#include <QFontMetrics>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>

namespace orvanta::test {
namespace {

__extension__ typedef __int128 Wide; // products of two 33-bit magnitudes

// One pixel of a 1-pixel path: the nearest pixel to the ideal line at this step, or, where
// the line passes exactly midway, both candidates (`tie`, second one in alt).
struct PathPixel {
    std::int64_t x, y;
    bool tie;
    std::int64_t altX, altY;
};

// Visits the pixels of the segment (x0, y0) → (x1, y1) under the 1-pixel rule: one pixel
// per step along the longer axis, start included, end excluded. Only the steps whose
// major coordinate lies inside a width × height image are visited, so far segments cost
// no more than the image's extent.
template <class Visit>
void ForEachPathPixel(std::int64_t x0, std::int64_t y0, std::int64_t x1, std::int64_t y1, int width,
                      int height, Visit visit) {
    const std::int64_t dx = x1 - x0;
    const std::int64_t dy = y1 - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t dMajor = std::llabs(xMajor ? dx : dy);
    const std::int64_t dMinor = std::llabs(xMajor ? dy : dx);
    if (dMajor == 0) {
        return;
    }
    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const std::int64_t sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const std::int64_t sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    const std::int64_t majorSize = xMajor ? width : height;

    std::int64_t kLo = 0;
    std::int64_t kHi = dMajor - 1;
    if (sMajor > 0) {
        kLo = std::max(kLo, -major0);
        kHi = std::min(kHi, majorSize - 1 - major0);
    } else {
        kLo = std::max(kLo, major0 - (majorSize - 1));
        kHi = std::min(kHi, major0);
    }
    for (std::int64_t k = kLo; k <= kHi; ++k) {
        // Ideal minor offset at step k is dMinor·k / dMajor pixels.
        const Wide num = Wide{dMinor} * k;
        const auto q = static_cast<std::int64_t>(num / dMajor);
        const auto r = static_cast<std::int64_t>(num % dMajor);
        const std::int64_t major = major0 + sMajor * k;
        const bool tie = 2 * r == dMajor;
        const std::int64_t minor = minor0 + sMinor * (q + (2 * r > dMajor ? 1 : 0));
        const std::int64_t altMinor = minor0 + sMinor * (q + 1);
        visit(PathPixel{xMajor ? major : minor, xMajor ? minor : major, tie,
                        xMajor ? major : altMinor, xMajor ? altMinor : major});
    }
}

class Builder {
public:
    explicit Builder(QSize size) {
        g_.size = size;
        const auto n =
            static_cast<std::size_t>(size.width()) * static_cast<std::size_t>(size.height());
        g_.frame.assign(n, FramePixel::White);
        g_.curve.assign(n, CurvePixel::None);
    }

    bool Inside(std::int64_t x, std::int64_t y) const {
        return x >= 0 && y >= 0 && x < g_.size.width() && y < g_.size.height();
    }

    FramePixel& Frame(std::int64_t x, std::int64_t y) {
        return g_.frame[static_cast<std::size_t>(y * g_.size.width() + x)];
    }
    CurvePixel& Curve(std::int64_t x, std::int64_t y) {
        return g_.curve[static_cast<std::size_t>(y * g_.size.width() + x)];
    }

    // A black 1-pixel segment, end excluded.
    void BlackLine(std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1) {
        ForEachPathPixel(x0, y0, x1, y1, g_.size.width(), g_.size.height(), [&](PathPixel p) {
            if (!p.tie) {
                if (Inside(p.x, p.y)) {
                    Frame(p.x, p.y) = FramePixel::Black;
                }
                return;
            }
            for (const auto& [x, y] : {std::pair{p.x, p.y}, std::pair{p.altX, p.altY}}) {
                if (Inside(x, y) && Frame(x, y) != FramePixel::Black) {
                    Frame(x, y) = FramePixel::BlackOrWhite;
                }
            }
            if (Inside(p.x, p.y) && Inside(p.altX, p.altY)) {
                g_.eitherPixel.emplace_back(
                    QPoint(static_cast<int>(p.x), static_cast<int>(p.y)),
                    QPoint(static_cast<int>(p.altX), static_cast<int>(p.altY)));
            }
        });
    }

    // A text cell of w × h pixels with its top-left corner at (x, y).
    void LabelCell(std::int64_t x, std::int64_t y, int w, int h) {
        const QRect cell =
            QRect(static_cast<int>(x), static_cast<int>(y), w, h) & QRect(QPoint(0, 0), g_.size);
        if (cell.isEmpty()) {
            return;
        }
        for (int row = cell.top(); row <= cell.bottom(); ++row) {
            for (int col = cell.left(); col <= cell.right(); ++col) {
                Frame(col, row) = FramePixel::Text;
            }
        }
        g_.labelCells.push_back(cell);
    }

    // The 2-pixel segment A → B: its 1-pixel path must be the curve's colour; any pixel
    // within 1.5 px of the segment in both x and y may be.
    void CurveSegment(Punkt a, Punkt b) {
        MarkMayRegion(a, b);
        ForEachPathPixel(a.x, a.y, b.x, b.y, g_.size.width(), g_.size.height(), [&](PathPixel p) {
            if (!p.tie && Inside(p.x, p.y)) {
                Curve(p.x, p.y) = CurvePixel::Must;
            }
        });
    }

    ExpectedGraph Take() { return std::move(g_); }

private:
    // Rows are walked only where they meet the image; for each row the segment's part
    // within 1.5 rows gives a column interval, widened by 1.5 columns.
    void MarkMayRegion(Punkt a, Punkt b) {
        constexpr double reach = 1.5 + 1e-9;
        const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
        const double top = std::max(0.0, std::ceil(std::min(ay, by) - reach));
        const double bottom =
            std::min(g_.size.height() - 1.0, std::floor(std::max(ay, by) + reach));
        for (double row = top; row <= bottom; row += 1.0) {
            double t0 = 0.0;
            double t1 = 1.0;
            if (ay != by) {
                const double u = (row - reach - ay) / (by - ay);
                const double v = (row + reach - ay) / (by - ay);
                t0 = std::max(0.0, std::min(u, v));
                t1 = std::min(1.0, std::max(u, v));
                if (t0 > t1) {
                    continue;
                }
            }
            const double xa = ax + (bx - ax) * t0;
            const double xb = ax + (bx - ax) * t1;
            const double left = std::max(0.0, std::ceil(std::min(xa, xb) - reach));
            const double right =
                std::min(g_.size.width() - 1.0, std::floor(std::max(xa, xb) + reach));
            for (double col = left; col <= right; col += 1.0) {
                CurvePixel& c =
                    Curve(static_cast<std::int64_t>(col), static_cast<std::int64_t>(row));
                if (c == CurvePixel::None) {
                    c = CurvePixel::May;
                }
            }
        }
    }

    ExpectedGraph g_;
};

} // namespace

QFont LabelFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

ExpectedGraph BuildExpectedGraph(int p, QSize size, std::span<const Punkt> curve,
                                 QRgb curveColour) {
    Builder b(size);
    const ExactFrame f = MakeExactFrame(p, size.width(), size.height());
    const QFontMetrics metrics(LabelFont());
    const Exact x0r = f.Column(0); // the origin's column and row, unrounded
    const Exact y0r = f.Row(0);
    auto round = [](const Exact& v) { return static_cast<std::int32_t>(RoundHalfEven(v)); };

    // Axes and arrowheads in drawing order; the second stroke of each arrowhead starts at
    // the tip the first one reached.
    const std::int32_t y0 = round(y0r);
    const std::int32_t x0 = round(x0r);
    b.BlackLine(round(f.left - 5), y0, round(f.right + 5), y0);
    b.BlackLine(round(f.right), round(y0r - 5), round(f.right + 5), y0);
    b.BlackLine(round(f.right + 5), y0, round(f.right), round(y0r + 5));
    b.BlackLine(x0, round(f.bottom + 5), x0, round(f.top - 5));
    b.BlackLine(round(x0r - 5), round(f.top), x0, round(f.top - 5));
    b.BlackLine(x0, round(f.top - 5), round(x0r + 5), round(f.top));

    const std::int64_t step = kLabelStep.at(static_cast<std::size_t>(p));
    for (std::int64_t i = -f.range; i <= f.range; ++i) {
        const std::int32_t px = round(f.Column(i));
        const std::int32_t py = round(f.Row(i));
        if (i % step != 0) {
            b.BlackLine(px, y0, px, round(y0r + 2));
            b.BlackLine(round(x0r - 1), py, x0, py);
            continue;
        }
        const QString text = QString::fromStdString(std::to_string(i));
        const int w = metrics.horizontalAdvance(text);
        const int h = metrics.height();
        b.BlackLine(px, round(y0r - 3), px, round(y0r + 3));
        b.LabelCell(std::int64_t{px} - w / 2, round(y0r + 4), w, h);
        b.BlackLine(round(x0r - 3), py, round(x0r + 3), py);
        b.LabelCell(round((x0r - 5) - w), std::int64_t{py} - h / 2, w, h);
    }

    for (std::size_t k = 1; k < curve.size(); ++k) {
        b.CurveSegment(curve[k - 1], curve[k]);
    }
    ExpectedGraph g = b.Take();
    g.curveColour = curveColour;
    return g;
}

ExpectedGraph BuildExpectedLinearGraph(int p, int a, int bCoef, QSize size) {
    const auto ends = ReferenceLineEnds(p, a, bCoef, size.width(), size.height());
    return BuildExpectedGraph(p, size, ends, KolorProstej);
}

ExpectedGraph BuildExpectedQuadraticGraph(int p, int a, int bCoef, int c, QSize size) {
    const auto points = ReferenceParabola(p, a, bCoef, c, size.width(), size.height());
    return BuildExpectedGraph(p, size, points, KolorParaboli);
}

} // namespace orvanta::test
