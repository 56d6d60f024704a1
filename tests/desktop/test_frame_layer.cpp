// The frame layer against the frame drawn directly: whatever the order of graph sizes and
// whatever was drawn on the bitmap before, putting the layer's frame on a bitmap must leave
// the same pixels, the same canvas state and the same frame values as drawing the frame
// there with RysujRamke.

#include <QPainter>
#include <QTest>

#include "TestMain.h"
#include "frame/RysowanieRamki.h"
#include "frame/WarstwaRamki.h"

using namespace orvanta;

namespace {

constexpr int kWidth = 465;
constexpr int kHeight = 433;

// Scribbles over a bitmap as a curve would: red, 2 pixels wide, far outside too.
void Scribble(TCanvas& c, int seed) {
    c.Pen.Color = clRed;
    c.Pen.Width = 2;
    c.MoveTo(-300 + seed, 900);
    c.LineTo(700, -seed * 40);
    c.LineTo(seed * 13, 200);
    c.Brush.Color = clYellow;
    c.FillRect(TRect{seed, seed, seed + 40, seed + 30});
}

QString SameFrame(TCanvas& got, const Ramka<Extended>& gotValues, TCanvas& want,
                  const Ramka<Extended>& wantValues) {
    if (got.Pixels() != want.Pixels()) {
        return QStringLiteral("pixels differ");
    }
    if (got.PenPos() != want.PenPos()) {
        return QStringLiteral("pen position differs");
    }
    if (got.Pen.Color != want.Pen.Color || got.Pen.Width != want.Pen.Width ||
        got.Brush.Color != want.Brush.Color || got.Font.Color != want.Font.Color) {
        return QStringLiteral("pen, brush or font colour differs");
    }
    const Extended g[] = {gotValues.xMin,       gotValues.xMax,       gotValues.ekranLewy,
                          gotValues.ekranPrawy, gotValues.ekranGorny, gotValues.ekranDolny,
                          gotValues.ekranX0,    gotValues.ekranY0};
    const Extended w[] = {wantValues.xMin,       wantValues.xMax,       wantValues.ekranLewy,
                          wantValues.ekranPrawy, wantValues.ekranGorny, wantValues.ekranDolny,
                          wantValues.ekranX0,    wantValues.ekranY0};
    for (std::size_t i = 0; i < std::size(g); ++i) {
        if (!(g[i] == w[i])) {
            return QStringLiteral("frame value %1 differs").arg(i);
        }
    }
    return {};
}

} // namespace

class TestFrameLayer : public QObject {
    Q_OBJECT
private slots:
    // Sequences of graph sizes put on one bitmap that a curve was drawn on in between:
    // the first use of a size draws, a repeat copies, a change draws again.
    void sameAsDrawnDirectly_data() {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addRow("every size once") << QList<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
        QTest::addRow("one size again and again") << QList<int>{6, 6, 6, 6};
        QTest::addRow("back and forth") << QList<int>{9, 10, 9, 10, 9, 1, 1, 10};
    }
    void sameAsDrawnDirectly() {
        QFETCH(QList<int>, sizes);
        WarstwaRamki layer;
        TBitmap got(kWidth, kHeight);
        TBitmap want(kWidth, kHeight);
        for (int step = 0; step < sizes.size(); ++step) {
            const int p = sizes[step];
            Scribble(got.Canvas(), step);
            Scribble(want.Canvas(), step);
            const Ramka<Extended> gotValues = layer.Wstaw(got.Canvas(), p, kWidth, kHeight);
            const Ramka<Extended> wantValues = RysujRamke(want.Canvas(), p, kWidth, kHeight);
            const QString why = SameFrame(got.Canvas(), gotValues, want.Canvas(), wantValues);
            QVERIFY2(why.isEmpty(),
                     qPrintable(QStringLiteral("step %1, size %2: %3").arg(step).arg(p).arg(why)));
        }
    }

    // A frame is kept only once it is drawn a second time in a row: a graph drawn once
    // costs no copy.
    void keptFromTheSecondDrawing_data() {
        QTest::addColumn<QList<int>>("sizes");
        QTest::addColumn<bool>("kept");
        QTest::addRow("once") << QList<int>{6} << false;
        QTest::addRow("twice") << QList<int>{6, 6} << true;
        QTest::addRow("twice, another between") << QList<int>{6, 7, 6} << false;
        QTest::addRow("another, then twice") << QList<int>{7, 6, 6} << true;
        QTest::addRow("kept, then another") << QList<int>{6, 6, 6, 7} << false;
    }
    void keptFromTheSecondDrawing() {
        QFETCH(QList<int>, sizes);
        QFETCH(bool, kept);
        WarstwaRamki layer;
        TBitmap bitmap(kWidth, kHeight);
        for (const int p : sizes) {
            layer.Wstaw(bitmap.Canvas(), p, kWidth, kHeight);
        }
        QCOMPARE(layer.Trzyma(sizes.last(), kWidth, kHeight, bitmap.Canvas().Font.Spec()), kept);
    }

    // Two bitmaps share one layer, as the two graph images do.
    void sharedByTwoBitmaps() {
        WarstwaRamki layer;
        TBitmap first(kWidth, kHeight);
        TBitmap second(kWidth, kHeight);
        TBitmap want(kWidth, kHeight);
        layer.Wstaw(first.Canvas(), 8, kWidth, kHeight);
        Scribble(second.Canvas(), 3);
        const Ramka<Extended> values = layer.Wstaw(second.Canvas(), 8, kWidth, kHeight);
        const Ramka<Extended> wantValues = RysujRamke(want.Canvas(), 8, kWidth, kHeight);
        const QString why = SameFrame(second.Canvas(), values, want.Canvas(), wantValues);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // A canvas with another font draws other labels: the kept frame must not serve it.
    void anotherFontIsDrawnAfresh() {
        WarstwaRamki layer;
        TBitmap plain(kWidth, kHeight);
        layer.Wstaw(plain.Canvas(), 6, kWidth, kHeight);
        TBitmap got(kWidth, kHeight);
        TBitmap want(kWidth, kHeight);
        TFontSpec bold;
        bold.Height = 16;
        bold.Style = TFontStyle::Bold;
        got.Canvas().Font.SetSpec(bold);
        want.Canvas().Font.SetSpec(bold);
        const Ramka<Extended> values = layer.Wstaw(got.Canvas(), 6, kWidth, kHeight);
        const Ramka<Extended> wantValues = RysujRamke(want.Canvas(), 6, kWidth, kHeight);
        const QString why = SameFrame(got.Canvas(), values, want.Canvas(), wantValues);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(got.Image() != plain.Image());
    }

    // A bitmap of another size than the frame's (never the case in the program) gets the
    // frame drawn, clipped, and keeps the layer untouched.
    void otherBitmapSizeIsDrawnDirectly() {
        WarstwaRamki layer;
        TBitmap small(200, 150);
        TBitmap want(200, 150);
        const Ramka<Extended> values = layer.Wstaw(small.Canvas(), 4, kWidth, kHeight);
        const Ramka<Extended> wantValues = RysujRamke(want.Canvas(), 4, kWidth, kHeight);
        const QString why = SameFrame(small.Canvas(), values, want.Canvas(), wantValues);
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QVERIFY(!layer.Trzyma(4, kWidth, kHeight, TFontSpec{}));
    }

    // CopyArea puts back one part of a picture of the bitmap's size, whatever the
    // picture's format, clipped by the bitmap; the rest of the bitmap stays.
    void copyAreaPutsBackOnePart_data() {
        QTest::addColumn<QRect>("area");
        QTest::addColumn<int>("format");
        QTest::addRow("inside") << QRect(10, 5, 30, 20) << int(QImage::Format_RGB32);
        QTest::addRow("whole rows") << QRect(0, 12, 80, 9) << int(QImage::Format_RGB32);
        QTest::addRow("over the edges") << QRect(-10, -10, 200, 30) << int(QImage::Format_RGB32);
        QTest::addRow("other format") << QRect(7, 7, 11, 13) << int(QImage::Format_ARGB32);
        QTest::addRow("empty") << QRect() << int(QImage::Format_RGB32);
    }
    void copyAreaPutsBackOnePart() {
        QFETCH(QRect, area);
        QFETCH(int, format);
        QImage picture(80, 60, static_cast<QImage::Format>(format));
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.setPixel(x, y, qRgb(x * 3, y * 4, 200));
            }
        }
        TBitmap bitmap(80, 60);
        bitmap.Canvas().CopyArea(picture, area);
        for (int y = 0; y < 60; ++y) {
            for (int x = 0; x < 80; ++x) {
                const QRgb want = area.contains(x, y) ? picture.pixel(x, y) : qRgb(255, 255, 255);
                QCOMPARE(bitmap.Image().pixel(x, y), want);
            }
        }
    }

    // Draw copies a picture clipped by the bitmap, wherever it is placed; the reference is
    // QPainter's plain copy into an image of the same size.
    void drawIsClipped_data() {
        QTest::addColumn<QPoint>("at");
        QTest::addRow("origin") << QPoint(0, 0);
        QTest::addRow("inside") << QPoint(17, 9);
        QTest::addRow("over the top left") << QPoint(-30, -12);
        QTest::addRow("over the bottom right") << QPoint(60, 50);
        QTest::addRow("wholly right") << QPoint(80, 0);
        QTest::addRow("wholly above") << QPoint(0, -70);
        QTest::addRow("far outside") << QPoint(INT32_MIN, INT32_MAX);
    }
    void drawIsClipped() {
        QFETCH(QPoint, at);
        QImage picture(50, 40, QImage::Format_RGB32);
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                picture.setPixel(x, y, qRgb(x * 5, y * 6, 77));
            }
        }
        TBitmap bitmap(80, 60);
        bitmap.Canvas().Draw(at.x(), at.y(), picture);
        QImage want(80, 60, QImage::Format_RGB32);
        want.fill(Qt::white);
        if (std::abs(static_cast<long long>(at.x())) < 1000 &&
            std::abs(static_cast<long long>(at.y())) < 1000) {
            QPainter p(&want);
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(at, picture);
        }
        QCOMPARE(bitmap.Image(), want);
    }
};

ORVANTA_TEST_MAIN(TestFrameLayer)
#include "test_frame_layer.moc"
