// Where the window is placed when first shown, and how the layout scales with the height
// of "0" in the window font measured on the display.

#include <QTest>

#include "TestMain.h"

using namespace orvanta;

// Checks two layout calculations with tables of literal numbers, so the results don't depend on
// the screen or font of the machine running the tests. One table feeds screen and window sizes to
// the centring function; the other builds the form from a given "0" height and reads back
// positions, sizes and font heights. Each row runs on its own, and the scaling rows construct a
// fresh form that is never shown.
class TestGeometry : public QObject {
    Q_OBJECT

private slots:
    void centring_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("expected");
        // Half the spare space, rounded down: (1280 - 702) / 2 = 289 and (1024 - 541) / 2 = 241.
        QTest::newRow("1280x1024")
            << QRect(0, 0, 1280, 1024) << QSize(702, 541) << QPoint(289, 241);
        QTest::newRow("1920x1080, odd outer")
            << QRect(0, 0, 1920, 1080) << QSize(703, 541) << QPoint(608, 269);
        QTest::newRow("800x600") << QRect(0, 0, 800, 600) << QSize(702, 541) << QPoint(49, 29);
        QTest::newRow("exact fit") << QRect(0, 0, 702, 541) << QSize(702, 541) << QPoint(0, 0);
        QTest::newRow("smaller than the window")
            << QRect(0, 0, 640, 480) << QSize(702, 541) << QPoint(0, 0);
        // The axes are clamped separately: x would be negative and becomes 0, while y is still
        // centred at (768 - 541) / 2 = 113.
        QTest::newRow("narrower only")
            << QRect(0, 0, 701, 768) << QSize(702, 541) << QPoint(0, 113);
        // The screen's own origin is added: 1920 + 289 = 2209 and 100 + 241 = 341.
        QTest::newRow("screen not at origin")
            << QRect(1920, 100, 1280, 1024) << QSize(702, 541) << QPoint(2209, 341);
    }

    void centring() {
        QFETCH(QRect, screen);
        QFETCH(QSize, outer);
        QFETCH(QPoint, expected);
        QCOMPARE(TForm::CentredPosition(screen, outer), expected);
    }

    void scaling_data() {
        QTest::addColumn<int>("measured");
        QTest::addColumn<QRect>("button");
        QTest::addColumn<QSize>("client");
        QTest::addColumn<QSize>("image");
        QTest::addColumn<QRect>("sizeSlider"); // inside its group box
        QTest::addColumn<int>("buttonFont");
        QTest::addColumn<int>("windowFont");
        QTest::addColumn<int>("valueFont");
        QTest::newRow("13: as laid out")
            << 13 << QRect(486, 464, 200, 33) << QSize(696, 512) << QSize(465, 433)
            << QRect(8, 16, 185, 33) << 13 << 11 << 19;
        QTest::newRow("26: doubled") << 26 << QRect(972, 928, 400, 66) << QSize(1392, 1024)
                                     << QSize(930, 866) << QRect(16, 32, 370, 66) << 26 << 22 << 38;
        // Results round to the nearest pixel, not down: 33 * 16 / 13 = 40.6 gives 41, while 486 *
        // 16 / 13 = 598.2 gives 598.
        QTest::newRow("16: by 16/13")
            << 16 << QRect(598, 571, 246, 41) << QSize(857, 630) << QSize(572, 533)
            << QRect(10, 20, 228, 41) << 16 << 14 << 23;
    }

    void scaling() {
        QFETCH(int, measured);
        QFETCH(QRect, button);
        QFETCH(QSize, client);
        QFETCH(QSize, image);
        QFETCH(QRect, sizeSlider);
        QFETCH(int, buttonFont);
        QFETCH(int, windowFont);
        QFETCH(int, valueFont);
        TfrmOrvanta form(measured);
        QCOMPARE(form.btnKoniecPracy->geometry(), button);
        QCOMPARE(form.size(), client);
        QCOMPARE(form.imgWykresFunkcjiLiniowej->size(), image);
        // The bitmap itself must scale, not just the control that shows it.
        QCOMPARE(form.imgWykresFunkcjiKwadratowej->Picture().size(), image);
        QCOMPARE(form.tbrRegulacjaSkaliWykresu->geometry(), sizeSlider);
        QCOMPARE(form.btnKoniecPracy->Font().Height, buttonFont);
        QCOMPARE(form.Font().Height, windowFont);
        QCOMPARE(form.lblWartoscWspLinA->Font().Height, valueFont);
    }
};

ORVANTA_TEST_MAIN(TestGeometry)
#include "test_geometry.moc"
