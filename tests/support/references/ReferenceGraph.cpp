#include "ReferenceGraph.h"

#include <boost/multiprecision/cpp_bin_float.hpp>
#include <cmath>

namespace orvanta::test {
namespace {

// The 80-bit format's significand: long double where it is that format, else Boost's type
// of the same precision.
#if defined(__LDBL_MANT_DIG__) && __LDBL_MANT_DIG__ == 64
using Real = long double;
#else
using Real = boost::multiprecision::cpp_bin_float_double_extended;
#endif

// Nearest integer, halves to even; the fraction v − ⌊v⌋ is exact at pixel magnitudes.
template <class Real> std::int32_t NearestEven(const Real& v) {
    using std::floor;
    const Real below = floor(v);
    const Real fraction = v - below;
    const auto n = static_cast<std::int64_t>(below);
    if (fraction < Real(0.5)) {
        return static_cast<std::int32_t>(n);
    }
    if (fraction > Real(0.5)) {
        return static_cast<std::int32_t>(n + 1);
    }
    return static_cast<std::int32_t>(n % 2 == 0 ? n : n + 1);
}

} // namespace

std::int64_t RoundHalfEven(const Exact& v) {
    // rational keeps a positive denominator: floor division, then the remainder decides.
    const std::int64_t num = v.numerator();
    const std::int64_t den = v.denominator();
    std::int64_t q = num / den;
    std::int64_t r = num % den;
    if (r < 0) {
        q -= 1;
        r += den;
    }
    if (2 * r > den || (2 * r == den && q % 2 != 0)) {
        ++q;
    }
    return q;
}

Exact ExactFrame::Column(const Exact& x) const {
    return left + (x + range) * (right - left) / (2 * range);
}

Exact ExactFrame::Row(const Exact& y) const {
    return bottom - (y + range) * (bottom - top) / (2 * range);
}

ExactFrame MakeExactFrame(int p, int width, int height) {
    ExactFrame f;
    f.range = kAxisRange.at(static_cast<std::size_t>(p));
    f.left = 10;
    f.right = width - 10;
    f.top = 10;
    f.bottom = height - 10;
    return f;
}

std::array<Punkt, 2> ReferenceLineEnds(int p, int a, int b, int width, int height) {
    const ExactFrame f = MakeExactFrame(p, width, height);
    auto end = [&](const Exact& column, std::int64_t x) {
        const std::int64_t y = std::int64_t{a} * x + b;
        return Punkt{static_cast<std::int32_t>(RoundHalfEven(column)),
                     static_cast<std::int32_t>(RoundHalfEven(f.Row(y)))};
    };
    return {end(f.left, -f.range), end(f.right, f.range)};
}

namespace {

// The parabola's points, each operation rounded in the real type `Real`.
template <class Real> PunktyParaboli Parabola(int p, int a, int b, int c, int width, int height) {
    const Real xMax = kAxisRange.at(static_cast<std::size_t>(p));
    const Real xMin = -xMax;
    const Real left = 10;
    const Real top = 10;
    const Real right = width - 10;
    const Real bottom = height - 10;
    // Each line is one rounded operation of the described order.
    auto value = [&](const Real& x) {
        const Real ax = Real(a) * x;
        const Real axx = ax * x;
        const Real bx = Real(b) * x;
        return (axx + bx) + Real(c);
    };
    auto column = [&](const Real& x) {
        const Real product = (x - xMax) * (right - left);
        return product / (xMax - xMin) + right;
    };
    auto row = [&](const Real& y) {
        const Real product = (y - xMax) * (top - bottom);
        return product / (xMax - xMin) + top;
    };
    const Real hundredth = Real(1) / Real(100); // the real nearest to 0.01
    const Real step = (xMax - xMin) * hundredth;

    PunktyParaboli points;
    points[0] = Punkt{NearestEven(left), NearestEven(row(value(xMin)))};
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Real x = step * Real(static_cast<int>(i)) + xMin;
        points[i] = Punkt{NearestEven(column(x)), NearestEven(row(value(x)))};
    }
    return points;
}

} // namespace

PunktyParaboli ReferenceParabola(int p, int a, int b, int c, int width, int height) {
    return Parabola<Real>(p, a, b, c, width, height);
}

PunktyParaboli ReferenceParabolaInDouble(int p, int a, int b, int c, int width, int height) {
    return Parabola<double>(p, a, b, c, width, height);
}

} // namespace orvanta::test
