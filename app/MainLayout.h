#pragma once
// The window's layout: every control in creation order, with its place, size, caption,
// font, slider range and position, hint and handler.

#include <span>

#include "platform/Layout.h"

namespace orvanta {

// The window font: 11-pixel regular "MS Sans Serif".
TFontSpec CzcionkaOkna();

std::span<const TLayoutRow> UkladOkna();

} // namespace orvanta
