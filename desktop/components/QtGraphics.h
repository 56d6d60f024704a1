#pragma once
// The colours and fonts of the drawing vocabulary (core/raster/Graphics.h) in the
// toolkit's terms.

#include <QColor>
#include <QFont>

#include "raster/Graphics.h"

namespace orvanta {

// clWindowText is resolved from the application's palette.
QColor ToQColor(TColor c);

// The Qt font for a spec. The requested face is resolved through the substitutions that
// TApplication installs, so every machine draws with the same face.
QFont ToQFont(const TFontSpec& spec);

} // namespace orvanta
