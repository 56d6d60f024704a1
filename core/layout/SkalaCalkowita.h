#pragma once
// The whole-number scale of a display: every pixel of a graph bitmap is shown as an exact
// square of N × N screen pixels, N being the display's scale factor rounded to a whole
// number, halves up and never below 1 (1.25 → 1, 1.5 → 2, 1.75 → 2, 2.5 → 3, 3 → 3).
// The Linux desktop rounds its factor (Xft.dpi / 96, a Wayland output's scale,
// QT_SCALE_FACTOR) and the Windows program its density (dpi / 96) by this one rule.

#include <algorithm>
#include <cmath>

namespace orvanta {

inline double SkalaCalkowita(double czynnik) {
    return std::max(1.0, std::round(czynnik));
}

// The whole-number scale of a display of `dpi` pixels per inch (96 is scale 1).
inline int SkalaCalkowitaDpi(int dpi) {
    return static_cast<int>(SkalaCalkowita(dpi / 96.0));
}

} // namespace orvanta
