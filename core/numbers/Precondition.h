#pragma once
// Preconditions of the program's routines, stated where the routine begins. They are
// checked in debug builds and in the sanitizer build (ORVANTA_CHECK_PRECONDITIONS; that
// build defines NDEBUG, so assert() would be silent there); release builds compile them
// out. A failed check names the condition and the routine's contract on stderr and
// aborts, before the broken argument can reach undefined behaviour.

#include <cstdio>
#include <cstdlib>

#if defined(ORVANTA_CHECK_PRECONDITIONS) || !defined(NDEBUG)
#define ORVANTA_EXPECTS(condition, contract)                                                       \
    ((condition) ? void(0)                                                                         \
                 : ::orvanta::PreconditionFailed(#condition, contract, __FILE__, __LINE__))
#else
#define ORVANTA_EXPECTS(condition, contract) void(0)
#endif

namespace orvanta {

[[noreturn]] inline void PreconditionFailed(const char* condition, const char* contract,
                                            const char* file, int line) {
    std::fprintf(stderr, "%s:%d: precondition failed: %s (%s)\n", file, line, contract, condition);
    std::fflush(stderr);
    std::abort();
}

} // namespace orvanta
