#pragma once
// The 80-bit extended real (64-bit significand) that all graph arithmetic uses, and the
// rounding of a real to a pixel coordinate.
//
// Where `long double` is that format (x86-64 Linux), it is used directly; elsewhere the
// header-only Boost type with the same significand and exponent range takes its place, so
// the same pixels come out on every platform.

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

// A build whose `long double` is the format may leave the Boost type out
// (ORVANTA_NATIVE_REAL_ONLY): its headers bring the C++ streams, which a static program
// file would otherwise carry.
#if !defined(ORVANTA_NATIVE_REAL_ONLY)
#include <boost/multiprecision/cpp_bin_float.hpp>
#endif

namespace orvanta {

#if !defined(ORVANTA_NATIVE_REAL_ONLY)
using PortableExtended = boost::multiprecision::cpp_bin_float_double_extended;
#endif

#if !defined(ORVANTA_PORTABLE_REAL) && defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
using Extended = long double;
#else
using Extended = PortableExtended;
#endif

static_assert(std::numeric_limits<Extended>::digits == 64,
              "the extended real must have a 64-bit significand");

// Round to the nearest integer, halves to the even neighbour, saturated to the 32-bit
// range. Exact for any real type: v - floor(v) is exact at these magnitudes.
template <class R> std::int32_t Round(const R& v) {
    using std::floor;
    using std::isnan;
    if (isnan(v)) {
        return 0;
    }
    if (v >= R(std::numeric_limits<std::int32_t>::max())) {
        return std::numeric_limits<std::int32_t>::max();
    }
    if (v <= R(std::numeric_limits<std::int32_t>::min())) {
        return std::numeric_limits<std::int32_t>::min();
    }
    if constexpr (std::is_same_v<R, long double>) {
        // The hardware's own conversion, in the default rounding mode (nearest, ties to
        // even), which the program never changes; the general path below changes the x87
        // control word twice per value, which stalls the pipeline.
        return static_cast<std::int32_t>(std::llrint(v));
    }
    const R down = floor(v);
    const R frac = v - down;
    auto n = static_cast<std::int64_t>(down);
    if (frac > R(0.5) || (frac == R(0.5) && (n % 2 != 0))) {
        ++n;
    }
    return static_cast<std::int32_t>(n);
}

} // namespace orvanta
