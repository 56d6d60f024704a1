// The function pages driven through the real window: after every notification of a
// coefficient slider the value label, the formula and the graph agree with the sliders;
// the graph-size slider redraws both graphs and no text; a page change redraws nothing.

#include <QHash>
#include <QTest>

#include "ExpectedGraph.h"
#include "TestMain.h"
#include "WindowDriver.h"
#include "graph/StanWykresu.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// What the page showed right after one run of a slider's handler.
struct Shown {
    int position = 0;
    QString value;
    QString formula;
    QImage picture;
};

} // namespace

// Qt Test runs init and cleanup around each test function and each data row, so no row inherits
// another's slider positions or texts. The expected strings therefore rest on the window's
// starting coefficients: 2 and 3 for the linear page, 2, 3 and 4 for the quadratic one. Changing
// those defaults breaks rows that never mention them.
class TestPages : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;

    // What one coefficient slider is expected to change. The pointers are borrowed from the window
    // in w and must not be used after cleanup has reset it.
    struct PageOf {
        TLabel* value;
        TLabel* formula;
        TImage* image;
        bool quadratic;
    };

    // Finds the slider by pointer identity. There is no failure result: a slider that matches none
    // of the comparisons is treated as the quadratic c, so only the five coefficient sliders may
    // be passed.
    PageOf Page(const TTrackBar* s) const {
        if (s == w->tbrRegulacjaWspLinA) {
            return {w->lblWartoscWspLinA, w->lblPrzepisFunkcjiLiniowej, w->imgWykresFunkcjiLiniowej,
                    false};
        }
        if (s == w->tbrRegulacjaWspLinB) {
            return {w->lblWartoscWspLinB, w->lblPrzepisFunkcjiLiniowej, w->imgWykresFunkcjiLiniowej,
                    false};
        }
        TLabel* value = s == w->tbrRegulacjaWspKwA   ? w->lblWartoscWspKwA
                        : s == w->tbrRegulacjaWspKwB ? w->lblWartoscWspKwB
                                                     : w->lblWartoscWspKwC;
        return {value, w->lblPrzepisFunkcjiKwadratowej, w->imgWykresFunkcjiKwadratowej, true};
    }

    // Reads the slider positions at the moment of the call, so it has to be called after the
    // action under test. The labels play no part, which keeps a wrong text from leading to an
    // equally wrong expected graph.
    ExpectedGraph Expected(bool quadratic) const {
        const int p = w->tbrRegulacjaSkaliWykresu->Position();
        if (quadratic) {
            return BuildExpectedQuadraticGraph(p, w->tbrRegulacjaWspKwA->Position(),
                                               w->tbrRegulacjaWspKwB->Position(),
                                               w->tbrRegulacjaWspKwC->Position());
        }
        return BuildExpectedLinearGraph(p, w->tbrRegulacjaWspLinA->Position(),
                                        w->tbrRegulacjaWspLinB->Position());
    }

    // The texts and pictures after each run of the coefficient slider's handler.
    void RecordShown(TTrackBar* s, QList<Shown>& log) {
        // The slider and its widgets are copied into the handler, but the log is held by
        // reference, so the list must be alive whenever the handler runs.
        const PageOf page = Page(s);
        WrapHandler(s->OnChange, {}, [s, page, &log](TObject*) {
            log.append({s->Position(), page.value->Caption(), page.formula->Caption(),
                        page.image->Picture()});
        });
    }

    // Used both to plant a marker text and to look for it afterwards. A label left out of this
    // list would be neither marked nor checked.
    QList<TLabel*> TextLabels() const {
        return {w->lblWartoscWspLinA,
                w->lblWartoscWspLinB,
                w->lblWartoscWspKwA,
                w->lblWartoscWspKwB,
                w->lblWartoscWspKwC,
                w->lblPrzepisFunkcjiLiniowej,
                w->lblPrzepisFunkcjiKwadratowej};
    }

private slots:
    void init() {
        w = ShowActiveWindow();
        QVERIFY2(w != nullptr, "the window did not become active");
    }
    void cleanup() {
        w.reset();
        // Resetting w destroys the window but says nothing about this separate pointer, so it is
        // cleared as well before the next init.
        frmOrvanta = nullptr;
    }

    // Only the slider under test is given a start value; the other coefficients in the formula are
    // the window's defaults. For "lin b Home", b goes from 3 to -10 while a stays 2, hence "y = 2x
    // - 10". The rows seek out the special forms of the text: a zero coefficient drops its term, 1
    // and -1 lose their digit, and a negative value turns the plus into a minus. Texts are
    // compared exactly.
    void coefficientChain_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("start"); // assigned from code before the action
        QTest::addColumn<QString>("action");
        QTest::addColumn<int>("runs");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("formula");
        const QString linA = QStringLiteral("tbrRegulacjaWspLinA");
        const QString linB = QStringLiteral("tbrRegulacjaWspLinB");
        const QString kwA = QStringLiteral("tbrRegulacjaWspKwA");
        const QString kwB = QStringLiteral("tbrRegulacjaWspKwB");
        const QString kwC = QStringLiteral("tbrRegulacjaWspKwC");
        QTest::newRow("lin a End") << linA << 2 << "End" << 2 << "10"
                                   << "y = 10x + 3";
        QTest::newRow("lin a Home") << linA << 2 << "Home" << 2 << "-10"
                                    << "y = -10x + 3";
        QTest::newRow("lin a Left to 0") << linA << 1 << "Left" << 2 << "0"
                                         << "y = 3";
        QTest::newRow("lin a Right to 1") << linA << 0 << "Right" << 2 << "1"
                                          << "y = x + 3";
        // The space after "2x" belongs to the expected text. Trimming it here would fail the row;
        // "kw c Left to 0" ends the same way.
        QTest::newRow("lin b Left to 0") << linB << 1 << "Left" << 2 << "0"
                                         << "y = 2x ";
        // PageUp lowers the value, and by two: 3 becomes 1. In the same way Up lowers by one, from
        // 0 to -1, in the "kw a Up to -1" row.
        QTest::newRow("lin b PageUp") << linB << 3 << "PageUp" << 2 << "1"
                                      << "y = 2x + 1";
        QTest::newRow("lin b Home") << linB << 3 << "Home" << 2 << "-10"
                                    << "y = 2x - 10";
        QTest::newRow("lin a drag to 5") << linA << 2 << "drag 5" << 2 << "5"
                                         << "y = 5x + 3";
        // A click on the track moves one page step towards the mouse and does not jump there: from
        // 3, a click at -5 gives 1. The quadratic counterpart clicks at 9 from 4 and gets 6.
        QTest::newRow("lin b track click") << linB << 3 << "click -5" << 2 << "1"
                                           << "y = 2x + 1";
        // The quadratic a slider's ends, the core's range.
        const ZakresSuwaka kwRange = ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 0);
        // The limits are put into the text as plain numbers, so the row follows a change of the
        // range. It would need another formula only if a limit became 0, 1 or -1, which are
        // written differently.
        QTest::newRow("kw a Home") << kwA << 2 << "Home" << 2 << QString::number(kwRange.min)
                                   << QStringLiteral("y = %1x^ + 3x + 4").arg(kwRange.min);
        QTest::newRow("kw a End") << kwA << 2 << "End" << 2 << QString::number(kwRange.max)
                                  << QStringLiteral("y = %1x^ + 3x + 4").arg(kwRange.max);
        QTest::newRow("kw a Left to 0") << kwA << 1 << "Left" << 2 << "0"
                                        << "y = 3x + 4";
        QTest::newRow("kw a Up to -1") << kwA << 0 << "Up" << 2 << "-1"
                                       << "y = -x^ + 3x + 4";
        QTest::newRow("kw b Home") << kwB << 3 << "Home" << 2 << "-10"
                                   << "y = 2x^ - 10x + 4";
        QTest::newRow("kw b Down to 0") << kwB << -1 << "Down" << 2 << "0"
                                        << "y = 2x^ + 4";
        QTest::newRow("kw c PageUp") << kwC << 4 << "PageUp" << 2 << "2"
                                     << "y = 2x^ + 3x + 2";
        QTest::newRow("kw c Left to 0") << kwC << 1 << "Left" << 2 << "0"
                                        << "y = 2x^ + 3x ";
        QTest::newRow("kw c End") << kwC << 4 << "End" << 2 << "10"
                                  << "y = 2x^ + 3x + 10";
        QTest::newRow("kw b drag to -2") << kwB << 3 << "drag -2" << 2 << "-2"
                                         << "y = 2x^ - 2x + 4";
        QTest::newRow("kw c track click") << kwC << 4 << "click 9" << 2 << "6"
                                          << "y = 2x^ + 3x + 6";
    }

    // Every notification (the movement and the end of the action) leaves the value label,
    // the formula and the graph as the sliders say.
    void coefficientChain() {
        QFETCH(QString, slider);
        QFETCH(int, start);
        QFETCH(QString, action);
        QFETCH(int, runs);
        QFETCH(QString, value);
        QFETCH(QString, formula);
        // The lookup is by object name and the cast checks the type, so a misspelt name and a
        // widget of another kind both end as null and are reported with the name.
        auto* s = dynamic_cast<TTrackBar*>(w->findChild<QWidget*>(slider));
        QVERIFY2(s != nullptr, qPrintable(slider));
        const PageOf page = Page(s);
        if (page.quadratic) {
            // The page has to be shown before the slider is focused and used, because Qt does not
            // give the keyboard focus to a widget on a hidden page.
            w->pctOrvanta->SetActivePage(w->tshFunkcjaKwadratowa);
        }
        // Setting the position from code does not refresh the texts, so they may be stale until
        // the action. The recorder is attached only after this and the focus change, so the log
        // holds nothing but runs caused by the action.
        s->SetPosition(start);
        s->setFocus(Qt::OtherFocusReason);
        QList<Shown> log;
        RecordShown(s, log);

        const QStringList words = action.split(QLatin1Char(' '));
        if (words[0] == QLatin1String("drag")) {
            // The press lands where the thumb stands, so the move carries it along. Pressing away
            // from the thumb would be the track click of the other branch. Both points are taken
            // before the press, while the slider is still at its start.
            const QPoint from = s->PointOfPosition(start);
            const QPoint to = s->PointOfPosition(words[1].toInt());
            MousePress(s, from);
            MouseMove(s, to);
            MouseRelease(s, to);
        } else if (words[0] == QLatin1String("click")) {
            const QPoint at = s->PointOfPosition(words[1].toInt());
            MousePress(s, at);
            MouseRelease(s, at);
        } else {
            const QHash<QString, Qt::Key> keys = {
                {"Left", Qt::Key_Left}, {"Right", Qt::Key_Right},   {"Up", Qt::Key_Up},
                {"Down", Qt::Key_Down}, {"PageUp", Qt::Key_PageUp}, {"Home", Qt::Key_Home},
                {"End", Qt::Key_End}};
            // QHash::value would return a default key for an unknown name, and the row would then
            // fail with a misleading run count.
            QVERIFY2(keys.contains(action), qPrintable("unknown action " + action));
            QTest::keyClick(s, keys.value(action));
        }

        // This must precede the calls of last(), which require a non-empty list. A mismatch
        // returns from the test here.
        QCOMPARE(log.size(), runs);
        // Only the last picture is compared with the computed graph. The loop then requires every
        // earlier picture to equal it, so one full comparison covers all runs. For the drag from 2
        // to 5, the run during the movement must already show "5" and "y = 5x + 3". The result is
        // checked after the loop, so a wrong text is reported first.
        const QString expectedGraph =
            CompareWithExpected(log.last().picture, {}, Expected(page.quadratic));
        for (qsizetype i = 0; i < log.size(); ++i) {
            const QString run = QStringLiteral("run %1: ").arg(i);
            QVERIFY2(log[i].value == value, qPrintable(run + "value " + log[i].value));
            QVERIFY2(log[i].formula == formula, qPrintable(run + "formula " + log[i].formula));
            QVERIFY2(log[i].picture == log.last().picture, qPrintable(run + "picture differs"));
        }
        QVERIFY2(expectedGraph.isEmpty(), qPrintable("graph: " + expectedGraph));
    }

    // A notification with an unchanged position runs the whole chain again: texts and
    // picture spoilt from code are rewritten exactly as before.
    void unchangedPositionRerunsChain() {
        TTrackBar* s = w->tbrRegulacjaWspKwC;
        w->pctOrvanta->SetActivePage(w->tshFunkcjaKwadratowa);
        s->setFocus(Qt::OtherFocusReason);
        // Moves c from 4 to 10 and leaves the slider at its maximum. The picture taken next is the
        // reference for the rerun.
        QTest::keyClick(s, Qt::Key_End);
        const QImage drawn = w->imgWykresFunkcjiKwadratowej->Picture();

        w->lblWartoscWspKwC->SetCaption(QStringLiteral("?"));
        w->lblPrzepisFunkcjiKwadratowej->SetCaption(QStringLiteral("?"));
        TCanvas& canvas = w->imgWykresFunkcjiKwadratowej->Canvas();
        canvas.Brush.Color = clYellow;
        canvas.FillRect(TRect{0, 0, 200, 200});
        // Proves that the fill really altered the picture. Without this, the final comparison
        // could pass although nothing had been redrawn.
        QVERIFY(w->imgWykresFunkcjiKwadratowej->Picture() != drawn);

        QTest::keyClick(s, Qt::Key_End); // at Max: only the key-up notifies
        QCOMPARE(s->Position(), 10);
        QCOMPARE(w->lblWartoscWspKwC->Caption(), QStringLiteral("10"));
        QCOMPARE(w->lblPrzepisFunkcjiKwadratowej->Caption(), QStringLiteral("y = 2x^ + 3x + 10"));
        QVERIFY(w->imgWykresFunkcjiKwadratowej->Picture() == drawn);
    }

    void sizeSliderRedrawsBothGraphs_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("p");
        QTest::newRow("Right to 7") << int(Qt::Key_Right) << 7;
        QTest::newRow("Home to 1") << int(Qt::Key_Home) << 1;
        // The largest size comes from the core's range, so this row follows a change of the limit.
        QTest::newRow("End to the largest") << int(Qt::Key_End) << ZakresRozmiaru().max;
    }

    // Both graphs (the quadratic one on its hidden page too) get the new range with the
    // coefficients unchanged; no value label and no formula is touched.
    void sizeSliderRedrawsBothGraphs() {
        QFETCH(int, key);
        QFETCH(int, p);
        w->tbrRegulacjaWspLinA->SetPosition(-1); // from code: the texts still say 2
        const QString sentinel = QStringLiteral("unchanged");
        // The marker is a text the handlers have no reason to write, so even a rewrite with an
        // unchanged value would be noticed.
        for (TLabel* l : TextLabels()) {
            l->SetCaption(sentinel);
        }
        w->tbrRegulacjaSkaliWykresu->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(w->tbrRegulacjaSkaliWykresu, Qt::Key(key));
        QCOMPARE(w->tbrRegulacjaSkaliWykresu->Position(), p);

        // The -1 was set from code and appears in no label, so the graph can match only if the
        // redraw reads the slider positions themselves.
        const QString linear = CompareWithExpected(w->imgWykresFunkcjiLiniowej->Picture(), {},
                                                   BuildExpectedLinearGraph(p, -1, 3));
        QVERIFY2(linear.isEmpty(), qPrintable("linear: " + linear));
        const QString quadratic = CompareWithExpected(w->imgWykresFunkcjiKwadratowej->Picture(), {},
                                                      BuildExpectedQuadraticGraph(p, 2, 3, 4));
        QVERIFY2(quadratic.isEmpty(), qPrintable("quadratic: " + quadratic));
        for (TLabel* l : TextLabels()) {
            QVERIFY2(l->Caption() == sentinel, qPrintable(NameOf(l) + " rewritten"));
        }
    }

    // A page change shows what each image holds and redraws nothing: a mark drawn from
    // code survives the changes.
    void pageChangeRedrawsNothing() {
        // A redraw would not reproduce the yellow square, so its loss gives a redraw away. The
        // reference pictures are taken after the marking for that reason.
        for (TImage* image : {w->imgWykresFunkcjiLiniowej, w->imgWykresFunkcjiKwadratowej}) {
            image->Canvas().Brush.Color = clYellow;
            image->Canvas().FillRect(TRect{100, 100, 140, 140});
        }
        const QImage linear = w->imgWykresFunkcjiLiniowej->Picture();
        const QImage quadratic = w->imgWykresFunkcjiKwadratowej->Picture();
        QTabBar* tabs = w->pctOrvanta->tabBar();
        // Starting from page 0, each step is a real change, and both graph pages are left and
        // entered again.
        for (int tab : {1, 2, 0, 1}) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(tab).center());
            QVERIFY2(w->pctOrvanta->currentIndex() == tab, qPrintable(QString::number(tab)));
        }
        KeyToFocus(w.get(), Qt::Key_Tab, Qt::ControlModifier);
        QVERIFY(w->imgWykresFunkcjiLiniowej->Picture() == linear);
        QVERIFY(w->imgWykresFunkcjiKwadratowej->Picture() == quadratic);
    }
};

// A class with Q_OBJECT defined in a .cpp file needs its generated .moc file included after it, as
// below.
ORVANTA_TEST_MAIN(TestPages)
#include "test_pages.moc"
