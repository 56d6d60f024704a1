// The mouse wheel over the sliders of the real window, delivered through the window as
// the window system delivers it (to the control under the pointer). A notch is a key
// press and its key-up: up (away from the user) as Up, down as Down, a tilt to the left
// as Left, to the right as Right. So each expectation is written from the key rules: a
// press that moves the thumb runs OnChange with the new position, its key-up runs it
// again; a press at an end does not move and its key-up still runs it once.

#include <QTest>
#include <QWheelEvent>

#include "CurveCheck.h"
#include "TestMain.h"
#include "WindowDriver.h"
#include "layout/UkladOkna.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

constexpr QPoint Up{0, 120};
constexpr QPoint Down{0, -120};

// A wheel event through the window at `pos` of `w`, as from the window system.
void Wheel(const QWidget* w, QPoint pos, QPoint angleDelta) {
    const QPoint local = InWindow(w, pos);
    QWheelEvent event(local, w->window()->windowHandle()->mapToGlobal(local), QPoint(), angleDelta,
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w->window()->windowHandle(), &event);
}

struct Texts {
    QString value, formula;
    bool operator==(const Texts&) const = default;
};

} // namespace

class TestSliderWheel : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;

    QList<TTrackBar*> Sliders() const {
        return {w->tbrRegulacjaWspLinA, w->tbrRegulacjaWspLinB, w->tbrRegulacjaWspKwA,
                w->tbrRegulacjaWspKwB,  w->tbrRegulacjaWspKwC,  w->tbrRegulacjaSkaliWykresu};
    }

    TTrackBar* Show(const QString& name) {
        auto* slider = dynamic_cast<TTrackBar*>(w->findChild<QWidget*>(name));
        if (slider != nullptr && w->tshFunkcjaKwadratowa->isAncestorOf(slider)) {
            w->pctOrvanta->SetActivePage(w->tshFunkcjaKwadratowa);
        }
        return slider;
    }

    Texts TextsOf(const TTrackBar* s) const {
        const auto caption = [](const TLabel* l) {
            return l != nullptr ? l->Caption() : QString();
        };
        const std::pair<const TTrackBar*, const TLabel*> values[] = {
            {w->tbrRegulacjaWspLinA, w->lblWartoscWspLinA},
            {w->tbrRegulacjaWspLinB, w->lblWartoscWspLinB},
            {w->tbrRegulacjaWspKwA, w->lblWartoscWspKwA},
            {w->tbrRegulacjaWspKwB, w->lblWartoscWspKwB},
            {w->tbrRegulacjaWspKwC, w->lblWartoscWspKwC}};
        const TLabel* value = nullptr;
        for (const auto& [slider, label] : values) {
            value = slider == s ? label : value;
        }
        return {caption(value), w->lblPrzepisFunkcjiLiniowej->Caption() + QLatin1Char('|') +
                                    w->lblPrzepisFunkcjiKwadratowej->Caption()};
    }

    QList<QImage> Pictures() const {
        return {w->imgWykresFunkcjiLiniowej->Picture(), w->imgWykresFunkcjiKwadratowej->Picture()};
    }

    // Both graphs against the reference computed without the program's routines.
    QString JudgeGraphs() const {
        const int p = w->tbrRegulacjaSkaliWykresu->Position();
        QString why =
            JudgeLinear(w->imgWykresFunkcjiLiniowej->Picture(), p,
                        w->tbrRegulacjaWspLinA->Position(), w->tbrRegulacjaWspLinB->Position());
        if (why.isEmpty()) {
            why = JudgeQuadratic(
                w->imgWykresFunkcjiKwadratowej->Picture(), p, w->tbrRegulacjaWspKwA->Position(),
                w->tbrRegulacjaWspKwB->Position(), w->tbrRegulacjaWspKwC->Position());
        }
        return why;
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

    void notches_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("start");
        QTest::addColumn<QList<QPoint>>("deltas");
        QTest::addColumn<QList<QList<int>>>("runs"); // positions at OnChange, per event
        QTest::addColumn<QList<int>>("keys");        // the same movement by keys

        const int U = Qt::Key_Up, D = Qt::Key_Down, L = Qt::Key_Left, R = Qt::Key_Right;
        struct Kind {
            const char* name;
            int min, max, start;
        };
        // Every slider of the layout, with its range and start position.
        std::vector<Kind> kinds;
        for (const TLayoutRow& w : UkladOkna()) {
            if (w.Kind == TKind::TrackBar) {
                kinds.push_back(Kind{w.Name, *w.Min, *w.Max, *w.Position});
            }
        }
        for (const Kind& k : kinds) {
            const auto row = [&k](const char* what) {
                return &QTest::newRow(qPrintable(QStringLiteral("%1 %2").arg(k.name, what)));
            };
            const int s = k.start;
            *row("down 120") << k.name << s << QList<QPoint>{Down}
                             << QList<QList<int>>{{s + 1, s + 1}} << QList<int>{D};
            *row("up 120") << k.name << s << QList<QPoint>{Up} << QList<QList<int>>{{s - 1, s - 1}}
                           << QList<int>{U};
            *row("down 240") << k.name << s << QList<QPoint>{2 * Down}
                             << QList<QList<int>>{{s + 1, s + 1, s + 2, s + 2}} << QList<int>{D, D};
            *row("up 240") << k.name << s << QList<QPoint>{2 * Up}
                           << QList<QList<int>>{{s - 1, s - 1, s - 2, s - 2}} << QList<int>{U, U};
            *row("touchpad down 30+30+60")
                << k.name << s << QList<QPoint>{{0, -30}, {0, -30}, {0, -60}}
                << QList<QList<int>>{{}, {}, {s + 1, s + 1}} << QList<int>{D};
            *row("touchpad up 30+30+60, then 90")
                << k.name << s << QList<QPoint>{{0, 30}, {0, 30}, {0, 60}, {0, 90}}
                << QList<QList<int>>{{}, {}, {s - 1, s - 1}, {}} << QList<int>{U};
            *row("tilt left") << k.name << s << QList<QPoint>{{120, 0}}
                              << QList<QList<int>>{{s - 1, s - 1}} << QList<int>{L};
            *row("tilt right") << k.name << s << QList<QPoint>{{-120, 0}}
                               << QList<QList<int>>{{s + 1, s + 1}} << QList<int>{R};
            *row("down 120 at Max") << k.name << k.max << QList<QPoint>{Down}
                                    << QList<QList<int>>{{k.max}} << QList<int>{D};
            *row("up 240 at Min") << k.name << k.min << QList<QPoint>{2 * Up}
                                  << QList<QList<int>>{{k.min, k.min}} << QList<int>{U, U};
            *row("down 240 one before Max")
                << k.name << k.max - 1 << QList<QPoint>{2 * Down}
                << QList<QList<int>>{{k.max, k.max, k.max}} << QList<int>{D, D};
        }
    }

    // Position, handler runs (with the position each one saw), texts and graphs after
    // every wheel event; then the same movement by keys from the same start gives the same
    // texts and pictures.
    void notches() {
        QFETCH(QString, slider);
        QFETCH(int, start);
        QFETCH(QList<QPoint>, deltas);
        QFETCH(QList<QList<int>>, runs);
        QFETCH(QList<int>, keys);
        TTrackBar* s = Show(slider);
        QVERIFY2(s != nullptr, qPrintable(slider));
        s->SetPosition(start);
        QList<int> log;
        RecordPositions(s, log);
        int otherRuns = 0;
        for (TTrackBar* other : Sliders()) {
            if (other != s) {
                CountRuns(other->OnChange, otherRuns);
            }
        }

        QList<int> expected;
        for (qsizetype i = 0; i < deltas.size(); ++i) {
            Wheel(s, s->rect().center(), deltas[i]);
            expected += runs[i];
            QCOMPARE(log, expected);
            QCOMPARE(s->Position(), expected.isEmpty() ? start : expected.last());
        }
        QCOMPARE(otherRuns, 0);
        const int end = s->Position();
        QVERIFY(end >= s->Min() && end <= s->Max());
        if (s != w->tbrRegulacjaSkaliWykresu) {
            QCOMPARE(TextsOf(s).value, QString::number(end));
        }
        const QString why = JudgeGraphs();
        QVERIFY2(why.isEmpty(), qPrintable(why));

        const Texts byWheel = TextsOf(s);
        const QList<QImage> picturesByWheel = Pictures();
        s->SetPosition(start);
        s->setFocus(Qt::OtherFocusReason);
        log.clear();
        for (int key : keys) {
            QTest::keyClick(s, Qt::Key(key));
        }
        QCOMPARE(log, expected);
        QCOMPARE(TextsOf(s), byWheel);
        QVERIFY(Pictures() == picturesByWheel);
    }

    void refused_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("why");
        for (const char* name :
             {"tbrRegulacjaWspLinA", "tbrRegulacjaWspLinB", "tbrRegulacjaWspKwA",
              "tbrRegulacjaWspKwB", "tbrRegulacjaWspKwC", "tbrRegulacjaSkaliWykresu"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1 hidden").arg(name))) << name << "hidden";
            QTest::newRow(qPrintable(QStringLiteral("%1 disabled").arg(name)))
                << name << "disabled";
        }
    }

    // A hidden slider (its page not shown; the graph-size slider on the about page) or a
    // disabled one takes no wheel, neither at its place in the window nor sent to it.
    void refused() {
        QFETCH(QString, slider);
        QFETCH(QString, why);
        TTrackBar* s = Show(slider);
        QVERIFY2(s != nullptr, qPrintable(slider));
        const QPoint place = s->rect().center();
        if (why == QLatin1String("hidden")) {
            TTabSheet* other = w->tshFunkcjaLiniowa->isAncestorOf(s) ? w->tshFunkcjaKwadratowa
                                                                     : w->tshStronaAutora;
            w->pctOrvanta->SetActivePage(other);
            if (s == w->tbrRegulacjaSkaliWykresu) {
                w->gbxSkalaWykresu->setVisible(false); // as the about page shows it
            }
            QVERIFY(!s->isVisible());
        } else {
            s->setEnabled(false);
        }
        int runs = 0;
        for (TTrackBar* any : Sliders()) {
            CountRuns(any->OnChange, runs);
        }
        CountRuns(w->pctOrvanta->OnChange, runs);
        const int page = w->pctOrvanta->currentIndex();
        const int position = s->Position();
        const QList<QImage> before = Pictures();

        for (QPoint delta : {Down, Up, 2 * Down, QPoint(-120, 0)}) {
            Wheel(s, place, delta);
            QWheelEvent direct(QPointF(place), QPointF(s->mapToGlobal(place)), QPoint(), delta,
                               Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(s, &direct);
        }
        QCOMPARE(runs, 0);
        QCOMPARE(s->Position(), position);
        QCOMPARE(w->pctOrvanta->currentIndex(), page);
        QVERIFY(Pictures() == before);
    }

    // The wheel over anything but a slider changes nothing: no handler runs, the page stays
    // (the tab strip does not turn pages), the pictures and positions stay.
    void elsewhere_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("control");
        QTest::newRow("tab strip, linear") << 0 << "tab strip";
        QTest::newRow("tab strip, quadratic") << 1 << "tab strip";
        QTest::newRow("tab strip, about") << 2 << "tab strip";
        QTest::newRow("linear graph") << 0 << "imgWykresFunkcjiLiniowej";
        QTest::newRow("quadratic graph") << 1 << "imgWykresFunkcjiKwadratowej";
        QTest::newRow("formula") << 0 << "lblPrzepisFunkcjiLiniowej";
        QTest::newRow("value label") << 1 << "lblWartoscWspKwB";
        QTest::newRow("coefficient box") << 1 << "gbxWspolczynnikiKwadratowe";
        QTest::newRow("graph-size box") << 0 << "gbxSkalaWykresu";
        QTest::newRow("close button") << 0 << "btnKoniecPracy";
        QTest::newRow("about picture") << 2 << "imgZelwo";
    }

    void elsewhere() {
        QFETCH(int, page);
        QFETCH(QString, control);
        w->pctOrvanta->SetActivePage(w->pctOrvanta->Page(page));
        QWidget* target = control == QLatin1String("tab strip")
                              ? static_cast<QWidget*>(w->pctOrvanta->tabBar())
                              : w->findChild<QWidget*>(control);
        QVERIFY2(target != nullptr && target->isVisible(), qPrintable(control));
        // A point of the control itself, not of a slider inside it.
        QPoint at = target->rect().topLeft() + QPoint(3, 3);
        if (control == QLatin1String("tab strip")) {
            at = w->pctOrvanta->tabBar()->tabRect(page).center();
        }
        QVERIFY2(dynamic_cast<TTrackBar*>(target->childAt(at)) == nullptr, "a slider is there");

        int runs = 0;
        QList<int> positions;
        for (TTrackBar* s : Sliders()) {
            CountRuns(s->OnChange, runs);
            positions.append(s->Position());
        }
        CountRuns(w->pctOrvanta->OnChange, runs);
        const QList<QImage> before = Pictures();

        for (QPoint delta : {Down, Down, Up, Up, Up, QPoint(120, 0), QPoint(-120, 0)}) {
            Wheel(target, at, delta);
            QCOMPARE(w->pctOrvanta->currentIndex(), page);
        }
        QCOMPARE(runs, 0);
        QList<int> after;
        for (TTrackBar* s : Sliders()) {
            after.append(s->Position());
        }
        QCOMPARE(after, positions);
        QVERIFY(Pictures() == before);
    }
};

ORVANTA_TEST_MAIN(TestSliderWheel)
#include "test_slider_wheel.moc"
