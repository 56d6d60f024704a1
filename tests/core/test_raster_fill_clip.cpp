// Rectangle fills beside, reversed against or far outside a small surface: only the
// pixels inside both the rectangle and the surface change, and no byte of the guard band
// around the surface is written.

#include <QTest>
#include <cstdint>
#include <limits>
#include <vector>

#include "raster/Raster.h"

using namespace orvanta;

namespace {

// Must be wide enough for stray writes to land in it. In the 465-wide cases columns 465 to 472 are
// guard, so a fill from column 470 would hit it at once, and from column 473 on it would run into
// the left guard of the next row.
constexpr int kGuard = 8; // pixels of sentinel on every side of the surface
// Sentinel, blank and ink are three different values, so each pixel of the buffer has one
// recognisable expected state.
constexpr std::uint32_t kSentinel = 0xDEADBEEF;
constexpr std::uint32_t kBlank = 0x00000000;
constexpr std::uint32_t kInk = 0xFF102030;
constexpr qint64 kMin = std::numeric_limits<qint64>::min();
constexpr qint64 kMax = std::numeric_limits<qint64>::max();

// A width × height surface in the middle of a sentinel-filled buffer.
struct GuardedSurface {
    int width;
    int height;
    // In pixels, with both side guards counted. It must stay declared before buffer: members are
    // initialised in declaration order, and the buffer size is computed from it.
    int stride;
    // Must not be resized after construction, because Surface() hands out a pointer into it.
    std::vector<std::uint32_t> buffer;

    // Fills everything with the sentinel first, then blanks just the surface. A 12 × 7 surface
    // gets stride 28 and 23 rows, 644 pixels in all.
    GuardedSurface(int w, int h)
        : width(w), height(h), stride(w + 2 * kGuard),
          buffer(static_cast<std::size_t>(stride * (h + 2 * kGuard)), kSentinel) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                At(x, y) = kBlank;
            }
        }
    }
    // Takes surface coordinates that may run into the guard, from -kGuard up to width or height +
    // kGuard - 1. With stride 28, At(-8, -8) is element 0 and At(0, 0) is 8 * 28 + 8 = 232.
    std::uint32_t& At(int x, int y) {
        return buffer[static_cast<std::size_t>((y + kGuard) * stride + x + kGuard)];
    }
    // The returned surface points into this object's buffer, so it must not outlive it. Its size
    // leaves out the guard, while its stride includes it.
    raster::Surface Surface() { return {&At(0, 0), width, height, stride}; }
};

// The fill rule read directly: pixel (x, y) is in [left, right) × [top, bottom).
bool Inside(qint64 x, qint64 y, qint64 left, qint64 top, qint64 right, qint64 bottom) {
    // A reversed or empty rectangle needs no case of its own: no x can be at least left and below
    // right when right <= left.
    return left <= x && x < right && top <= y && y < bottom;
}

} // namespace

class TestRasterFillClip : public QObject {
    Q_OBJECT
private slots:
    void fill_data() {
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addColumn<qint64>("left");
        QTest::addColumn<qint64>("top");
        QTest::addColumn<qint64>("right");
        QTest::addColumn<qint64>("bottom");
        // On the 465 × 433 graph image, the rectangles that once wrote past a row.
        QTest::addRow("graph, wholly right")
            << 465 << 433 << qint64(470) << qint64(0) << qint64(480) << qint64(10);
        QTest::addRow("graph, reversed")
            << 465 << 433 << qint64(50) << qint64(0) << qint64(40) << qint64(10);
        QTest::addRow("graph, wholly left")
            << 465 << 433 << qint64(-10) << qint64(0) << qint64(-5) << qint64(10);
        // Small surfaces: every pixel and the guard band around it are checked.
        QTest::addRow("wholly right, over all rows")
            << 12 << 7 << qint64(15) << qint64(-3) << qint64(30) << qint64(20);
        QTest::addRow("wholly left, over all rows")
            << 12 << 7 << qint64(-30) << qint64(-3) << qint64(-1) << qint64(20);
        // The right edge is excluded, so a rectangle ending at 0 must not touch column 0.
        QTest::addRow("right edge at 0")
            << 12 << 7 << qint64(-4) << qint64(0) << qint64(0) << qint64(7);
        // The mirror case: left equals the width, one past the last column 11, so nothing may
        // change.
        QTest::addRow("left edge at the width")
            << 12 << 7 << qint64(12) << qint64(0) << qint64(20) << qint64(7);
        // Here right - left is -40. Taken as an unsigned count it would be enormous, so the order
        // of the edges has to be tested before a length is formed.
        QTest::addRow("reversed across the surface")
            << 12 << 7 << qint64(20) << qint64(1) << qint64(-20) << qint64(5);
        QTest::addRow("reversed inside")
            << 12 << 7 << qint64(9) << qint64(1) << qint64(3) << qint64(5);
        QTest::addRow("wholly above")
            << 12 << 7 << qint64(0) << qint64(-9) << qint64(12) << qint64(-2);
        QTest::addRow("wholly below")
            << 12 << 7 << qint64(0) << qint64(9) << qint64(12) << qint64(30);
        QTest::addRow("reversed vertically")
            << 12 << 7 << qint64(2) << qint64(6) << qint64(10) << qint64(1);
        // Subtracting the edges would overflow even 64 bits, in this reversed form and in the
        // whole-surface form below.
        QTest::addRow("64-bit extremes, reversed") << 12 << 7 << kMax << kMax << kMin << kMin;
        QTest::addRow("64-bit extremes, whole surface") << 12 << 7 << kMin << kMin << kMax << kMax;
        // Only columns 9 to 11 of rows 2 and 3 may change, six pixels.
        QTest::addRow("over the right edge")
            << 12 << 7 << qint64(9) << qint64(2) << qint64(40) << qint64(4);
        QTest::addRow("one pixel surface")
            << 1 << 1 << qint64(0) << qint64(0) << qint64(1) << qint64(1);
        QTest::addRow("one pixel surface, beside")
            << 1 << 1 << qint64(1) << qint64(0) << qint64(2) << qint64(1);
    }
    void fill() {
        QFETCH(int, width);
        QFETCH(int, height);
        QFETCH(qint64, left);
        QFETCH(qint64, top);
        QFETCH(qint64, right);
        QFETCH(qint64, bottom);
        GuardedSurface g(width, height);
        raster::FillRect(g.Surface(), left, top, right, bottom, kInk);
        // Walks the guard band as well as the surface, so a write outside is reported with its own
        // coordinates, negative ones included.
        for (int y = -kGuard; y < height + kGuard; ++y) {
            for (int x = -kGuard; x < width + kGuard; ++x) {
                const bool surface = x >= 0 && y >= 0 && x < width && y < height;
                // Guard pixels expect the sentinel whatever the rectangle covers. Only surface
                // pixels are judged by Inside, as ink or blank.
                const std::uint32_t expected =
                    !surface ? kSentinel : (Inside(x, y, left, top, right, bottom) ? kInk : kBlank);
                if (g.At(x, y) != expected) {
                    QFAIL(qPrintable(QStringLiteral("pixel (%1, %2) holds %3, expected %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(g.At(x, y), 8, 16, QLatin1Char('0'))
                                         .arg(expected, 8, 16, QLatin1Char('0'))));
                }
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestRasterFillClip)
#include "test_raster_fill_clip.moc"
