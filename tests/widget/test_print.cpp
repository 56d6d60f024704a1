// Printing the shown graph, offscreen: Ctrl+P and the context menu's "Drukuj wykres…" open
// the system's print dialog; printed to the dialog's PDF printer, the sheet is read back
// with poppler's tools (the graph image equal to the window's, its pixels a whole number
// of the printer's dots, the window's texts); the sheet at other printer resolutions and
// on Letter paper; a printer that cannot take the job gives the error box.

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>

#include "EksportWykresu.h"
#include "ExportDriver.h"
#include "PrintCheck.h"
#include "TestMain.h"
#include "WindowDriver.h"

using namespace orvanta;
using namespace orvanta::test;

class TestPrint : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;
    EksportWykresu* eksport = nullptr;
    QTemporaryDir folder_;

    // Answers the print dialog: its PDF printer (the list's last entry; this machine has
    // no other printer for the program) into `file`, then Print.
    ModalStep PrintToFile(const QString& file, bool& seen) {
        return [file, &seen](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            if (dialog == nullptr) {
                return false;
            }
            seen = dialog->objectName() == QLatin1String("dlgDrukujWykres");
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("filename"));
            if (printers == nullptr || name == nullptr) {
                Later(dialog, [dialog] { dialog->reject(); });
                return true;
            }
            printers->setCurrentIndex(printers->count() - 1);
            name->setText(file);
            AcceptLater(dialog);
            return true;
        };
    }

private slots:
    void initTestCase() { QVERIFY(folder_.isValid()); }
    void init() {
        w = ShowActiveWindow();
        QVERIFY2(w != nullptr, "the window did not become active");
        eksport = new EksportWykresu(*w);
    }
    void cleanup() {
        eksport = nullptr;
        w.reset();
        frmOrvanta = nullptr;
    }

    // Ctrl+P, or the menu's third entry, on each function page: the dialog, then the
    // sheet of the graph shown, at the dialog printer's 1200 dpi (each graph pixel 12 × 12
    // dots: 100 ppi).
    void printThroughDialog_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<bool>("menu");
        QTest::addColumn<QStringList>("texts");
        QTest::addRow("Ctrl+P, linear")
            << 0 << QList<int>{-4, 6, 6} << false
            << QStringList{"Funkcja liniowa", "y = ax + b", "Aktualna postać funkcji: y = -4x + 6",
                           "Przecina oś x w punkcie (3/2, 0).", "Widoczny zakres osi: od −6 do 6."};
        QTest::addRow("Ctrl+P, quadratic")
            << 1 << QList<int>{2, 6, 1, 9} << false
            << QStringList{"Funkcja kwadratowa", "y = ax² + bx + c",
                           "Aktualna postać funkcji: y = 2x^ + 6x + 1",
                           "Miejsca zerowe: x₁ = (−3 − √7)/2, x₂ = (−3 + √7)/2.",
                           "Widoczny zakres osi: od −15 do 15."};
        QTest::addRow("menu, quadratic") << 1 << QList<int>{2, 3, 4, 6} << true
                                         << QStringList{"Aktualna postać funkcji: y = 2x^ + 3x + 4",
                                                        "Wierzchołek W(−3/4, 23/8)."};
    }
    void printThroughDialog() {
        QFETCH(int, page);
        QFETCH(QList<int>, positions);
        QFETCH(bool, menu);
        QFETCH(QStringList, texts);
        ShowState(*w, page, positions);
        const QString file =
            folder_.filePath(QStringLiteral("%1.pdf").arg(QTest::currentDataTag()));
        bool seen = false;
        const int acted = RunWithModals(
            [&] {
                if (!menu) {
                    KeyToFocus(w.get(), Qt::Key_P, Qt::ControlModifier);
                    return;
                }
                eksport->PokazMenu();
                QTRY_VERIFY(eksport->Menu()->isVisible());
                QCOMPARE(eksport->Menu()->actions().value(2), eksport->Drukuj());
                eksport->Drukuj()->trigger();
            },
            {PrintToFile(file, seen)});
        QCOMPARE(acted, 1);
        QVERIFY2(seen, "not the program's print dialog");
        const QString fault = SheetFault(file, QStringLiteral("595 x 842 pts (A4)"),
                                         ShownImage(*w)->Picture(), 1200, texts);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // The printers' usual resolutions and Letter paper (set to landscape, as in a dialog):
    // the whole factor and the page follow, portrait.
    void sheetAtResolution_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<bool>("letter");
        QTest::addColumn<QString>("pageSize");
        QTest::addRow("150 dpi, A4: k = 1") << 150 << false << "595 x 842 pts (A4)";
        QTest::addRow("300 dpi, Letter: k = 3") << 300 << true << "612 x 792 pts (letter)";
        QTest::addRow("600 dpi, A4: k = 6") << 600 << false << "595 x 842 pts (A4)";
        QTest::addRow("720 dpi, Letter: k = 7, 102.9 ppi")
            << 720 << true << "612 x 792 pts (letter)";
    }
    void sheetAtResolution() {
        QFETCH(int, dpi);
        QFETCH(bool, letter);
        QFETCH(QString, pageSize);
        ShowState(*w, 1, {-1, 0, 4, 3});
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = folder_.filePath(QStringLiteral("%1.pdf").arg(dpi));
        printer.setOutputFileName(file);
        printer.setResolution(dpi);
        printer.setPageSize(QPageSize(letter ? QPageSize::Letter : QPageSize::A4));
        // Landscape in the dialog: the sheet stays portrait.
        printer.setPageOrientation(letter ? QPageLayout::Landscape : QPageLayout::Portrait);
        const StanWykresu stan{RodzajFunkcji::Kwadratowa, -1, 0, 4, 3};
        QCOMPARE(DrukujArkusz(printer, stan), QString());
        const QString fault = SheetFault(file, pageSize, ShownImage(*w)->Picture(), dpi,
                                         {"Aktualna postać funkcji: y = -x^ + 4",
                                          "x₁ = 2, x₂ = −2.", "Widoczny zakres osi: od −3 do 3."});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A printer that cannot take the job (here the dialog's PDF printer into a file whose
    // name is longer than the file system allows): the error box with the reason, nothing
    // written, and the window goes on.
    void failedPrintShowsErrorBox() {
        const QString file = folder_.filePath(QString(300, QLatin1Char('p')) + ".pdf");
        bool seen = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const int acted =
            RunWithModals([&] { KeyToFocus(w.get(), Qt::Key_P, Qt::ControlModifier); },
                          {PrintToFile(file, seen), [&](QWidget* modal) {
                               auto* box = qobject_cast<QMessageBox*>(modal);
                               if (box == nullptr) {
                                   return false;
                               }
                               title = box->windowTitle();
                               text = box->text();
                               icon = box->icon();
                               box->button(QMessageBox::Ok)->click();
                               return true;
                           }});
        QCOMPARE(acted, 2);
        QCOMPARE(title, QStringLiteral("Orvanta"));
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY2(text.startsWith(QStringLiteral("Nie udało się wydrukować wykresu:\n")) &&
                     text.contains(QDir::toNativeSeparators(file)),
                 qPrintable(text));
        QCOMPARE(QDir(folder_.path()).entryList({"ppp*"}, QDir::Files | QDir::Hidden),
                 QStringList());
        QVERIFY(w->isVisible());
    }

    // On the about page there is no graph: Ctrl+P opens nothing.
    void aboutPageDoesNothing() {
        ClickTab(*w, 2);
        const int acted =
            RunWithModals([&] { KeyToFocus(w.get(), Qt::Key_P, Qt::ControlModifier); },
                          {[](QWidget*) { return true; }});
        QCOMPARE(acted, 0);
    }
};

ORVANTA_TEST_MAIN(TestPrint)
#include "test_print.moc"
