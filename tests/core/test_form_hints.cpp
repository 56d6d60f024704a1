// The window's hints without a display: which control's hint shows where, and when it shows
// and hides, with the timers fired by the test (no waiting).

#include <QTest>
#include <set>
#include <string>

#include "RecordingView.h"
#include "form/ModelOkna.h"

using namespace orvanta;

namespace {

const TLayoutRow* Row(const char* name) {
    const TLayoutRow* row = WierszUkladu(name);
    if (row == nullptr) {
        qFatal("no layout row %s", name);
    }
    return row;
}

// Fires timer `t`, which must be running.
bool Fire(RecordingView& view, ModelOkna& model, Timer t) {
    if (view.running.erase(t) == 0) {
        return false;
    }
    model.TimerMinal(t);
    return true;
}

} // namespace

class TestFormHints : public QObject {
    Q_OBJECT
private slots:
    // The hint texts and where they show, as the window's controls give them: each of the
    // six sliders, nothing else in the window.
    void whichControlsHaveHints() {
        const std::map<std::string, std::string> expected = {
            {"tbrRegulacjaWspLinA", "Ustawia wartość współczynnika a"},
            {"tbrRegulacjaWspLinB", "Ustawia wartość współczynnika b"},
            {"tbrRegulacjaWspKwA", "Ustawia wartość współczynnika a"},
            {"tbrRegulacjaWspKwB", "Ustawia wartość współczynnika b"},
            {"tbrRegulacjaWspKwC", "Ustawia wartość współczynnika c"},
            {"tbrRegulacjaSkaliWykresu", "Ustawia zakres wartości na osiach wykresu"},
        };
        std::set<std::string> seen;
        for (const TLayoutRow& row : UkladOkna()) {
            const PodpowiedzUkladu p = PodpowiedzNad(&row);
            const auto it = expected.find(row.Name);
            if (it == expected.end()) {
                QVERIFY2(p.decydujacy == nullptr && p.tekst.empty(), row.Name);
                continue;
            }
            QCOMPARE(p.decydujacy, &row);
            QCOMPARE(QString::fromStdString(p.tekst), QString::fromStdString(it->second));
            seen.insert(row.Name);
        }
        QCOMPARE(seen.size(), expected.size());
        QVERIFY(PodpowiedzNad(nullptr).decydujacy == nullptr);
    }

    void showsAfterRestThenHides() {
        RecordingView view;
        ModelOkna model(view);
        model.WskaznikNad(Row("tbrRegulacjaWspLinB"));
        QCOMPARE(view.Take(), QStringList{"start PokazPodpowiedz 500"});
        model.WskaznikNad(Row("tbrRegulacjaWspLinB")); // still moving: the pause again
        QCOMPARE(view.Take(), QStringList{"start PokazPodpowiedz 500"});
        QVERIFY(Fire(view, model, Timer::PokazPodpowiedz));
        QCOMPARE(view.Take(),
                 (QStringList{"podpowiedz tbrRegulacjaWspLinB Ustawia wartość współczynnika b",
                              "start UkryjPodpowiedz 2500"}));
        model.WskaznikNad(Row("tbrRegulacjaWspLinB")); // moving on it while shown
        QVERIFY(view.Take().isEmpty());
        QVERIFY(Fire(view, model, Timer::UkryjPodpowiedz));
        QCOMPARE(view.Take(), QStringList{"ukryj"});
        model.WskaznikNad(Row("tbrRegulacjaWspLinB")); // not again on the same control
        QVERIFY(view.Take().isEmpty());
        QVERIFY(view.running.empty());
    }

    void shortPauseFromAShowingHint() {
        RecordingView view;
        ModelOkna model(view);
        model.WskaznikNad(Row("tbrRegulacjaWspKwA"));
        QVERIFY(Fire(view, model, Timer::PokazPodpowiedz));
        view.Take();
        model.WskaznikOpuscil(Row("tbrRegulacjaWspKwA"));
        QCOMPARE(view.Take(), (QStringList{"stop UkryjPodpowiedz", "ukryj"}));
        model.WskaznikNad(Row("tbrRegulacjaWspKwB"));
        QCOMPARE(view.Take(), QStringList{"start PokazPodpowiedz 50"});
        model.WskaznikNad(Row("tbrRegulacjaWspKwB")); // a little more inside: short again
        QCOMPARE(view.Take(), QStringList{"start PokazPodpowiedz 50"});
        QVERIFY(Fire(view, model, Timer::PokazPodpowiedz));
        QCOMPARE(view.Take(),
                 (QStringList{"podpowiedz tbrRegulacjaWspKwB Ustawia wartość współczynnika b",
                              "start UkryjPodpowiedz 2500"}));
        // After a hint whose time ran out, the next control waits the whole pause.
        QVERIFY(Fire(view, model, Timer::UkryjPodpowiedz));
        model.WskaznikOpuscil(Row("tbrRegulacjaWspKwB"));
        view.Take();
        model.WskaznikNad(Row("tbrRegulacjaWspKwC"));
        QCOMPARE(view.Take(), QStringList{"start PokazPodpowiedz 500"});
    }

    void pressesAndPlacesWithoutHintCancel() {
        RecordingView view;
        ModelOkna model(view);
        model.WskaznikNad(Row("tbrRegulacjaSkaliWykresu"));
        model.Nacisnieto(); // before it shows
        QCOMPARE(view.Take(), (QStringList{"start PokazPodpowiedz 500", "stop PokazPodpowiedz"}));
        model.WskaznikNad(Row("tbrRegulacjaSkaliWykresu"));
        QVERIFY(Fire(view, model, Timer::PokazPodpowiedz));
        view.Take();
        model.Nacisnieto(); // while it shows
        QCOMPARE(view.Take(), (QStringList{"stop UkryjPodpowiedz", "ukryj"}));
        // Over a label of a group that shows hints but has no text, or the close button:
        // the pending hint goes and none comes.
        for (const char* name : {"lblOpis1", "btnKoniecPracy", "gbxSkalaWykresu"}) {
            model.WskaznikNad(Row("tbrRegulacjaWspLinA"));
            view.Take();
            model.WskaznikNad(Row(name));
            QCOMPARE(view.Take(), QStringList{"stop PokazPodpowiedz"});
            QVERIFY(view.running.empty());
        }
        model.WskaznikNad(nullptr);
        QVERIFY(view.Take().isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestFormHints)
#include "test_form_hints.moc"
