// The label table the browser build draws its tick labels from equals what the desktop's
// graph canvas draws, and holds every label the frame can show; whole graphs drawn by the
// core with the table's text cells equal the desktop's.

#include <QTest>
#include <algorithm>

#include "Bitmap.h"
#include "TestMain.h"
#include "frame/Skala.h"
#include "graph/RysunekWykresu.h"
#include "labels/KomorkiZTabeli.h"
#include "labels/TabelaEtykiet.h"
#include "raster/Canvas.h"
#include "raster/PixelBuffer.h"
#include "texts/PrzepisFunkcji.h"

using namespace orvanta;

namespace {

// A bitmap a little larger than any cell, with the cell's top-left corner at this place.
constexpr int Margines = 3;

} // namespace

class TestLabelTable : public QObject {
    Q_OBJECT
private slots:
    void holdsEveryLabelOfEverySize() {
        for (int p = PozycjaSkaliMin; p <= PozycjaSkaliMax; ++p) {
            const int zakres = ZakresOsi.at(static_cast<std::size_t>(p));
            const int krok = KrokOpisu.at(static_cast<std::size_t>(p));
            for (int i = -zakres; i <= zakres; ++i) {
                if (i % krok == 0) {
                    QVERIFY2(web::ZnajdzEtykiete(TekstLiczby(i)) != nullptr,
                             qPrintable(QStringLiteral("size %1, label %2").arg(p).arg(i)));
                }
            }
        }
        // One beyond the widest axes has no cell.
        QCOMPARE(web::ZnajdzEtykiete(TekstLiczby(NajwiekszyZakresOsi + 1)), nullptr);
        QCOMPARE(web::ZnajdzEtykiete(TekstLiczby(-NajwiekszyZakresOsi - 1)), nullptr);
    }

    // Each cell, painted navy on white from its masks, against the same text drawn by
    // the desktop canvas in the frame's colours: same size, same pixels, nothing around.
    void equalsTheDesktopText_data() {
        QTest::addColumn<int>("value");
        for (int i = -NajwiekszyZakresOsi; i <= NajwiekszyZakresOsi; ++i) {
            QTest::addRow("%d", i) << i;
        }
    }
    void equalsTheDesktopText() {
        QFETCH(int, value);
        const std::string tekst = TekstLiczby(value);
        const web::KomorkaEtykiety* cell = web::ZnajdzEtykiete(tekst);
        QVERIFY(cell != nullptr);

        TBitmap desktop(web::NajszerszaKomorka + 2 * Margines, 20 + 2 * Margines);
        TCanvas& canvas = desktop.Canvas();
        canvas.Brush.Color = clWhite;
        canvas.Font.Color = clNavy;
        QCOMPARE(cell->szerokosc, canvas.TextWidth(tekst));
        QCOMPARE(cell->wysokosc, canvas.TextHeight(tekst));
        canvas.TextOut(Margines, Margines, tekst);

        QImage fromTable(desktop.Image().size(), desktop.Image().format());
        fromTable.fill(Qt::white);
        for (int y = 0; y < cell->wysokosc; ++y) {
            for (int x = 0; x < cell->szerokosc; ++x) {
                if (cell->Glif(x, y)) {
                    fromTable.setPixel(Margines + x, Margines + y, qRgb(0, 0, 128));
                }
            }
        }
        QCOMPARE(fromTable, desktop.Image());
    }

    // The table as the browser's text-cell source: a whole graph drawn by the core on its
    // pixel buffer equals the desktop's drawing of it, pixel for pixel (the graph
    // images' size), over both functions, every size and the extremes. Another font
    // measures 0 and draws no glyph.
    void drawsGraphsAsTheDesktop_data() {
        QTest::addColumn<int>("function");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("size");
        for (int p = PozycjaSkaliMin; p <= PozycjaSkaliMax; ++p) {
            QTest::addRow("linear 2 3 size %d", p) << 0 << 2 << 3 << 0 << p;
            QTest::addRow("quadratic -1 2 3 size %d", p) << 1 << -1 << 2 << 3 << p;
        }
        QTest::addRow("linear -10 10") << 0 << -10 << 10 << 0 << 1;
        QTest::addRow("quadratic 5 -10 -10") << 1 << 5 << -10 << -10 << 10;
        QTest::addRow("quadratic -5 10 10") << 1 << -5 << 10 << 10 << 6;
    }
    void drawsGraphsAsTheDesktop() {
        QFETCH(int, function);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, size);
        constexpr int w = SzerokoscWykresu;
        constexpr int h = WysokoscWykresu;
        const StanWykresu stan{function == 0 ? RodzajFunkcji::Liniowa : RodzajFunkcji::Kwadratowa,
                               a, b, c, size};
        TBitmap desktop(w, h);
        RysujWykres(desktop.Canvas(), stan, w, h);

        TPixelBuffer pixels(w, h, 0xFFFFFFFFu);
        web::TKomorkiZTabeli table;
        TCanvas canvas(pixels.Surface(), table);
        RysujWykres(canvas, stan, w, h);

        const QImage& expected = desktop.Image();
        int differingRows = 0;
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(expected.constScanLine(y));
            differingRows += static_cast<int>(
                std::mismatch(row, row + w, pixels.Data() + y * w).first != row + w);
        }
        QCOMPARE(differingRows, 0);
    }

    void otherFontsHaveNoCells() {
        web::TKomorkiZTabeli table;
        TFontSpec bold = web::CzcionkaTabeli();
        bold.Style = TFontStyle::Bold;
        QCOMPARE(table.Width(bold, "5"), 0);
        QCOMPARE(table.Height(bold), 0);
        QCOMPARE(table.Width(web::CzcionkaTabeli(), TekstLiczby(NajwiekszyZakresOsi + 1)), 0);
        QVERIFY(table.Width(web::CzcionkaTabeli(), "5") > 0);
    }
};

ORVANTA_TEST_MAIN(TestLabelTable)
#include "test_label_table.moc"
