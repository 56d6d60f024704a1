#include "raster/Raster.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace orvanta::raster {
namespace {

__extension__ typedef __int128 Wide; // products of two 33-bit magnitudes

// First k in [lo, hi] for which pred(k) holds, hi + 1 when none; pred must be monotone
// (false … false true … true).
template <class Pred> std::int64_t FirstTrue(std::int64_t lo, std::int64_t hi, Pred pred) {
    std::int64_t count = hi - lo + 1;
    while (count > 0) {
        const std::int64_t half = count / 2;
        if (!pred(lo + half)) {
            lo += half + 1;
            count -= half + 1;
        } else {
            count = half;
        }
    }
    return lo;
}

void Stamp(const Surface& s, std::int64_t x, std::int64_t y, int lo, int hi, std::uint32_t colour) {
    const std::int64_t left = std::max<std::int64_t>(x + lo, 0);
    const std::int64_t right = std::min<std::int64_t>(x + hi, s.width - 1);
    const std::int64_t top = std::max<std::int64_t>(y + lo, 0);
    const std::int64_t bottom = std::min<std::int64_t>(y + hi, s.height - 1);
    for (std::int64_t row = top; row <= bottom; ++row) {
        std::uint32_t* line = s.pixels + row * s.stride;
        for (std::int64_t col = left; col <= right; ++col) {
            line[col] = colour;
        }
    }
}

// Sets `count` pixels from `to` on. When the four bytes of the colour are equal (white,
// black is not), the C library's memset does it; otherwise a plain loop compiled for
// each vector width the processor may have, picked at load time (an ifunc: ELF only, so
// not in a Windows program, which keeps the plain loop).
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__) && !defined(_WIN32)
__attribute__((target_clones("avx512f", "avx2", "default")))
#endif
void Fill32Loop(std::uint32_t* to, std::size_t count, std::uint32_t colour) {
    for (std::size_t i = 0; i < count; ++i) {
        to[i] = colour;
    }
}

void Fill32(std::uint32_t* to, std::size_t count, std::uint32_t colour) {
    const auto byte = static_cast<unsigned char>(colour);
    if (colour == byte * 0x01010101u) {
        std::memset(to, byte, count * sizeof(std::uint32_t));
    } else {
        Fill32Loop(to, count, colour);
    }
}

} // namespace

void Line(const Surface& s, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
          std::uint32_t colour, int penWidth) {
    if (s.pixels == nullptr || s.width <= 0 || s.height <= 0) {
        return;
    }
    const int width = std::clamp(penWidth, 1, std::max(s.width, s.height));
    const int lo = -(width - 1) / 2; // pen square offsets around each pixel
    const int hi = width / 2;

    const std::int64_t dx = std::int64_t{x1} - x0;
    const std::int64_t dy = std::int64_t{y1} - y0;
    const bool xMajor = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major0 = xMajor ? x0 : y0;
    const std::int64_t minor0 = xMajor ? y0 : x0;
    const std::int64_t dMajor = std::llabs(xMajor ? dx : dy);
    const std::int64_t dMinor = std::llabs(xMajor ? dy : dx);
    const int sMajor = (xMajor ? dx : dy) < 0 ? -1 : 1;
    const int sMinor = (xMajor ? dy : dx) < 0 ? -1 : 1;
    if (dMajor == 0) {
        return; // a segment to its own start paints nothing
    }
    const std::int64_t majorLimit = (xMajor ? s.width : s.height) - 1;
    const std::int64_t minorLimit = (xMajor ? s.height : s.width) - 1;

    // Pixel k (0 ≤ k < dMajor) lies at major0 + sMajor·k and at the minor coordinate
    // nearest the ideal line: minor0 + sMinor·⌊(2k·dMinor + dMajor) / (2·dMajor)⌋.
    auto minorAt = [&](std::int64_t k) {
        const Wide num = Wide{2} * k * dMinor + dMajor;
        return minor0 + sMinor * static_cast<std::int64_t>(num / (Wide{2} * dMajor));
    };

    // Steps whose pen square can touch the surface along the major axis.
    std::int64_t kFirst = 0;
    std::int64_t kLast = dMajor - 1;
    const std::int64_t majorLow = -hi;
    const std::int64_t majorHigh = majorLimit - lo;
    if (sMajor > 0) {
        kFirst = std::max(kFirst, majorLow - major0);
        kLast = std::min(kLast, majorHigh - major0);
    } else {
        kFirst = std::max(kFirst, major0 - majorHigh);
        kLast = std::min(kLast, major0 - majorLow);
    }
    if (kFirst > kLast) {
        return;
    }
    // … and along the minor axis, where the coordinate is monotone in k.
    const std::int64_t minorLow = -hi;
    const std::int64_t minorHigh = minorLimit - lo;
    if (sMinor > 0) {
        kFirst = FirstTrue(kFirst, kLast, [&](std::int64_t k) { return minorAt(k) >= minorLow; });
        kLast =
            FirstTrue(kFirst, kLast, [&](std::int64_t k) { return minorAt(k) > minorHigh; }) - 1;
    } else {
        kFirst = FirstTrue(kFirst, kLast, [&](std::int64_t k) { return minorAt(k) <= minorHigh; });
        kLast = FirstTrue(kFirst, kLast, [&](std::int64_t k) { return minorAt(k) < minorLow; }) - 1;
    }

    for (std::int64_t k = kFirst; k <= kLast; ++k) {
        const std::int64_t major = major0 + sMajor * k;
        const std::int64_t minor = minorAt(k);
        if (width == 1) {
            const std::int64_t x = xMajor ? major : minor;
            const std::int64_t y = xMajor ? minor : major;
            s.pixels[y * s.stride + x] = colour;
        } else {
            Stamp(s, xMajor ? major : minor, xMajor ? minor : major, lo, hi, colour);
        }
    }
}

bool operator==(const View& a, const View& b) {
    if (a.width != b.width || a.height != b.height) {
        return false;
    }
    const auto bytes = static_cast<std::size_t>(a.width) * sizeof(std::uint32_t);
    for (int y = 0; y < a.height && bytes > 0; ++y) {
        if (std::memcmp(a.Row(y), b.Row(y), bytes) != 0) {
            return false;
        }
    }
    return true;
}

void FillRect(const Surface& s, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom, std::uint32_t colour) {
    if (s.pixels == nullptr) {
        return;
    }
    // Both edges of each axis are clamped into the surface, so a rectangle wholly beside
    // it or reversed ends up empty instead of reaching past a row's end.
    left = std::clamp<std::int64_t>(left, 0, s.width);
    right = std::clamp<std::int64_t>(right, 0, s.width);
    top = std::clamp<std::int64_t>(top, 0, s.height);
    bottom = std::clamp<std::int64_t>(bottom, 0, s.height);
    if (left >= right || top >= bottom) {
        return;
    }
    const auto columns = static_cast<std::size_t>(right - left);
    if (left == 0 && right == s.stride) {
        // Full-width rows lie back to back: one fill over all of them.
        Fill32(s.pixels + top * s.stride, columns * static_cast<std::size_t>(bottom - top), colour);
        return;
    }
    for (std::int64_t row = top; row < bottom; ++row) {
        Fill32(s.pixels + row * s.stride + left, columns, colour);
    }
}

} // namespace orvanta::raster
