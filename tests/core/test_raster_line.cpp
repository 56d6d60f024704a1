// The raster rules of the drawing surface: 1-pixel lines (start painted, end excluded,
// one pixel per step along the longer axis), wider pens and rectangle fills, all clipped
// to the surface however far outside the coordinates lie.

#include <QList>
#include <QPoint>
#include <QSet>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "raster/Raster.h"

using namespace orvanta;

namespace {

// The same size as the graph image in the quadratic tests, which lets the table use axis and
// arrowhead coordinates at that scale.
constexpr int kWidth = 465;
constexpr int kHeight = 433;
// A pen is clipped by the surface and not by this border, so an unclipped 7-pixel pen along an
// edge, reaching 3 pixels out, would still land within it.
constexpr int kGuard = 16; // pixels of sentinel around the surface, on every side
constexpr std::uint32_t kSentinel = 0xDEADBEEF;
constexpr std::uint32_t kInk = 0xFF000000;
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// A surface inside a larger buffer whose border must stay untouched.
class Guarded {
public:
    // Sets the whole buffer to the sentinel, then clears the surface to 0. Stride() is static, so
    // it can be used before any member exists: 497 pixels per row and 465 rows.
    Guarded() : buffer_(static_cast<std::size_t>(Stride() * (kHeight + 2 * kGuard)), kSentinel) {
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                Ref(x, y) = 0;
            }
        }
    }
    static int Stride() { return kWidth + 2 * kGuard; }
    // Points into buffer_, so the surface is valid only as long as this object.
    raster::Surface Surface() { return {&Ref(0, 0), kWidth, kHeight, Stride()}; }
    // Accepts coordinates from -kGuard to size + kGuard - 1. Nothing checks them, so callers must
    // stay in that range.
    std::uint32_t& Ref(int x, int y) {
        return buffer_[static_cast<std::size_t>((y + kGuard) * Stride() + x + kGuard)];
    }
    // Compares with the exact ink, so a pixel changed to some other value counts as not painted.
    bool Painted(int x, int y) { return Ref(x, y) == kInk; }
    // Covers the surface only; writes to the border are counted separately by GuardWrites.
    QSet<QPoint> PaintedPixels() {
        QSet<QPoint> set;
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                if (Painted(x, y)) {
                    set.insert(QPoint(x, y));
                }
            }
        }
        return set;
    }
    // Guard pixels that no longer hold the sentinel.
    int GuardWrites() const {
        int n = 0;
        for (int y = -kGuard; y < kHeight + kGuard; ++y) {
            for (int x = -kGuard; x < kWidth + kGuard; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < kWidth && y < kHeight;
                // Repeats the index formula of Ref, which is not const and so cannot be called
                // here. The two must be changed together.
                const auto i = static_cast<std::size_t>((y + kGuard) * Stride() + x + kGuard);
                // The condition adds 1 for a border pixel that lost its sentinel and 0 otherwise.
                n += !inside && buffer_[i] != kSentinel;
            }
        }
        return n;
    }

private:
    std::vector<std::uint32_t> buffer_;
};

using Steps = QList<QList<QPoint>>; // per step, the pixels that may be painted (one is)

// "455,212 456,213 457,219|458,219": one step per space-separated item, alternatives
// split by "|".
Steps Parse(const char* text) {
    // Each item must hold well-formed "x,y" pairs, because xy[0] and xy[1] are read without a
    // check. "234,7 235,7|235,8" gives two steps, the second with two permitted pixels.
    Steps steps;
    for (const QString& item : QString::fromLatin1(text).split(' ', Qt::SkipEmptyParts)) {
        QList<QPoint> alternatives;
        for (const QString& p : item.split('|')) {
            const QStringList xy = p.split(',');
            alternatives << QPoint(xy[0].toInt(), xy[1].toInt());
        }
        steps << alternatives;
    }
    return steps;
}

// Row y from column `from` towards column `to`, `to` included.
Steps Row(int y, int from, int to) {
    Steps steps;
    // The loop has no condition because the end is tested after the pixel is added. So the end is
    // included in either direction, and from == to still gives one step: Row(10, 10, 6) yields
    // columns 10, 9, 8, 7, 6.
    for (int x = from;; x += (to >= from ? 1 : -1)) {
        steps << QList<QPoint>{QPoint(x, y)};
        if (x == to) {
            break;
        }
    }
    return steps;
}

// Walks the rows as if they were columns of row 0, then moves each x into y, so direction and
// inclusive end follow Row.
Steps Column(int x, int from, int to) {
    Steps steps;
    for (const QList<QPoint>& s : Row(0, from, to)) {
        steps << QList<QPoint>{QPoint(x, s[0].x())};
    }
    return steps;
}

// Whether some point of the segment a → b lies within `d` of p both in x and in y.
bool NearSegment(QPoint a, QPoint b, QPoint p, double d) {
    // A small allowance for rounding, so that points exactly d away still count as near.
    d += 1e-9;
    // t0 and t1 bound the part of the segment still in question, as fractions of the way from a to
    // b. They shrink to the stretch whose y is within d of p, and then the x extent of that
    // stretch is tested.
    double t0 = 0.0;
    double t1 = 1.0;
    const double ay = a.y();
    // Converted to double before subtracting, since the difference of two 32-bit extremes does not
    // fit in an int.
    const double dy = double(b.y()) - ay;
    if (dy != 0.0) {
        // u and v are where the segment crosses the two rows d above and below p. Which comes
        // first depends on the sign of dy, hence the min and max.
        const double u = (p.y() - d - ay) / dy;
        const double v = (p.y() + d - ay) / dy;
        t0 = std::max(t0, std::min(u, v));
        t1 = std::min(t1, std::max(u, v));
        // An empty range means that the segment never comes within d of p in y.
        if (t0 > t1) {
            return false;
        }
    } else if (std::abs(p.y() - ay) > d) {
        // A horizontal segment has one y, so there is no crossing to divide for; if it is close
        // enough, the full range 0 to 1 is kept.
        return false;
    }
    const double dx = double(b.x()) - a.x();
    const double xa = a.x() + dx * t0;
    const double xb = a.x() + dx * t1;
    // x changes linearly, so it lies between xa and xb on the remaining stretch. For (0,0) to
    // (10,10), p = (5,7) and d = 1, t runs from 0.6 to 0.8, x from 6 to 8, widened to 5 to 9, so p
    // is near.
    return p.x() >= std::min(xa, xb) - d && p.x() <= std::max(xa, xb) + d;
}

} // namespace

class TestRasterLine : public QObject {
    Q_OBJECT
private slots:
    void onePixelLine_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<Steps>("steps");
        // The line runs to column 460, but its end is excluded, so the last expected pixel is 459.
        QTest::addRow("x axis, rightwards")
            << QPoint(5, 216) << QPoint(460, 216) << Row(216, 5, 459);
        QTest::addRow("leftwards") << QPoint(10, 10) << QPoint(5, 10) << Row(10, 10, 6);
        QTest::addRow("y axis, upwards")
            << QPoint(232, 428) << QPoint(232, 5) << Column(232, 428, 6);
        QTest::addRow("downwards") << QPoint(232, 5) << QPoint(232, 9) << Column(232, 5, 8);
        QTest::addRow("x arrowhead upper stroke")
            << QPoint(455, 212) << QPoint(460, 216)
            << Parse("455,212 456,213 457,214 458,214 459,215");
        // Six rows for five columns, so the steps follow y. After three steps x is 460 - 2.5 =
        // 457.5, an exact tie, and either neighbour is accepted.
        QTest::addRow("x arrowhead lower stroke")
            << QPoint(460, 216) << QPoint(455, 222)
            << Parse("460,216 459,217 458,218 457,219|458,219 457,220 456,221");
        QTest::addRow("y arrowhead left stroke")
            << QPoint(228, 10) << QPoint(232, 5) << Parse("228,10 229,9 230,8 230,7 231,6");
        // The same tie in the other direction: three steps along x give y = 5 + 2.5 = 7.5, so row
        // 7 or 8 may be painted.
        QTest::addRow("y arrowhead right stroke")
            << QPoint(232, 5) << QPoint(238, 10)
            << Parse("232,5 233,6 234,7 235,7|235,8 236,8 237,9");
        // Start and end coincide, and as the end is excluded nothing is painted, not even the
        // start.
        QTest::addRow("degenerate") << QPoint(100, 100) << QPoint(100, 100) << Steps{};
        QTest::addRow("one step") << QPoint(7, 7) << QPoint(8, 8) << Parse("7,7");
        QTest::addRow("row crossing from ±10^6")
            << QPoint(-1000000, 216) << QPoint(1000000, 216) << Row(216, 0, kWidth - 1);
        QTest::addRow("column crossing from ±10^6")
            << QPoint(100, 1000000) << QPoint(100, -1000000) << Column(100, kHeight - 1, 0);
        // x grows by 2 over two million rows, so on the visible rows, about halfway, it is
        // practically 1. Rounding lost on the way to the surface would show as a wrong column.
        QTest::addRow("steep, far ends")
            << QPoint(0, -1000000) << QPoint(2, 1000000) << Column(1, 0, kHeight - 1);
        QTest::addRow("wholly above") << QPoint(-1000000, -5) << QPoint(1000000, -5) << Steps{};
        QTest::addRow("wholly left, crossing all rows")
            << QPoint(-1, -1000000) << QPoint(-3, 1000000) << Steps{};
        // Pixel (0, 3) is the only one on the surface, and as the end point it is excluded.
        QTest::addRow("ends at the left edge") << QPoint(-10, 3) << QPoint(0, 3) << Steps{};
        Steps diagonal;
        // The surface is wider than high, so the diagonal leaves through the bottom after 433
        // pixels.
        for (int i = 0; i < kHeight; ++i) {
            diagonal << QList<QPoint>{QPoint(i, i)};
        }
        // The coordinate difference is 2^32 - 1, too large for 32-bit arithmetic.
        QTest::addRow("32-bit extremes, diagonal")
            << QPoint(kMin, kMin) << QPoint(kMax, kMax) << diagonal;
        QTest::addRow("32-bit extremes, row 0")
            << QPoint(kMax, 0) << QPoint(kMin, 0) << Row(0, kWidth - 1, 0);
        // On this line x + y is -1 throughout, so it passes just outside the corner and has no
        // pixel with both coordinates at 0 or above.
        QTest::addRow("32-bit extremes, anti-diagonal misses")
            << QPoint(kMax, kMin) << QPoint(kMin, kMax) << Steps{};
        QTest::addRow("32-bit extremes, corner to corner outside")
            << QPoint(kMin, kMax) << QPoint(kMax, kMax) << Steps{};
    }
    void onePixelLine() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(Steps, steps);
        Guarded g;
        raster::Line(g.Surface(), from.x(), from.y(), to.x(), to.y(), kInk);
        QCOMPARE(g.GuardWrites(), 0);
        QSet<QPoint> painted = g.PaintedPixels();
        // Each expected pixel is removed from the painted set as it is found. A step must be hit
        // exactly once, so painting both alternatives fails just like painting neither, and
        // whatever remains afterwards is stray.
        for (int k = 0; k < steps.size(); ++k) {
            int hits = 0;
            for (const QPoint& p : steps[k]) {
                hits += painted.remove(p) ? 1 : 0;
            }
            QVERIFY2(hits == 1, qPrintable(QStringLiteral("step %1 at (%2, %3): %4 pixels painted")
                                               .arg(k)
                                               .arg(steps[k][0].x())
                                               .arg(steps[k][0].y())
                                               .arg(hits)));
        }
        if (!painted.isEmpty()) {
            // The set has no order, so the pixel named is merely one example among the stray ones.
            const QPoint p = *painted.begin();
            QFAIL(qPrintable(QStringLiteral("%1 stray pixels, e.g. (%2, %3)")
                                 .arg(painted.size())
                                 .arg(p.x())
                                 .arg(p.y())));
        }
    }

    // A wider pen covers the 1-pixel path, reaches no farther than its half-width from it
    // and is clipped like the 1-pixel line.
    void widePen_data() {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::addColumn<int>("width");
        QTest::addRow("2 px, initial linear graph") << QPoint(10, 526) << QPoint(455, -300) << 2;
        QTest::addRow("2 px, along the top edge") << QPoint(-5, 0) << QPoint(500, 0) << 2;
        // The path lies on the last column, so part of the pen falls past the right edge, and the
        // line also runs out through the bottom.
        QTest::addRow("2 px, along the bottom-right edges")
            << QPoint(kWidth - 1, -100) << QPoint(kWidth - 1, kHeight + 50) << 2;
        // All of this line lies far below the image, so its thin path is empty and any pixel
        // painted on the surface fails the distance check.
        QTest::addRow("2 px, farthest quadratic row")
            << QPoint(451, 22000) << QPoint(455, 23035) << 2;
        QTest::addRow("2 px, steep far crossing") << QPoint(200, -22602) << QPoint(205, 23035) << 2;
        QTest::addRow("2 px, 32-bit extremes") << QPoint(kMin, kMin) << QPoint(kMax, kMax) << 2;
        // The 1-pixel path misses the surface here, so the coverage loop has nothing to check. The
        // border and distance checks still apply to what the wide pen paints near the corner.
        QTest::addRow("7 px, 32-bit extremes") << QPoint(kMax, kMin) << QPoint(kMin, kMax) << 7;
        QTest::addRow("7 px, corner") << QPoint(-3, -3) << QPoint(2, 1) << 7;
    }
    void widePen() {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QFETCH(int, width);
        Guarded thin;
        // The thin line drawn with the default pen serves as the reference path, so this test
        // relies on the 1-pixel rules checked in onePixelLine.
        raster::Line(thin.Surface(), from.x(), from.y(), to.x(), to.y(), kInk);
        Guarded wide;
        raster::Line(wide.Surface(), from.x(), from.y(), to.x(), to.y(), kInk, width);
        QCOMPARE(wide.GuardWrites(), 0);
        const QSet<QPoint> path = thin.PaintedPixels();
        const QSet<QPoint> painted = wide.PaintedPixels();
        // Only path pixels on the surface are compared. Where the path is outside but the pen
        // reaches in, missing paint is not detected.
        for (const QPoint& p : path) {
            QVERIFY2(painted.contains(p),
                     qPrintable(
                         QStringLiteral("path pixel (%1, %2) not covered").arg(p.x()).arg(p.y())));
        }
        // Nearby: each path pixel is within half a pixel of the ideal line across it, and
        // the pen square reaches width/2 pixels from its path pixel, in x and in y.
        const double reach = width / 2 + 0.5;
        // The division in reach is an integer one: width 2 gives 1.5 and width 7 gives 3.5.
        // Distance is measured to the ideal segment and not to the thin pixels, so it also bounds
        // paint whose path pixel lies off the surface.
        for (const QPoint& p : painted) {
            QVERIFY2(
                NearSegment(from, to, p, reach),
                qPrintable(QStringLiteral("pixel (%1, %2) beyond the pen").arg(p.x()).arg(p.y())));
        }
    }

    void fillRect_data() {
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<qint64>("bottom");
        QTest::addColumn<QRect>("filled"); // the pixels that must change, nothing else
        QTest::addRow("inside") << qint64(10) << qint64(20) << qint64(13) << qint64(22)
                                << QRect(10, 20, 3, 2);
        QTest::addRow("whole surface") << qint64(0) << qint64(0) << qint64(kWidth)
                                       << qint64(kHeight) << QRect(0, 0, kWidth, kHeight);
        QTest::addRow("over every edge") << qint64(-5) << qint64(-5) << qint64(kWidth + 5)
                                         << qint64(kHeight + 5) << QRect(0, 0, kWidth, kHeight);
        // Clipping leaves 465 - 460 = 5 columns and 433 - 430 = 3 rows.
        QTest::addRow("across the right edge")
            << qint64(460) << qint64(430) << qint64(470) << qint64(440) << QRect(460, 430, 5, 3);
        // Cut to 32 bits, both edges would become 0 and the rectangle would be empty instead of
        // covering all of row 5.
        QTest::addRow("beyond 32 bits") << qint64(-(1LL << 40)) << qint64(5) << qint64(1LL << 40)
                                        << qint64(6) << QRect(0, 5, kWidth, 1);
        // A default QRect contains no pixel, so these rows expect an unchanged surface.
        QTest::addRow("wholly outside")
            << qint64(kWidth) << qint64(0) << qint64(kWidth + 9) << qint64(kHeight) << QRect();
        QTest::addRow("empty, right edge excluded")
            << qint64(40) << qint64(40) << qint64(40) << qint64(50) << QRect();
        QTest::addRow("inverted") << qint64(50) << qint64(50) << qint64(40) << qint64(40)
                                  << QRect();
    }
    void fillRect() {
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        QFETCH(qint64, right);
        QFETCH(qint64, bottom);
        QFETCH(QRect, filled);
        Guarded g;
        raster::FillRect(g.Surface(), left, top, right, bottom, kInk);
        QCOMPARE(g.GuardWrites(), 0);
        for (int y = 0; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                // Testing for inequality catches both missing and extra pixels. Together with the
                // border count above, it covers the whole buffer.
                if (g.Painted(x, y) != filled.contains(x, y)) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) %3")
                                         .arg(x)
                                         .arg(y)
                                         .arg(g.Painted(x, y) ? "filled" : "not filled")));
                }
            }
        }
    }
};

// No window system is needed, as the drawing goes into plain memory.
QTEST_GUILESS_MAIN(TestRasterLine)
#include "test_raster_line.moc"
