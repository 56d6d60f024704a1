// The frame and curves drawn into a 465 × 433 bitmap, judged pixel by pixel against the
// image built from the drawing rules.

#include <QColor>
#include <QFontInfo>
#include <QTest>

#include "ExpectedGraph.h"
#include "ReferenceGraph.h"
#include "TestMain.h"
#include "curves/PunktyWykresu.h"
#include "frame/KoloryWykresu.h"
#include "frame/RysowanieRamki.h"

using namespace orvanta;
using orvanta::test::BuildExpectedGraph;
using orvanta::test::CompareWithExpected;

namespace {

constexpr int kWidth = 465;
constexpr int kHeight = 433;

QRgb At(const TBitmap& bmp, int x, int y) {
    return bmp.Image().pixel(x, y) & 0xFFFFFF;
}

// Draws the frame for position p, then the polyline with a red 2-pixel pen, as the graph
// routines do.
void DrawGraph(TBitmap& bmp, int p, std::span<const Punkt> curve, TColor colour = KolorProstej) {
    RysujRamke(bmp.Canvas(), p, bmp.Width(), bmp.Height());
    if (curve.empty()) {
        return;
    }
    TCanvas& c = bmp.Canvas();
    c.Pen.Color = colour;
    c.Pen.Width = GruboscKrzywej;
    c.MoveTo(curve[0].x, curve[0].y);
    for (std::size_t k = 1; k < curve.size(); ++k) {
        c.LineTo(curve[k].x, curve[k].y);
    }
}

} // namespace

class TestGraphImage : public QObject {
    Q_OBJECT
private slots:
    void labelFontIsTheSubstitute() {
        const QFontInfo info(test::LabelFont());
        QCOMPARE(info.family(), QStringLiteral("DejaVu Sans"));
        QCOMPARE(info.pixelSize(), 11);
    }

    void frameAtEverySize_data() {
        QTest::addColumn<int>("p");
        for (int p = test::kFirstSize; p <= test::kLastSize; ++p) {
            QTest::addRow("position %d", p) << p;
        }
    }
    void frameAtEverySize() {
        QFETCH(int, p);
        TBitmap bmp(kWidth, kHeight);
        // A bitmap full of red first: the frame must repaint every pixel.
        bmp.Canvas().Brush.Color = clRed;
        bmp.Canvas().FillRect(TRect{0, 0, kWidth, kHeight});
        RysujRamke(bmp.Canvas(), p, kWidth, kHeight);
        const QString diff =
            CompareWithExpected(bmp.Image(), {0, 0}, BuildExpectedGraph(p, {kWidth, kHeight}));
        QVERIFY2(diff.isEmpty(), qPrintable(QStringLiteral("position %1:\n%2").arg(p).arg(diff)));
    }

    // The three places where a label cell hides earlier drawing, at positions 6 and 10.
    void overlaps_data() {
        QTest::addColumn<int>("p");
        QTest::addRow("position 6") << 6;
        QTest::addRow("position 10") << 10;
    }
    void overlaps() {
        QFETCH(int, p);
        TBitmap bmp(kWidth, kHeight);
        RysujRamke(bmp.Canvas(), p, kWidth, kHeight);
        const QFontMetrics fm(test::LabelFont());
        const int h = fm.height();
        const int w0 = fm.horizontalAdvance(QStringLiteral("0"));
        // The y axis (column 232) shows down to the origin's major tick (row 219), then the
        // "0" under the x axis cuts it on rows 220 … 220+h−1, and it shows again below.
        QCOMPARE(At(bmp, 232, 219), QRgb(0));
        for (int y = 220; y < 220 + h; ++y) {
            QVERIFY2(At(bmp, 232, y) != 0, qPrintable(QStringLiteral("y axis row %1").arg(y)));
        }
        QCOMPARE(At(bmp, 232, 220 + h), QRgb(0));
        // The "0" left of the y axis: its cell starts at round(227.5 − w), so it covers
        // columns 228 − w … 227 for an even w and 227 − w … 226 for an odd one, hiding the
        // x axis there; the axis shows on both sides of the cell.
        const int left = (w0 % 2 == 0) ? 228 - w0 : 227 - w0;
        QCOMPARE(At(bmp, left - 1, 216), QRgb(0));
        for (int x = left; x < left + w0; ++x) {
            QVERIFY2(At(bmp, x, 216) != 0, qPrintable(QStringLiteral("x axis column %1").arg(x)));
        }
        QCOMPARE(At(bmp, left + w0, 216), QRgb(0));
        // The right-end label hides the arrowhead's lower stroke on rows 220 and 221; the
        // stroke shows down to row 219 in columns 457 … 459.
        int strokeOnRow219 = 0;
        for (int x = 457; x <= 459; ++x) {
            strokeOnRow219 += At(bmp, x, 219) == 0;
        }
        QCOMPARE(strokeOnRow219, 1);
        for (int y = 220; y <= 221; ++y) {
            for (int x = 455; x <= 459; ++x) {
                QVERIFY2(At(bmp, x, y) != 0,
                         qPrintable(QStringLiteral("arrowhead pixel (%1, %2)").arg(x).arg(y)));
            }
        }
    }

    void changeOfSizeAndBackRestoresThePicture() {
        TBitmap bmp(kWidth, kHeight);
        RysujRamke(bmp.Canvas(), 6, kWidth, kHeight);
        const QImage first = bmp.Image().copy();
        RysujRamke(bmp.Canvas(), 3, kWidth, kHeight);
        QVERIFY2(bmp.Image() != first, "position 3 must differ from position 6");
        RysujRamke(bmp.Canvas(), 6, kWidth, kHeight);
        QVERIFY2(bmp.Image() == first, "position 6 → 3 → 6 must give the same bitmap");
    }

    // The judge itself must notice a single wrong pixel, naming it.
    void comparisonNamesAWrongPixel_data() {
        QTest::addColumn<QPoint>("pixel");
        QTest::addColumn<QRgb>("colour");
        QTest::addRow("missing axis pixel") << QPoint(100, 216) << QRgb(0xFFFFFF);
        QTest::addRow("stray black pixel") << QPoint(300, 300) << QRgb(0x000000);
        QTest::addRow("red in a label cell") << QPoint(230, 225) << QRgb(0xFF0000);
        QTest::addRow("arrowhead end painted") << QPoint(455, 222) << QRgb(0x000000);
    }
    void comparisonNamesAWrongPixel() {
        QFETCH(QPoint, pixel);
        QFETCH(QRgb, colour);
        TBitmap bmp(kWidth, kHeight);
        RysujRamke(bmp.Canvas(), 6, kWidth, kHeight);
        QImage image = bmp.Image().copy();
        image.setPixel(pixel, 0xFF000000 | colour);
        const QString diff = CompareWithExpected(image, {0, 0}, BuildExpectedGraph(6));
        const QString name = QStringLiteral("pixel (%1, %2)").arg(pixel.x()).arg(pixel.y());
        QVERIFY2(diff.contains(name), qPrintable(name + QStringLiteral(" not reported: ") + diff));
    }

    void comparisonNoticesAnEmptyLabelCell() {
        TBitmap bmp(kWidth, kHeight);
        RysujRamke(bmp.Canvas(), 6, kWidth, kHeight);
        QImage image = bmp.Image().copy();
        for (int y = 220; y < 233; ++y) {
            for (int x = 452; x < 458; ++x) {
                image.setPixel(x, y, 0xFFFFFFFF); // wipe the glyph of the "6" under the x axis
            }
        }
        const QString diff = CompareWithExpected(image, {0, 0}, BuildExpectedGraph(6));
        QVERIFY2(diff.contains(QStringLiteral("holds no navy pixel")), qPrintable(diff));
    }

    // Curves over the frame: the 2-pixel red polyline clipped by the bitmap.
    void curveOverFrame_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<bool>("quadratic");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addRow("linear initial") << 6 << false << 2 << 3 << 0;
        QTest::addRow("linear diagonal") << 6 << false << 1 << 0 << 0;
        QTest::addRow("linear on the x axis") << 4 << false << 0 << 0 << 0;
        QTest::addRow("linear steep, position 1") << 1 << false << 10 << 10 << 0;
        QTest::addRow("linear falling, position 1") << 1 << false << -10 << -10 << 0;
        QTest::addRow("quadratic initial") << 6 << true << 2 << 3 << 4;
        QTest::addRow("quadratic y = x^2, position 1") << 1 << true << 1 << 0 << 0;
        QTest::addRow("quadratic on the x axis") << 9 << true << 0 << 0 << 0;
        QTest::addRow("quadratic farthest up") << 10 << true << 5 << 10 << 10;
        QTest::addRow("quadratic farthest down") << 10 << true << -5 << -10 << -10;
    }
    void curveOverFrame() {
        QFETCH(int, p);
        QFETCH(bool, quadratic);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        TBitmap bmp(kWidth, kHeight);
        QString diff;
        if (quadratic) {
            const auto points = test::ReferenceParabola(p, a, b, c);
            DrawGraph(bmp, p, points, KolorParaboli);
            diff = CompareWithExpected(
                bmp.Image(), {0, 0},
                BuildExpectedGraph(p, {kWidth, kHeight}, points, KolorParaboli));
        } else {
            const auto ends = test::ReferenceLineEnds(p, a, b);
            DrawGraph(bmp, p, ends, KolorProstej);
            diff = CompareWithExpected(
                bmp.Image(), {0, 0}, BuildExpectedGraph(p, {kWidth, kHeight}, ends, KolorProstej));
        }
        QVERIFY2(diff.isEmpty(), qPrintable(QString::fromUtf8(QTest::currentDataTag()) +
                                            QStringLiteral(":\n") + diff));
    }

    // …and insists on the curve's 1-pixel path, here the visible part of the initial line.
    void comparisonNoticesAMissingCurve() {
        const auto ends = test::ReferenceLineEnds(6, 2, 3);
        TBitmap bmp(kWidth, kHeight);
        RysujRamke(bmp.Canvas(), 6, kWidth, kHeight);
        const QString diff = CompareWithExpected(
            bmp.Image(), {0, 0}, BuildExpectedGraph(6, {kWidth, kHeight}, ends, KolorProstej));
        QVERIFY2(
            diff.contains(QStringLiteral("expected %1 (curve)").arg(QColor(KolorProstej).name())),
            qPrintable(diff));
    }

    // The judge accepts no pixel of the curve's colour where the curve cannot reach.
    void comparisonRejectsRedAwayFromTheCurve() {
        const auto ends = test::ReferenceLineEnds(6, 0, 0);
        TBitmap bmp(kWidth, kHeight);
        DrawGraph(bmp, 6, ends);
        QImage image = bmp.Image().copy();
        image.setPixel(100, 219, 0xFF000000u | KolorProstej); // 3 rows below the line on row 216
        const QString diff = CompareWithExpected(
            image, {0, 0}, BuildExpectedGraph(6, {kWidth, kHeight}, ends, KolorProstej));
        QVERIFY2(diff.contains(QStringLiteral("pixel (100, 219)")), qPrintable(diff));
    }
};

ORVANTA_TEST_MAIN(TestGraphImage)
#include "test_graph_image.moc"
