#pragma once
// Every setting of the quadratic page's coefficient sliders, from the core's ranges: the
// sweep the core tests share, so a widened range widens each of them.

#include <QTest>

#include "graph/StanWykresu.h"

namespace orvanta::test {

// Calls visit(a, b, c) for every setting, a outermost, c innermost; stops after the first
// visit in which a check of the running test failed (as a failed check inside the loops
// would end the test function).
template <class Visit> void ForEachQuadraticSetting(Visit&& visit) {
    const ZakresSuwaka ra = ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 0);
    const ZakresSuwaka rb = ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 1);
    const ZakresSuwaka rc = ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 2);
    for (int a = ra.min; a <= ra.max; ++a) {
        for (int b = rb.min; b <= rb.max; ++b) {
            for (int c = rc.min; c <= rc.max; ++c) {
                visit(a, b, c);
                if (QTest::currentTestFailed()) {
                    return;
                }
            }
        }
    }
}

} // namespace orvanta::test
