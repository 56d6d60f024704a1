// The window's keys without a display: D (the graph's sound), F2 (the description),
// Ctrl+C and Ctrl+S (the graph out of the window), each on the page it belongs to.

#include <QTest>

#include "FormSequences.h"

using namespace orvanta;

// Checks how the window model answers its keys, by sending events to a ModelOkna and comparing the
// calls its RecordingView noted, in order. Each table row starts again from the layout's settings
// (a = 2, b = 3, c = 4, size 6, linear page), so it can be read alone. What a key does depends on
// the state built before it: the page, the slider positions, the focus and whether a sound is
// playing. The description is long, so its test looks for chosen phrases, not the whole text.
class TestFormKeys : public QObject {
    Q_OBJECT
private slots:
    void keys() {
        // Builds a step that reports the focus on k and then runs the rest. Both are captured by
        // copy, because the step runs after this call has returned.
        const auto onSlider = [](Kontrolka k, std::function<void(ModelOkna&)> more) {
            return [k, more](ModelOkna& m) {
                m.FokusNa(k);
                more(m);
            };
        };
        RunAll({
            {"D plays the graph shown, D again stops it",
             [](ModelOkna& m) {
                 m.KlawiszWcisniety(Klawisz::D);
                 m.KlawiszWcisniety(Klawisz::D);
             },
             {"graj liniowa a=2 b=3 rozmiar=6", "cisza"}},
            {"a slider's movement stops the sound before its handler",
             [](ModelOkna& m) {
                 m.StronaWybrana(Strona::FunkcjaKwadratowa);
                 m.KlawiszWcisniety(Klawisz::D);
                 // The slider already stands at 6, so this row also shows that an unchanged
                 // position stops the sound and redraws both graphs.
                 m.SuwakZmieniony(Suwak::Skala, 6, Koniec);
             },
             {"widocznosc gbxSkalaWykresu 1", "graj kwadratowa a=2 b=3 c=4 rozmiar=6", "cisza",
              "rysuj imgWykresFunkcjiLiniowej a=2 b=3 rozmiar=6",
              "rysuj imgWykresFunkcjiKwadratowej a=2 b=3 c=4 rozmiar=6"}},
            {"a page change stops it; on the about page D, F2, Ctrl+C, Ctrl+S do nothing",
             [](ModelOkna& m) {
                 m.KlawiszWcisniety(Klawisz::D);
                 m.StronaWybrana(Strona::StronaAutora);
                 // The focus is reported only after the page change, so the list expects no
                 // "fokus" call.
                 m.FokusNa(Kontrolka::pnlZelwo);
                 for (Klawisz k : {Klawisz::D, Klawisz::F2, Klawisz::CtrlC, Klawisz::CtrlS}) {
                     m.KlawiszWcisniety(k);
                 }
             },
             {"graj liniowa a=2 b=3 rozmiar=6", "cisza", "widocznosc gbxSkalaWykresu 0"}},
            {"a sound that ended by itself: D plays again",
             [](ModelOkna& m) {
                 m.KlawiszWcisniety(Klawisz::D);
                 // After this report the model counts itself silent: the slider change brings no
                 // "cisza", and the next D starts a sound, with the new a = 1, instead of stopping
                 // one.
                 m.DzwiekSkonczony();
                 m.SuwakZmieniony(Suwak::WspLinA, 1, Ruch);
                 m.KlawiszWcisniety(Klawisz::D);
             },
             {"graj liniowa a=2 b=3 rozmiar=6", "napis lblWartoscWspLinA 1",
              "napis lblPrzepisFunkcjiLiniowej y = x + 3",
              "rysuj imgWykresFunkcjiLiniowej a=1 b=3 rozmiar=6",
              "graj liniowa a=1 b=3 rozmiar=6"}},
            {"no sound output: the pupil hears why",
             onSlider(Kontrolka::tbrRegulacjaWspLinA,
                      [](ModelOkna& m) {
                          m.KlawiszWcisniety(Klawisz::D);
                          m.BrakDzwieku();
                      }),
             {"graj liniowa a=2 b=3 rozmiar=6",
              "oglos-w-oknie tbrRegulacjaWspLinA zaraz Nie można odtworzyć dźwięku wykresu: brak "
              "dostępnego urządzenia dźwiękowego."}},
            {"Ctrl+C and Ctrl+S take the graph of the page shown",
             [](ModelOkna& m) {
                 m.KlawiszWcisniety(Klawisz::CtrlC);
                 m.StronaWybrana(Strona::FunkcjaKwadratowa);
                 m.KlawiszWcisniety(Klawisz::CtrlC);
                 m.KlawiszWcisniety(Klawisz::CtrlS);
             },
             {"kopiuj imgWykresFunkcjiLiniowej y = 2x + 3", "widocznosc gbxSkalaWykresu 1",
              "kopiuj imgWykresFunkcjiKwadratowej y = 2x² + 3x + 4",
              "zapisz imgWykresFunkcjiKwadratowej wykres_kwadratowa_a2_b3_c4_rozmiar6.png"}},
            {"F2 off a slider says nothing",
             onSlider(Kontrolka::btnKoniecPracy,
                      [](ModelOkna& m) { m.KlawiszWcisniety(Klawisz::F2); }),
             {}},
        });
    }

    // F2 on any slider of a function page: the whole description of the page's graph, at
    // once, through that slider; the graph-size slider speaks the page shown.
    void descriptionKey() {
        RecordingView view;
        ModelOkna model(view);
        // With a = 3, b = 3, c = 4 the discriminant is 9 − 4·3·4 = −39, so the description must
        // also say that there are no zeros.
        model.SuwakZmieniony(Suwak::WspKwA, 3, Ruch);
        model.StronaWybrana(Strona::FunkcjaKwadratowa);
        for (Kontrolka k : {Kontrolka::tbrRegulacjaWspKwB, Kontrolka::tbrRegulacjaSkaliWykresu}) {
            // Drops what the setup or the last pass recorded, so the single call counted below
            // belongs to F2.
            view.Take();
            model.FokusNa(k);
            model.KlawiszWcisniety(Klawisz::F2);
            const QStringList got = view.Take();
            QCOMPARE(got.size(), 1);
            const QString prefix = "oglos " + RecordingView::Name(k) + " zaraz ";
            QVERIFY2(got[0].startsWith(prefix), qPrintable(got[0]));
            QVERIFY2(got[0].contains(QStringLiteral("Wyróżnik delta równa się minus 39.")),
                     qPrintable(got[0]));
            QVERIFY2(got[0].contains(QStringLiteral("Brak miejsc zerowych.")), qPrintable(got[0]));
            QVERIFY2(got[0].endsWith(QStringLiteral("Widoczny zakres osi od minus 6 do 6.")),
                     qPrintable(got[0]));
        }
        // The graph-size slider lies outside the pages, so it keeps the focus and F2 still has a
        // slider to speak through.
        model.StronaWybrana(Strona::FunkcjaLiniowa);
        view.Take();
        model.KlawiszWcisniety(Klawisz::F2); // the graph-size slider, now on the linear page
        const QStringList got = view.Take();
        QCOMPARE(got.size(), 1);
        QVERIFY2(!got[0].contains(QStringLiteral("Wyróżnik")), qPrintable(got[0]));
    }
};

QTEST_GUILESS_MAIN(TestFormKeys)
#include "test_form_keys.moc"
