// Prints the desktop's digest of every curve point ("<16 hex digits> <count>"), computed
// with the desktop's extended real, for comparison with the browser module's.

#include <cstdio>

#include "graph/StanWykresu.h"
#include "module/SumaPunktow.h"

int main() {
    const orvanta::SumaPunktow suma = orvanta::PoliczSumePunktow<orvanta::Extended>(
        orvanta::SzerokoscWykresu, orvanta::WysokoscWykresu);
    std::printf("%016llx %llu\n", static_cast<unsigned long long>(suma.skrot),
                static_cast<unsigned long long>(suma.liczba));
    return 0;
}
