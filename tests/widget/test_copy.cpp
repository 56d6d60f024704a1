// Copying the shown graph, offscreen: Ctrl+C wherever the focus is, and the graph images'
// context menu (right click, Menu key, Shift+F10); the clipboard's image and text; nothing
// on the about page.

#include <QMenu>

#include "EksportWykresu.h"
#include "ExportDriver.h"
#include "TestMain.h"
#include "WindowDriver.h"

using namespace orvanta;
using namespace orvanta::test;

class TestCopy : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;
    EksportWykresu* eksport = nullptr;

private slots:
    void init() {
        w = ShowActiveWindow();
        QVERIFY2(w != nullptr, "the window did not become active");
        eksport = new EksportWykresu(*w);
        QApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup() {
        if (eksport != nullptr) {
            eksport->Menu()->close();
        }
        eksport = nullptr;
        w.reset();
        frmOrvanta = nullptr;
    }

    // Ctrl+C wherever the focus is copies the shown page's graph and its formula, with the
    // square written "x²".
    void copy_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("positions"); // a, b(, c), size
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("text");
        QTest::newRow("linear start, tab strip")
            << 0 << QList<int>{2, 3, 6} << "tab" << QStringLiteral("y = 2x + 3");
        QTest::newRow("linear -x, size 10, slider")
            << 0 << QList<int>{-1, 0, 10} << "slider" << QStringLiteral("y = -x");
        QTest::newRow("linear constant, size 1, button")
            << 0 << QList<int>{0, -7, 1} << "button" << QStringLiteral("y = -7");
        QTest::newRow("quadratic start, tab strip")
            << 1 << QList<int>{2, 3, 4, 6} << "tab" << QStringLiteral("y = 2x² + 3x + 4");
        QTest::newRow("quadratic all -1, size slider")
            << 1 << QList<int>{-1, -1, -1, 3} << "size" << QStringLiteral("y = -x² - x - 1");
        QTest::newRow("quadratic a 0, slider")
            << 1 << QList<int>{0, 1, 0, 10} << "slider" << QStringLiteral("y = x");
    }
    void copy() {
        QFETCH(int, page);
        QFETCH(QList<int>, positions);
        QFETCH(QString, focus);
        QFETCH(QString, text);
        ShowState(*w, page, positions);
        TTrackBar* first = PageSliders(*w, page).first();
        QWidget* target = first;
        if (focus == QLatin1String("tab")) {
            target = w->pctOrvanta->tabBar();
        } else if (focus == QLatin1String("button")) {
            target = w->btnKoniecPracy;
        } else if (focus == QLatin1String("size")) {
            target = w->tbrRegulacjaSkaliWykresu;
        }
        target->setFocus(Qt::OtherFocusReason);
        const QImage before = ShownImage(*w)->Picture();
        KeyToFocus(w.get(), Qt::Key_C, Qt::ControlModifier);
        const QString mismatch = ClipboardMismatch(*w, text);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // Copying changes nothing in the window: the slider kept its place, the picture too.
        QCOMPARE(first->Position(), positions.first());
        QVERIFY(ShownImage(*w)->Picture() == before);
    }

    // On the about page there is no graph: the keys neither copy, nor save, nor print, nor
    // open a menu.
    void aboutPageDoesNothing() {
        ClickTab(*w, 2);
        QCOMPARE(w->pctOrvanta->ActivePage(), w->tshStronaAutora);
        const int acted = RunWithModals(
            [&] {
                for (const QKeyCombination key :
                     {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_S, Qt::CTRL | Qt::Key_P,
                      QKeyCombination(Qt::Key_Menu), Qt::SHIFT | Qt::Key_F10}) {
                    KeyToFocus(w.get(), key.key(), key.keyboardModifiers());
                }
            },
            {[](QWidget*) { return true; }});
        QCOMPARE(acted, 0); // no dialog opened
        QVERIFY(!eksport->Menu()->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasImage());
    }

    // The context menu: by right click on the graph image (at the pointer), or by the
    // Menu key or Shift+F10 (at the image's corner), on either function page. Its first
    // entry copies that page's graph.
    void contextMenu_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("how");
        for (int page : {0, 1}) {
            for (const char* how : {"right click", "Menu", "Shift+F10"}) {
                QTest::addRow("%s, page %d", how, page) << page << QString::fromLatin1(how);
            }
        }
    }
    void contextMenu() {
        QFETCH(int, page);
        QFETCH(QString, how);
        if (page != 0) {
            ClickTab(*w, page);
        }
        TImage* image = ShownImage(*w);
        const QPoint inImage(200, 150);
        QPoint expectedAt = image->mapToGlobal(QPoint(0, 0));
        if (how == QLatin1String("right click")) {
            QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, InWindow(image, inImage));
            expectedAt = image->mapToGlobal(inImage);
        } else if (how == QLatin1String("Menu")) {
            KeyToFocus(w.get(), Qt::Key_Menu);
        } else {
            KeyToFocus(w.get(), Qt::Key_F10, Qt::ShiftModifier);
        }
        QMenu* menu = eksport->Menu();
        QTRY_VERIFY2(menu->isVisible(), "no context menu");
        QCOMPARE(menu->pos(), expectedAt);
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            entries << action->text() + QLatin1Char('|') +
                           action->shortcut().toString(QKeySequence::PortableText);
        }
        QCOMPARE(entries, (QStringList{QStringLiteral("Kopiuj wykres|Ctrl+C"),
                                       QStringLiteral("Zapisz wykres jako…|Ctrl+S"),
                                       QStringLiteral("Drukuj wykres…|Ctrl+P")}));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        const QString text =
            page == 0 ? QStringLiteral("y = 2x + 3") : QStringLiteral("y = 2x² + 3x + 4");
        const QString mismatch = ClipboardMismatch(*w, text);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
    }
};

ORVANTA_TEST_MAIN(TestCopy)
#include "test_copy.moc"
