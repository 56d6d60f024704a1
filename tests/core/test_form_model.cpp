// The window's behaviour without a display: tables of event sequences, each with the calls
// its front end must receive, in order. The expected texts are the window's own, as the
// program's documentation and its worked examples give them.

#include <QTest>
#include <climits>

#include "FormSequences.h"
#include "form/ModelOkna.h"

using namespace orvanta;

// Drives a ModelOkna with the events a front end would send and compares the calls recorded by its
// view, text for text and in order. The tables start each row from a new model; the sweep and the
// page-reporting test each keep one model throughout. The events fall into two groups: those of
// the user (SuwakZmieniony, StronaWybrana, keys), which run the handlers, and assignments from
// code (PozycjaUstawiona, StronaUstawiona), which change the state silently. Speech is a step of
// its own, asked for by SuwakOsiadl after the change. Since the order of calls is compared too,
// reordering steps in the model breaks these tests even when the final state is the same.
class TestFormModel : public QObject {
    Q_OBJECT
private slots:
    // The tables below count on these values: a row that moves only one slider still names the
    // starting positions of the others in its expected drawing calls.
    void startsAsTheLayout() {
        RecordingView view;
        ModelOkna model(view);
        QCOMPARE(model.Pozycja(Suwak::WspLinA), 2);
        QCOMPARE(model.Pozycja(Suwak::WspLinB), 3);
        QCOMPARE(model.Pozycja(Suwak::WspKwA), 2);
        QCOMPARE(model.Pozycja(Suwak::WspKwB), 3);
        QCOMPARE(model.Pozycja(Suwak::WspKwC), 4);
        QCOMPARE(model.Pozycja(Suwak::Skala), 6);
        QCOMPARE(model.StronaPokazana(), Strona::FunkcjaLiniowa);
        QVERIFY(!model.Gra());
        QVERIFY(view.calls.isEmpty()); // made without a single call
    }

    // Every handle names a row of the layout table of the kind it stands for.
    void handlesNameLayoutRows() {
        // The cast walks the handles by number, so it needs the Kontrolka values to run from 0 to
        // LiczbaKontrolek − 1 without gaps.
        for (int i = 0; i < LiczbaKontrolek; ++i) {
            const auto k = static_cast<Kontrolka>(i);
            const TLayoutRow* row = WierszUkladu(NazwaKontrolki(k));
            QVERIFY2(row != nullptr, NazwaKontrolki(k));
            const QByteArray name = row->Name;
            // The kind is read from the first three letters of the name. A name with none of the
            // listed prefixes counts as the page control, as pctOrvanta does, so a handle of a new
            // kind needs its own branch here.
            const auto kind = name.startsWith("tbr")   ? TKind::TrackBar
                              : name.startsWith("lbl") ? TKind::Label
                              : name.startsWith("img") ? TKind::Image
                              : name.startsWith("tsh") ? TKind::TabSheet
                              : name.startsWith("gbx") ? TKind::GroupBox
                              : name.startsWith("btn") ? TKind::Button
                              : name.startsWith("pnl") ? TKind::Panel
                                                       : TKind::PageControl;
            QVERIFY2(row->Kind == kind, row->Name);
        }
        for (Suwak s : WszystkieSuwaki) {
            // Going from a slider to its handle and back must give the same slider, and not an
            // empty optional, so no two sliders can share a handle.
            QCOMPARE(SuwakKontrolki(KontrolkaSuwaka(s)), std::optional<Suwak>(s));
        }
    }

    void handlersAndRoutines() {
        RunAll({
            {"start: both graphs, the linear first, no label",
             [](ModelOkna& m) { m.FormCreate(); },
             {"rysuj imgWykresFunkcjiLiniowej a=2 b=3 rozmiar=6",
              "rysuj imgWykresFunkcjiKwadratowej a=2 b=3 c=4 rozmiar=6"}},
            {"a dragged from 2 to 3",
             [](ModelOkna& m) { m.SuwakZmieniony(Suwak::WspLinA, 3, Ruch); },
             {"napis lblWartoscWspLinA 3", "napis lblPrzepisFunkcjiLiniowej y = 3x + 3",
              "rysuj imgWykresFunkcjiLiniowej a=3 b=3 rozmiar=6"}},
            {"a key and its key-up: the handler runs twice, the second time unchanged",
             [](ModelOkna& m) {
                 // Both reports carry position 0 and the same three calls are expected twice, so
                 // the model must not skip a position it already has. With b = 0 the formula loses
                 // its constant but keeps the space before it: "y = 2x " ends in a blank.
                 m.SuwakZmieniony(Suwak::WspLinB, 0, Ruch);
                 m.SuwakZmieniony(Suwak::WspLinB, 0, Koniec);
             },
             {"napis lblWartoscWspLinB 0", "napis lblPrzepisFunkcjiLiniowej y = 2x ",
              "rysuj imgWykresFunkcjiLiniowej a=2 b=0 rozmiar=6", "napis lblWartoscWspLinB 0",
              "napis lblPrzepisFunkcjiLiniowej y = 2x ",
              "rysuj imgWykresFunkcjiLiniowej a=2 b=0 rozmiar=6"}},
            {"linear a = 0 and b = -3",
             [](ModelOkna& m) {
                 // With a = 0 the whole x term goes and the constant comes first. A leading
                 // negative constant has its sign attached, "y = -3", while one after a term is
                 // set apart, as in "y = 2x - 10".
                 m.SuwakZmieniony(Suwak::WspLinA, 0, Ruch);
                 m.SuwakZmieniony(Suwak::WspLinB, -3, Ruch);
             },
             {"napis lblWartoscWspLinA 0", "napis lblPrzepisFunkcjiLiniowej y = 3",
              "rysuj imgWykresFunkcjiLiniowej a=0 b=3 rozmiar=6", "napis lblWartoscWspLinB -3",
              "napis lblPrzepisFunkcjiLiniowej y = -3",
              "rysuj imgWykresFunkcjiLiniowej a=0 b=-3 rozmiar=6"}},
            {"quadratic a, b, c each moved",
             [](ModelOkna& m) {
                 // The moves add up, so each drawing call shows the earlier ones too. A
                 // coefficient of −1 is written as a bare sign before x^ or x, but the constant
                 // keeps its digit: "y = -x^ - x - 1".
                 m.SuwakZmieniony(Suwak::WspKwA, -1, Ruch);
                 m.SuwakZmieniony(Suwak::WspKwB, -1, Ruch);
                 m.SuwakZmieniony(Suwak::WspKwC, -1, Ruch);
             },
             {"napis lblWartoscWspKwA -1", "napis lblPrzepisFunkcjiKwadratowej y = -x^ + 3x + 4",
              "rysuj imgWykresFunkcjiKwadratowej a=-1 b=3 c=4 rozmiar=6",
              "napis lblWartoscWspKwB -1", "napis lblPrzepisFunkcjiKwadratowej y = -x^ - x + 4",
              "rysuj imgWykresFunkcjiKwadratowej a=-1 b=-1 c=4 rozmiar=6",
              "napis lblWartoscWspKwC -1", "napis lblPrzepisFunkcjiKwadratowej y = -x^ - x - 1",
              "rysuj imgWykresFunkcjiKwadratowej a=-1 b=-1 c=-1 rozmiar=6"}},
            {"graph size: both graphs redrawn, the hidden one too, no label",
             [](ModelOkna& m) { m.SuwakZmieniony(Suwak::Skala, 10, Ruch); },
             {"rysuj imgWykresFunkcjiLiniowej a=2 b=3 rozmiar=10",
              "rysuj imgWykresFunkcjiKwadratowej a=2 b=3 c=4 rozmiar=10"}},
            {"positions beyond the range are the range's ends",
             [](ModelOkna& m) {
                 // The limited values are stored, not just shown: the size change at the end draws
                 // with a = 5 and b = −10, and its own position 0 has become 1.
                 m.SuwakZmieniony(Suwak::WspKwA, INT_MAX, Ruch);
                 m.SuwakZmieniony(Suwak::WspLinB, INT_MIN, Ruch);
                 m.SuwakZmieniony(Suwak::Skala, 0, Ruch);
             },
             {"napis lblWartoscWspKwA 5", "napis lblPrzepisFunkcjiKwadratowej y = 5x^ + 3x + 4",
              "rysuj imgWykresFunkcjiKwadratowej a=5 b=3 c=4 rozmiar=6",
              "napis lblWartoscWspLinB -10", "napis lblPrzepisFunkcjiLiniowej y = 2x - 10",
              "rysuj imgWykresFunkcjiLiniowej a=2 b=-10 rozmiar=6",
              "rysuj imgWykresFunkcjiLiniowej a=2 b=-10 rozmiar=1",
              "rysuj imgWykresFunkcjiKwadratowej a=5 b=3 c=4 rozmiar=1"}},
            {"close button",
             [](ModelOkna& m) { m.PrzyciskKlikniety(Kontrolka::btnKoniecPracy); },
             {"zamknij"}},
        });
    }

    // Every position of every slider, over the ranges the core gives: the value label (for
    // a coefficient) shows the position's decimal text, then its page's formula label is
    // rewritten, then its page's graph (both graphs for the graph size) is drawn with the
    // sliders as they stand.
    void sweepEverySlider() {
        // One model serves the whole sweep and nothing is reset, so each slider moves while those
        // swept before it stay at the top of their ranges.
        RecordingView view;
        ModelOkna model(view);
        for (Suwak s : WszystkieSuwaki) {
            // Empty for the graph size, which belongs to no single function; its range and its
            // expected calls are therefore chosen separately.
            const std::optional<RodzajFunkcji> rodzaj = RodzajSuwaka(s);
            const ZakresSuwaka zakres =
                rodzaj ? ZakresWspolczynnika(*rodzaj, IndeksWspolczynnika(s)) : ZakresRozmiaru();
            // An empty range would let the loop below pass without checking a single position.
            QVERIFY(zakres.min < zakres.max);
            for (int p = zakres.min; p <= zakres.max; ++p) {
                view.Take();
                // Even positions are reported as Ruch and odd ones as Koniec, so both kinds of
                // report are covered. This holds below zero too: −3 % 2 is −1, not 0, which gives
                // Koniec.
                model.SuwakZmieniony(s, p, p % 2 == 0 ? Ruch : Koniec);
                QCOMPARE(model.Pozycja(s), p);
                const QStringList got = view.Take();
                // The expected drawing is built from the model's own state after the change, so by
                // itself it proves only that drawing and state agree. That the state holds p is
                // checked separately, by the size at the end of the text or by the coefficient
                // below.
                const QString lin = "rysuj imgWykresFunkcjiLiniowej " +
                                    RecordingView::Stan(model.Stan(RodzajFunkcji::Liniowa));
                const QString kw = "rysuj imgWykresFunkcjiKwadratowej " +
                                   RecordingView::Stan(model.Stan(RodzajFunkcji::Kwadratowa));
                if (!rodzaj) {
                    QCOMPARE(got, (QStringList{lin, kw}));
                    QVERIFY(lin.endsWith(QStringLiteral(" rozmiar=%1").arg(p)));
                    continue;
                }
                const bool liniowa = *rodzaj == RodzajFunkcji::Liniowa;
                // Must come before the indexed checks: a failed QCOMPARE leaves the test, so
                // got[0] to got[2] are read only when they exist.
                QCOMPARE(got.size(), 3);
                // The value label's name comes from the slider's by swapping the prefix:
                // tbrRegulacjaWspLinA gives lblWartoscWspLinA.
                QCOMPARE(got[0], "napis " +
                                     RecordingView::Name(KontrolkaSuwaka(s))
                                         .replace(QStringLiteral("tbrRegulacja"),
                                                  QStringLiteral("lblWartosc")) +
                                     " " + QString::number(p));
                // Only the start of the formula is compared here; whole formula texts are spelled
                // out in the tables.
                QVERIFY2(got[1].startsWith(liniowa ? "napis lblPrzepisFunkcjiLiniowej y = "
                                                   : "napis lblPrzepisFunkcjiKwadratowej y = "),
                         qPrintable(got[1]));
                QCOMPARE(got[2], liniowa ? lin : kw);
                const StanWykresu stan = model.Stan(*rodzaj);
                const int wspolczynnik[] = {stan.a, stan.b, stan.c};
                QCOMPARE(wspolczynnik[IndeksWspolczynnika(s)], p);
            }
        }
    }

    void pagesAndFocus() {
        RunAll({
            {"about page hides the graph-size box, a function page shows it",
             [](ModelOkna& m) {
                 m.StronaWybrana(Strona::StronaAutora);
                 m.StronaWybrana(Strona::FunkcjaKwadratowa);
             },
             {"widocznosc gbxSkalaWykresu 0", "widocznosc gbxSkalaWykresu 1"}},
            {"the page shown chosen again: the box as the page wants it, the focus stays",
             [](ModelOkna& m) {
                 m.FokusNa(Kontrolka::tbrRegulacjaWspLinB);
                 m.StronaWybrana(Strona::FunkcjaLiniowa);
             },
             {"widocznosc gbxSkalaWykresu 1"}},
            {"assignments from code run no handler and tell nothing",
             [](ModelOkna& m) {
                 // No call follows, but the position is stored: the formula copied at the end is
                 // "y = -x + 3".
                 m.PozycjaUstawiona(Suwak::WspLinA, -1);
                 m.StronaUstawiona(Strona::StronaAutora);
                 // This slider has not moved since the start, so settling it has nothing to speak.
                 m.SuwakOsiadl(Suwak::WspLinB);
                 m.KlawiszWcisniety(Klawisz::CtrlC); // the about page: no graph
                 m.StronaUstawiona(Strona::FunkcjaLiniowa);
                 m.KlawiszWcisniety(Klawisz::CtrlC);
             },
             {"kopiuj imgWykresFunkcjiLiniowej y = -x + 3"}},
            {"no graph redrawn, no label rewritten on a page change",
             [](ModelOkna& m) {
                 m.StronaWybrana(Strona::FunkcjaKwadratowa);
                 m.StronaWybrana(Strona::FunkcjaLiniowa);
             },
             {"widocznosc gbxSkalaWykresu 1", "widocznosc gbxSkalaWykresu 1"}},
            {"focus on the page left: the new page's first tab stop, the about page's panel",
             [](ModelOkna& m) {
                 // Focus is reported once, yet both page changes move it, so the model must
                 // remember the focus it set itself on tbrRegulacjaWspKwA. The box's visibility is
                 // set before the focus moves.
                 m.FokusNa(Kontrolka::tbrRegulacjaWspLinB);
                 m.StronaWybrana(Strona::FunkcjaKwadratowa);
                 m.StronaWybrana(Strona::StronaAutora);
             },
             {"widocznosc gbxSkalaWykresu 1", "fokus tbrRegulacjaWspKwA",
              "widocznosc gbxSkalaWykresu 0", "fokus pnlZelwo"}},
            {"focus outside the pages stays",
             [](ModelOkna& m) {
                 m.FokusNa(Kontrolka::btnKoniecPracy);
                 m.StronaWybrana(Strona::FunkcjaKwadratowa);
                 m.FokusNa(Kontrolka::pctOrvanta);
                 m.StronaWybrana(Strona::FunkcjaLiniowa);
             },
             {"widocznosc gbxSkalaWykresu 1", "widocznosc gbxSkalaWykresu 1"}},
            {"F4 goes round the pages, Shift+F4 back; from a slider the focus follows",
             [](ModelOkna& m) {
                 // Reaching the about page by key puts the focus on the tab strip, not on pnlZelwo
                 // as choosing the page does. From there the last two keys change the page without
                 // a "fokus" call.
                 m.FokusNa(Kontrolka::tbrRegulacjaWspLinA);
                 m.KlawiszWcisniety(Klawisz::F4);
                 m.KlawiszWcisniety(Klawisz::F4);
                 m.KlawiszWcisniety(Klawisz::F4);
                 m.KlawiszWcisniety(Klawisz::ShiftF4);
             },
             {"strona FunkcjaKwadratowa", "widocznosc gbxSkalaWykresu 1",
              "fokus tbrRegulacjaWspKwA", "strona StronaAutora", "widocznosc gbxSkalaWykresu 0",
              "fokus pctOrvanta", "strona FunkcjaLiniowa", "widocznosc gbxSkalaWykresu 1",
              "strona StronaAutora", "widocznosc gbxSkalaWykresu 0"}},
            {"F4 on the tab strip keeps the focus there",
             [](ModelOkna& m) {
                 m.FokusNa(Kontrolka::pctOrvanta);
                 m.KlawiszWcisniety(Klawisz::ShiftF4);
             },
             {"strona StronaAutora", "widocznosc gbxSkalaWykresu 0"}},
        });
    }

    // A front end whose page control reports the page the key chose, as a tab click would:
    // the page's handler still runs once.
    void pageKeyReportedBack() {
        struct ReportingView : RecordingView {
            ModelOkna* model = nullptr;
            void PokazStrone(Strona s) override {
                // Recorded before the model is called back, so "strona" stands ahead of whatever
                // the nested StronaWybrana causes. That call arrives while the model is still
                // inside its own key handling.
                RecordingView::PokazStrone(s);
                model->StronaWybrana(s);
            }
        } view;
        ModelOkna model(view);
        // The view has to exist before the model that refers to it, so the way back is set here,
        // before the first F4 can use it.
        view.model = &model;
        model.FokusNa(Kontrolka::tbrRegulacjaWspLinA);
        // Gives the first page change a sound to stop. One "cisza" is expected in all, since
        // nothing plays any more at the second F4.
        model.KlawiszWcisniety(Klawisz::D);
        model.KlawiszWcisniety(Klawisz::F4);
        model.KlawiszWcisniety(Klawisz::F4);
        QCOMPARE(view.Take(),
                 (QStringList{"graj liniowa a=2 b=3 rozmiar=6", "strona FunkcjaKwadratowa", "cisza",
                              "widocznosc gbxSkalaWykresu 1", "fokus tbrRegulacjaWspKwA",
                              "strona StronaAutora", "widocznosc gbxSkalaWykresu 0",
                              "fokus pctOrvanta"}));
        QCOMPARE(model.StronaPokazana(), Strona::StronaAutora);
    }

    void settledChangesSpeak() {
        RunAll({
            {"a settled change speaks the formula after the value",
             [](ModelOkna& m) {
                 // The change itself only updates the label and the graph, even with Koniec; the
                 // speech comes from SuwakOsiadl. The label writes "-2x^" where the spoken text
                 // has words for the sign and the square.
                 m.SuwakZmieniony(Suwak::WspKwA, -2, Koniec);
                 m.SuwakOsiadl(Suwak::WspKwA);
             },
             {"napis lblWartoscWspKwA -2", "napis lblPrzepisFunkcjiKwadratowej y = -2x^ + 3x + 4",
              "rysuj imgWykresFunkcjiKwadratowej a=-2 b=3 c=4 rozmiar=6",
              "oglos tbrRegulacjaWspKwA po-wartosci [minus 2] "
              "y równa się minus 2 x kwadrat plus 3 x plus 4"}},
            {"an action that moved nothing, or a second settle, says nothing",
             [](ModelOkna& m) {
                 m.SuwakOsiadl(Suwak::WspLinA);
                 m.SuwakZmieniony(Suwak::WspLinA, 3, Ruch);
                 m.SuwakOsiadl(Suwak::WspLinA);
                 m.SuwakOsiadl(Suwak::WspLinA);
                 // Moves away and back to 3, the value last spoken. The settle that follows stays
                 // silent, so it must compare positions and not merely note that the slider moved.
                 m.SuwakZmieniony(Suwak::WspLinA, 2, Ruch);
                 m.SuwakZmieniony(Suwak::WspLinA, 3, Ruch);
                 m.SuwakOsiadl(Suwak::WspLinA);
             },
             {"napis lblWartoscWspLinA 3", "napis lblPrzepisFunkcjiLiniowej y = 3x + 3",
              "rysuj imgWykresFunkcjiLiniowej a=3 b=3 rozmiar=6",
              "oglos tbrRegulacjaWspLinA po-wartosci [3] y równa się 3 x plus 3",
              "napis lblWartoscWspLinA 2", "napis lblPrzepisFunkcjiLiniowej y = 2x + 3",
              "rysuj imgWykresFunkcjiLiniowej a=2 b=3 rozmiar=6", "napis lblWartoscWspLinA 3",
              "napis lblPrzepisFunkcjiLiniowej y = 3x + 3",
              "rysuj imgWykresFunkcjiLiniowej a=3 b=3 rozmiar=6"}},
            {"the graph size speaks the axes' range",
             [](ModelOkna& m) {
                 // Size 7 is spoken as a range from −8 to 8, so the text cannot be made by putting
                 // the slider's position into the sentence.
                 m.SuwakZmieniony(Suwak::Skala, 7, Koniec);
                 m.SuwakOsiadl(Suwak::Skala);
             },
             {"rysuj imgWykresFunkcjiLiniowej a=2 b=3 rozmiar=7",
              "rysuj imgWykresFunkcjiKwadratowej a=2 b=3 c=4 rozmiar=7",
              "oglos tbrRegulacjaSkaliWykresu po-wartosci [7] "
              "Widoczny zakres osi od minus 8 do 8."}},
        });
    }
};

QTEST_GUILESS_MAIN(TestFormModel)
#include "test_form_model.moc"
