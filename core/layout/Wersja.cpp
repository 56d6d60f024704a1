#include "layout/Wersja.h"

#if !defined(ORVANTA_VERSION) || !defined(ORVANTA_VERSION_SHORT)
#error "the build defines ORVANTA_VERSION and ORVANTA_VERSION_SHORT (the project's version)"
#endif

namespace orvanta {

const char* WersjaProgramu() {
    return ORVANTA_VERSION;
}

const char* NapisWersji() {
    return "Wersja " ORVANTA_VERSION_SHORT;
}

} // namespace orvanta
