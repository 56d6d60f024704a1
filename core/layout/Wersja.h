#pragma once
// The program's version, as the build's project version gives it (written once, in the
// top-level CMakeLists.txt): the about page's line shows its major and minor numbers.

namespace orvanta {

// "1.0.0": the whole version, as --version, the packages and the file resources give it.
const char* WersjaProgramu();

// "Wersja 1.0": the about page's version line.
const char* NapisWersji();

} // namespace orvanta
