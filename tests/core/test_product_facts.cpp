// The product's facts as the window shows them, each stated once here: every slider's range,
// start position and the captions beneath it, the hints' timing, the keys' steps, and how
// far the curves reach outside the image over every setting. Every other test sweeps the
// ranges and tables it reads from the core, so a changed fact moves this test alone.

#include <QStringList>
#include <QTest>
#include <algorithm>

#include "ReferenceGraph.h"
#include "graph/StanWykresu.h"
#include "graph/Suwak.h"
#include "layout/Podpowiedzi.h"
#include "layout/UkladOkna.h"

using namespace orvanta;

namespace {

struct Slider {
    const char* name;
    RodzajFunkcji kind;
    int coefficient; // 0 = a, 1 = b, 2 = c; -1: the graph size
    int min, max, start;
    const char* captions; // beneath the slider, left to right
};

// The window's sliders as described.
constexpr Slider kSliders[] = {
    {"tbrRegulacjaWspLinA", RodzajFunkcji::Liniowa, 0, -10, 10, 2, "-10 -5 0 5 10"},
    {"tbrRegulacjaWspLinB", RodzajFunkcji::Liniowa, 1, -10, 10, 3, "-10 -5 0 5 10"},
    {"tbrRegulacjaWspKwA", RodzajFunkcji::Kwadratowa, 0, -5, 5, 2, "-5 0 5"},
    {"tbrRegulacjaWspKwB", RodzajFunkcji::Kwadratowa, 1, -10, 10, 3, "-10 -5 0 5 10"},
    {"tbrRegulacjaWspKwC", RodzajFunkcji::Kwadratowa, 2, -10, 10, 4, "-10 -5 0 5 10"},
    {"tbrRegulacjaSkaliWykresu", RodzajFunkcji::Liniowa, -1, 1, 10, 6, "Mała Średnia Duża"},
};

} // namespace

class TestProductFacts : public QObject {
    Q_OBJECT
private slots:
    void sliders_data() {
        QTest::addColumn<int>("row");
        for (int i = 0; i < int(std::size(kSliders)); ++i) {
            QTest::addRow("%s", kSliders[i].name) << i;
        }
    }
    void sliders() {
        QFETCH(int, row);
        const Slider& s = kSliders[row];
        const ZakresSuwaka range =
            s.coefficient < 0 ? ZakresRozmiaru() : ZakresWspolczynnika(s.kind, s.coefficient);
        QCOMPARE(range.min, s.min);
        QCOMPARE(range.max, s.max);
        const StanWykresu start = StanPoczatkowy(s.kind);
        const int starts[] = {start.a, start.b, start.c};
        QCOMPARE(s.coefficient < 0 ? start.rozmiar : starts[s.coefficient], s.start);

        // The layout's row and the captions beneath it.
        const TLayoutRow* w = WierszUkladu(s.name);
        QVERIFY(w != nullptr);
        QCOMPARE(w->Min, std::optional<int>(s.min));
        QCOMPARE(w->Max, std::optional<int>(s.max));
        QCOMPARE(w->Position, std::optional<int>(s.start));
        QStringList captions;
        for (const TLayoutRow* c : PodzialkaSuwaka(s.name)) {
            captions << QString::fromUtf8(c->Caption);
        }
        QCOMPARE(captions.join(' '), QString::fromUtf8(s.captions));
    }

    void timings() {
        QCOMPARE(PauzaPodpowiedziMs, 500);
        QCOMPARE(KrotkaPauzaPodpowiedziMs, 50);
        QCOMPARE(CzasPodpowiedziMs, 2500);
        QCOMPARE(KrokKlawisza, 1);
        QCOMPARE(KrokStrony, 2);
        QCOMPARE(OpoznieniePowtarzaniaMs, 500);
        QCOMPARE(OdstepPowtarzaniaMs, 100);
    }

    // Over every described setting of the quadratic page and every size, the parabola's
    // points handed to the canvas reach from row −22602 to row 23035 (the reference's
    // points, computed without the program's routines).
    void parabolaReach() {
        const Slider& a = kSliders[2];
        const Slider& b = kSliders[3];
        const Slider& c = kSliders[4];
        int top = 0;
        int bottom = 0;
        for (int p = test::kFirstSize; p <= test::kLastSize; ++p) {
            for (int ia = a.min; ia <= a.max; ++ia) {
                for (int ib = b.min; ib <= b.max; ++ib) {
                    for (int ic = c.min; ic <= c.max; ++ic) {
                        for (const Punkt& q : test::ReferenceParabola(p, ia, ib, ic)) {
                            top = std::min(top, q.y);
                            bottom = std::max(bottom, q.y);
                        }
                    }
                }
            }
        }
        QCOMPARE(top, -22602);
        QCOMPARE(bottom, 23035);
    }
};

QTEST_GUILESS_MAIN(TestProductFacts)
#include "test_product_facts.moc"
