#pragma once
// Whole-number screen scaling. The desktop's scale factor (Xft.dpi on X11, the output
// scale on Wayland) is rounded to a whole number N (1.25 → 1, 1.5 → 2, 1.75 → 2, 3 → 3),
// and so is a factor given in QT_SCALE_FACTOR: every pixel of a graph bitmap then
// becomes an exact square of N × N screen pixels, where a fractional factor would
// stretch its one-pixel lines unevenly. From N = 2 on the window is N times its layout at
// scale 1: the rounding's remainder does not shrink or grow it. Where the factor rounds
// to 1 the toolkit reports the desktop's density as it is, and the layout follows the
// font's measured height there as on any display of another density.

#include <QByteArray>
#include <optional>

namespace orvanta {

// Sets the toolkit's scaling up as above; effective only before the application object
// is created.
void UseWholeNumberScale();

// The whole-number form of a QT_SCALE_FACTOR value (halves rounded up, at least 1);
// nullopt when the value is already whole or is not a positive number (the toolkit
// ignores such a value itself).
std::optional<QByteArray> WholeScaleFactor(const QByteArray& value);

} // namespace orvanta
