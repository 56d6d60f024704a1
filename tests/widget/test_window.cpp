// The real window offscreen: its state at start-up, page changes and the graph-size box,
// the focus order and the close path.

#include <QGuiApplication>
#include <QScreen>
#include <QSignalSpy>
#include <QTabBar>
#include <QTest>

#include "ExpectedGraph.h"
#include "TestMain.h"
#include "WindowDriver.h"

using namespace orvanta;
using namespace orvanta::test;

class TestWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;

    QTabBar* TabStrip() const { return w->pctOrvanta->tabBar(); }
    int PageIndex() const { return w->pctOrvanta->currentIndex(); }

    void ClickTab(int index) {
        QTest::mouseClick(TabStrip(), Qt::LeftButton, {}, TabStrip()->tabRect(index).center());
    }

    // Performs one step of a page-change script: "tab N" clicks tab N, "Left"/"Right" are
    // arrows on the focused tab strip, "C+Tab" and "C+S+Tab" go to the focused control.
    void Perform(const QString& step) {
        if (step.startsWith(QLatin1String("tab "))) {
            ClickTab(step.mid(4).toInt());
        } else if (step == QLatin1String("Left") || step == QLatin1String("Right")) {
            TabStrip()->setFocus(Qt::OtherFocusReason);
            QTest::keyClick(TabStrip(),
                            step == QLatin1String("Left") ? Qt::Key_Left : Qt::Key_Right);
        } else if (step == QLatin1String("C+Tab")) {
            KeyToFocus(w.get(), Qt::Key_Tab, Qt::ControlModifier);
        } else if (step == QLatin1String("C+S+Tab")) {
            KeyToFocus(w.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        } else {
            QFAIL(qPrintable(QStringLiteral("unknown step ") + step));
        }
    }

private slots:
    void init() {
        w = ShowActiveWindow();
        QVERIFY2(w != nullptr, "the window did not become active");
    }
    void cleanup() {
        w.reset();
        frmOrvanta = nullptr;
    }

    void startUp() {
        QCOMPARE(w->pctOrvanta->ActivePage(), w->tshFunkcjaLiniowa);
        QVERIFY(w->gbxSkalaWykresu->isVisible());
        QVERIFY(w->btnKoniecPracy->isVisible());
        QCOMPARE(QApplication::focusWidget(), TabStrip());
        QCOMPARE(w->windowTitle(), QStringLiteral("Orvanta © 2026 Zespół Orvanta"));
        // Centred: half the free space on each side, rounded down.
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        const QRect frame = w->frameGeometry();
        QCOMPARE(frame.topLeft(),
                 screen.topLeft() + QPoint((screen.width() - frame.width()) / 2,
                                           (screen.height() - frame.height()) / 2));

        const struct {
            TTrackBar* slider;
            int position;
        } sliders[] = {{w->tbrRegulacjaSkaliWykresu, 6}, {w->tbrRegulacjaWspLinA, 2},
                       {w->tbrRegulacjaWspLinB, 3},      {w->tbrRegulacjaWspKwA, 2},
                       {w->tbrRegulacjaWspKwB, 3},       {w->tbrRegulacjaWspKwC, 4}};
        for (const auto& s : sliders) {
            QVERIFY2(s.slider->Position() == s.position, qPrintable(NameOf(s.slider)));
        }
        const struct {
            TLabel* label;
            const char* caption;
        } labels[] = {{w->lblWartoscWspLinA, "2"},
                      {w->lblWartoscWspLinB, "3"},
                      {w->lblPrzepisFunkcjiLiniowej, "y = 2x + 3"},
                      {w->lblWartoscWspKwA, "2"},
                      {w->lblWartoscWspKwB, "3"},
                      {w->lblWartoscWspKwC, "4"},
                      {w->lblPrzepisFunkcjiKwadratowej, "y = 2x^ + 3x + 4"}};
        for (const auto& l : labels) {
            QVERIFY2(l.label->Caption() == QString::fromUtf8(l.caption),
                     qPrintable(NameOf(l.label) + ": " + l.label->Caption()));
        }

        // Both graphs are drawn before the window is shown, the hidden one included.
        QVERIFY(w->imgWykresFunkcjiLiniowej->HasBitmap());
        QVERIFY(w->imgWykresFunkcjiKwadratowej->HasBitmap());
        const QString linear = CompareWithExpected(w->imgWykresFunkcjiLiniowej->Picture(), {},
                                                   BuildExpectedLinearGraph(6, 2, 3));
        QVERIFY2(linear.isEmpty(), qPrintable("linear graph: " + linear));
        const QString quadratic = CompareWithExpected(w->imgWykresFunkcjiKwadratowej->Picture(), {},
                                                      BuildExpectedQuadraticGraph(6, 2, 3, 4));
        QVERIFY2(quadratic.isEmpty(), qPrintable("quadratic graph: " + quadratic));
    }

    // Loading assigns ranges, positions and the active page from code; those assignments
    // run no handler (the bound handlers are counted here on the same calls).
    void loadingAssignmentsRunNoHandler() {
        int runs = 0;
        CountRuns(w->pctOrvanta->OnChange, runs);
        for (TTrackBar* s :
             {w->tbrRegulacjaWspLinA, w->tbrRegulacjaWspLinB, w->tbrRegulacjaWspKwA,
              w->tbrRegulacjaWspKwB, w->tbrRegulacjaWspKwC, w->tbrRegulacjaSkaliWykresu}) {
            CountRuns(s->OnChange, runs);
            s->SetRange(s->Min(), s->Max());
            s->SetPosition(s->Position() + 1);
        }
        for (TTabSheet* page :
             {w->tshStronaAutora, w->tshFunkcjaKwadratowa, w->tshFunkcjaLiniowa}) {
            w->pctOrvanta->SetActivePage(page);
            QCOMPARE(w->pctOrvanta->ActivePage(), page);
        }
        w->pctOrvanta->SetActivePage(w->tshStronaAutora);
        QCOMPARE(runs, 0);
        QVERIFY2(w->gbxSkalaWykresu->isVisible(), "the page handler ran on an assignment");
    }

    void pageChanges_data() {
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QList<int>>("pages"); // the page shown after each step
        QTest::newRow("tab clicks") << QStringList{"tab 2", "tab 0", "tab 1", "tab 2", "tab 1"}
                                    << QList<int>{2, 0, 1, 2, 1};
        QTest::newRow("arrows on the tab strip")
            << QStringList{"Right", "Right", "Left", "Left"} << QList<int>{1, 2, 1, 0};
        QTest::newRow("Ctrl+Tab wraps to the linear page")
            << QStringList{"C+Tab", "C+Tab", "C+Tab", "C+Tab"} << QList<int>{1, 2, 0, 1};
        QTest::newRow("Ctrl+Shift+Tab wraps to the about page")
            << QStringList{"C+S+Tab", "C+S+Tab", "C+S+Tab", "C+S+Tab"} << QList<int>{2, 1, 0, 2};
        QTest::newRow("mixed") << QStringList{"tab 1", "C+Tab", "C+Tab", "C+S+Tab", "Left"}
                               << QList<int>{1, 2, 0, 2, 1};
    }

    // After every user selection the page handler has run once and the graph-size box is
    // visible exactly when the about page is not shown; the close button stays.
    void pageChanges() {
        QFETCH(QStringList, steps);
        QFETCH(QList<int>, pages);
        int runs = 0;
        WrapHandler(w->pctOrvanta->OnChange, [&](TObject*) {
            ++runs;
            QVERIFY2(w->pctOrvanta->ActivePage()->isVisible(),
                     "handler ran before the page showed");
        });
        for (qsizetype i = 0; i < steps.size(); ++i) {
            const QString where = QStringLiteral("step %1 (%2)").arg(i).arg(steps[i]);
            Perform(steps[i]);
            QVERIFY2(PageIndex() == pages[i],
                     qPrintable(where + QStringLiteral(": page %1").arg(PageIndex())));
            QVERIFY2(runs == i + 1, qPrintable(where + QStringLiteral(": %1 runs").arg(runs)));
            QVERIFY2(w->gbxSkalaWykresu->isVisible() == (pages[i] != 2),
                     qPrintable(where + ": graph-size box visibility"));
            QVERIFY2(w->btnKoniecPracy->isVisible(), qPrintable(where + ": close button hidden"));
        }
    }

    void clickOnCurrentTabRunsNothing() {
        int runs = 0;
        CountRuns(w->pctOrvanta->OnChange, runs);
        ClickTab(0);
        ClickTab(0);
        QCOMPARE(runs, 0);
        ClickTab(2);
        ClickTab(2);
        QCOMPARE(runs, 1);
        QCOMPARE(PageIndex(), 2);
    }

    // The hidden graph-size slider loses the focus; the next Tab goes to the tab strip.
    void hiddenSliderLosesFocus() {
        ClickTab(1);
        w->tbrRegulacjaSkaliWykresu->setFocus(Qt::OtherFocusReason);
        QCOMPARE(QApplication::focusWidget(), w->tbrRegulacjaSkaliWykresu);
        KeyToFocus(w.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(w->pctOrvanta->ActivePage(), w->tshStronaAutora);
        QVERIFY(!w->gbxSkalaWykresu->isVisible());
        QCOMPARE(NameOf(QApplication::focusWidget()), NameOf(nullptr));
        KeyToFocus(w.get(), Qt::Key_Tab);
        QCOMPARE(NameOf(QApplication::focusWidget()), NameOf(TabStrip()));
    }

    // A focused slider on the page left behind hands the focus to the new page's first
    // tab stop.
    void focusFollowsThePage() {
        w->tbrRegulacjaWspLinB->setFocus(Qt::OtherFocusReason);
        KeyToFocus(w.get(), Qt::Key_Tab, Qt::ControlModifier);
        QCOMPARE(NameOf(QApplication::focusWidget()), NameOf(w->tbrRegulacjaWspKwA));
    }

    void focusOrder_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QStringList>("order"); // after the tab strip, Tab by Tab
        const QString btn = QStringLiteral("btnKoniecPracy");
        const QString size = QStringLiteral("tbrRegulacjaSkaliWykresu");
        QTest::newRow("linear") << 0
                                << QStringList{"tbrRegulacjaWspLinA", "tbrRegulacjaWspLinB", btn,
                                               size, "tab strip"};
        QTest::newRow("quadratic")
            << 1
            << QStringList{
                   "tbrRegulacjaWspKwA", "tbrRegulacjaWspKwB", "tbrRegulacjaWspKwC", btn, size,
                   "tab strip"};
        QTest::newRow("about") << 2 << QStringList{btn, "tab strip"};
    }

    void focusOrder() {
        QFETCH(int, page);
        QFETCH(QStringList, order);
        if (page != 0) {
            ClickTab(page);
        }
        TabStrip()->setFocus(Qt::OtherFocusReason);
        QStringList forward;
        for (qsizetype i = 0; i < order.size(); ++i) {
            KeyToFocus(w.get(), Qt::Key_Tab);
            forward << NameOf(QApplication::focusWidget());
        }
        QCOMPARE(forward, order);

        QStringList expectedBack = order;
        std::reverse(expectedBack.begin(), expectedBack.end());
        expectedBack.removeFirst(); // Shift+Tab from the tab strip
        expectedBack << QStringLiteral("tab strip");
        QStringList backward;
        for (qsizetype i = 0; i < expectedBack.size(); ++i) {
            KeyToFocus(w.get(), Qt::Key_Backtab, Qt::ShiftModifier);
            backward << NameOf(QApplication::focusWidget());
        }
        QCOMPARE(backward, expectedBack);
    }

    void closePath_data() {
        QTest::addColumn<QString>("how");
        QTest::newRow("mouse click") << "mouse";
        QTest::newRow("Space") << "Space";
        QTest::newRow("Return") << "Return";
        QTest::newRow("keypad Enter") << "Enter";
        QTest::newRow("Alt+F4") << "Alt+F4";
    }

    void closePath() {
        QFETCH(QString, how);
        QSignalSpy closed(w.get(), &TForm::Closed);
        TButton* b = w->btnKoniecPracy;
        if (how == QLatin1String("mouse")) {
            QTest::mouseClick(b, Qt::LeftButton);
        } else if (how == QLatin1String("Space")) {
            b->setFocus(Qt::TabFocusReason);
            KeyToFocus(w.get(), Qt::Key_Space);
        } else if (how == QLatin1String("Return")) {
            b->setFocus(Qt::TabFocusReason);
            KeyToFocus(w.get(), Qt::Key_Return);
        } else if (how == QLatin1String("Enter")) {
            b->setFocus(Qt::TabFocusReason);
            KeyToFocus(w.get(), Qt::Key_Enter, Qt::KeypadModifier);
        } else {
            KeyToFocus(w.get(), Qt::Key_F4, Qt::AltModifier);
        }
        QCOMPARE(closed.count(), 1);
        QVERIFY(!w->isVisible());
    }
};

ORVANTA_TEST_MAIN(TestWindow)
#include "test_window.moc"
