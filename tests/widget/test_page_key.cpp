// The page key in the real window: F4 shows the next page and Shift+F4 the previous one,
// from anywhere in the window, the last page followed by the first. From a control the
// focus goes to the new page's first slider (on the about page to the tab strip); on the
// tab strip it stays there. The graph-size box follows the page, no graph is redrawn and
// the page control's handler runs once per press.

#include <QTabBar>
#include <QTest>

#include "TestMain.h"
#include "WindowDriver.h"

using namespace orvanta;
using namespace orvanta::test;

class TestPageKey : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;

private slots:
    void init() {
        w = ShowActiveWindow();
        QVERIFY(w != nullptr);
    }
    void cleanup() {
        w.reset();
        frmOrvanta = nullptr;
    }

    void roundThePages_data() {
        QTest::addColumn<QString>("start"); // the control with the focus before the keys
        QTest::addColumn<bool>("shift");
        QTest::addColumn<QStringList>("pages");   // the page after each press
        QTest::addColumn<QStringList>("focuses"); // the focus after each press
        const QStringList forward{"tshFunkcjaKwadratowa", "tshStronaAutora", "tshFunkcjaLiniowa"};
        const QStringList back{"tshStronaAutora", "tshFunkcjaKwadratowa", "tshFunkcjaLiniowa"};
        QTest::newRow("F4 from linear b")
            << "tbrRegulacjaWspLinB" << false << forward
            << QStringList{"tbrRegulacjaWspKwA", "tab strip", "tab strip"};
        QTest::newRow("Shift+F4 from the graph size")
            << "tbrRegulacjaSkaliWykresu" << true << back
            << QStringList{"tab strip", "tab strip", "tab strip"};
        QTest::newRow("F4 on the tab strip") << "tab strip" << false << forward
                                             << QStringList{"tab strip", "tab strip", "tab strip"};
        QTest::newRow("Shift+F4 from the close button")
            << "btnKoniecPracy" << true << back
            << QStringList{"tab strip", "tab strip", "tab strip"};
    }
    void roundThePages() {
        QFETCH(QString, start);
        QFETCH(bool, shift);
        QFETCH(QStringList, pages);
        QFETCH(QStringList, focuses);
        QWidget* first = start == "tab strip" ? static_cast<QWidget*>(w->pctOrvanta->tabBar())
                                              : w->findChild<QWidget*>(start);
        QVERIFY(first != nullptr);
        first->setFocus(Qt::TabFocusReason);
        QTRY_COMPARE(NameOf(QApplication::focusWidget()), start);

        int pageRuns = 0;
        CountRuns(w->pctOrvanta->OnChange, pageRuns);
        const QImage lin = w->imgWykresFunkcjiLiniowej->Picture();
        const QImage kw = w->imgWykresFunkcjiKwadratowej->Picture();
        for (int i = 0; i < pages.size(); ++i) {
            KeyToFocus(w.get(), Qt::Key_F4, shift ? Qt::ShiftModifier : Qt::NoModifier);
            QCOMPARE(NameOf(w->pctOrvanta->ActivePage()), pages[i]);
            QCOMPARE(pageRuns, i + 1);
            QCOMPARE(w->gbxSkalaWykresu->isVisibleTo(w.get()), pages[i] != "tshStronaAutora");
            QTRY_COMPARE(NameOf(QApplication::focusWidget()), focuses[i]);
        }
        // Round the three pages and back where it began, no graph drawn again.
        QCOMPARE(w->imgWykresFunkcjiLiniowej->Picture(), lin);
        QCOMPARE(w->imgWykresFunkcjiKwadratowej->Picture(), kw);
    }
};

ORVANTA_TEST_MAIN(TestPageKey)
#include "test_page_key.moc"
