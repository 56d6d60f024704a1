#pragma once
// The window's handlers, each bound to its control in the layout (layout/UkladOkna.h).

#include <span>

#include "Layout.h"

namespace orvanta {

std::span<const THandlerBinding> ObslugaOkna();

} // namespace orvanta
