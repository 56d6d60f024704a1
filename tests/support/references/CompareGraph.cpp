// Judging an image against the expected graph, pixel by pixel.

#include <QColor>
#include <QStringList>

#include "ExpectedGraph.h"

namespace orvanta::test {
namespace {

// The colours have no alpha byte because the comparison masks it off the image's pixels.
// expected.curveColour meets the same masked values, so its top byte must be zero as well.
constexpr QRgb kWhite = 0xFFFFFF;
constexpr QRgb kBlack = 0x000000;
constexpr QRgb kNavy = 0x000080;

QString ColourName(QRgb c) {
    return QColor(c).name();
}

QString FrameName(FramePixel f) {
    switch (f) {
    case FramePixel::White:
        return QStringLiteral("white");
    case FramePixel::Black:
        return QStringLiteral("black");
    case FramePixel::BlackOrWhite:
        return QStringLiteral("black or white");
    case FramePixel::Text:
        return QStringLiteral("white or navy (label cell)");
    }
    return {};
}

bool FrameAllows(FramePixel f, QRgb c) {
    switch (f) {
    case FramePixel::White:
        return c == kWhite;
    case FramePixel::Black:
        return c == kBlack;
    // Either colour passes for a single pixel; that exactly one of a midway pair is black is
    // checked separately in CompareWithExpected().
    case FramePixel::BlackOrWhite:
        return c == kBlack || c == kWhite;
    case FramePixel::Text:
        return c == kWhite || c == kNavy;
    }
    return false;
}

} // namespace

// Makes three passes, over all pixels, the midway pairs and the label cells, and collects one line
// per finding. An empty result means the image matches.
QString CompareWithExpected(const QImage& image, QPoint origin, const ExpectedGraph& expected) {
    const QSize size = expected.size;
    // Checked before any pixel is read, since QImage::pixel() is not valid outside the image.
    if (!QRect(QPoint(0, 0), image.size()).contains(QRect(origin, size))) {
        return QStringLiteral("image %1 × %2 does not hold a %3 × %4 region at (%5, %6)")
            .arg(image.width())
            .arg(image.height())
            .arg(size.width())
            .arg(size.height())
            .arg(origin.x())
            .arg(origin.y());
    }
    auto at = [&](int x, int y) { return image.pixel(origin.x() + x, origin.y() + y) & 0xFFFFFF; };

    constexpr int shown = 8;
    QStringList lines;
    long mismatches = 0;
    for (int y = 0; y < size.height(); ++y) {
        for (int x = 0; x < size.width(); ++x) {
            const QRgb c = at(x, y);
            const FramePixel f = expected.FrameAt(x, y);
            const CurvePixel r = expected.CurveAt(x, y);
            bool ok = false;
            QString want;
            // A Must pixel ignores the frame, because the curve covers axes and labels there. A
            // May pixel accepts the curve's colour or whatever the frame allows.
            if (r == CurvePixel::Must) {
                ok = c == expected.curveColour;
                want = ColourName(expected.curveColour) + QStringLiteral(" (curve)");
            } else if (r == CurvePixel::May) {
                ok = c == expected.curveColour || FrameAllows(f, c);
                want = ColourName(expected.curveColour) + QStringLiteral(" or ") + FrameName(f);
            } else {
                ok = FrameAllows(f, c);
                want = FrameName(f);
            }
            // The counter grows for every mismatch, but only the first eight are described: 20
            // wrong pixels give eight lines and a closing line with the total.
            if (!ok && ++mismatches <= shown) {
                lines << QStringLiteral("pixel (%1, %2): expected %3, got %4")
                             .arg(x)
                             .arg(y)
                             .arg(want, ColourName(c));
            }
        }
    }
    if (mismatches > shown) {
        lines << QStringLiteral("… %1 mismatching pixels in all").arg(mismatches);
    }
    for (const auto& [p, q] : expected.eitherPixel) {
        // A later axis stroke, a label cell or the curve may have claimed one of the two pixels;
        // the pair then no longer has to hold exactly one black pixel.
        if (expected.FrameAt(p.x(), p.y()) != FramePixel::BlackOrWhite ||
            expected.FrameAt(q.x(), q.y()) != FramePixel::BlackOrWhite ||
            expected.CurveAt(p.x(), p.y()) != CurvePixel::None ||
            expected.CurveAt(q.x(), q.y()) != CurvePixel::None) {
            continue;
        }
        // Two white pixels give 0, a gap in the line, and two black ones give 2, a doubled pixel;
        // both are reported.
        const int black = (at(p.x(), p.y()) == kBlack) + (at(q.x(), q.y()) == kBlack);
        if (black != 1) {
            lines << QStringLiteral("midway pair (%1, %2)/(%3, %4): %5 black pixels, expected 1")
                         .arg(p.x())
                         .arg(p.y())
                         .arg(q.x())
                         .arg(q.y())
                         .arg(black);
        }
    }
    for (const QRect& cell : expected.labelCells) {
        // A cell that the curve crosses may have its glyph painted over: judged only when
        // the curve leaves it alone.
        bool glyph = false;
        bool covered = false;
        for (int y = cell.top(); y <= cell.bottom(); ++y) {
            for (int x = cell.left(); x <= cell.right(); ++x) {
                // Any curve mark counts as covering, May as well as Must. Navy counts only where
                // the frame still expects text, so a pixel claimed by a later stroke proves no
                // glyph.
                covered = covered || expected.CurveAt(x, y) != CurvePixel::None;
                glyph = glyph || (expected.FrameAt(x, y) == FramePixel::Text && at(x, y) == kNavy);
            }
        }
        if (!glyph && !covered) {
            lines << QStringLiteral("label cell at (%1, %2) size %3 × %4 holds no navy pixel")
                         .arg(cell.x())
                         .arg(cell.y())
                         .arg(cell.width())
                         .arg(cell.height());
        }
    }
    return lines.join(QLatin1Char('\n'));
}

} // namespace orvanta::test
