// The label table the browser build draws its tick labels from equals what the desktop's
// graph canvas draws, and holds every label the frame can show.

#include <QTest>

#include "graph/Skala.h"
#include "pages/PrzepisFunkcji.h"
#include "platform/Canvas.h"
#include "tests/support/TestMain.h"
#include "web/labels/TabelaEtykiet.h"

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
        QCOMPARE(web::ZnajdzEtykiete("21"), nullptr);
    }

    // Each cell, painted navy on white from its masks, against the same text drawn by
    // the desktop canvas in the frame's colours: same size, same pixels, nothing around.
    void equalsTheDesktopText_data() {
        QTest::addColumn<int>("value");
        for (int i = -20; i <= 20; ++i) {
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
        const QString text = QString::fromStdString(tekst);
        QCOMPARE(cell->szerokosc, canvas.TextWidth(text));
        QCOMPARE(cell->wysokosc, canvas.TextHeight(text));
        canvas.TextOut(Margines, Margines, text);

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
};

ORVANTA_TEST_MAIN(TestLabelTable)
#include "test_label_table.moc"
