#pragma once
// The key that plays the audio trace of the graph shown, and stops it when pressed again:
// D (dźwięk), alone, anywhere in the window on a function page. Letters are free there:
// the sliders take the arrows, Page Up/Down, Home and End, the page control Ctrl+Tab, and
// no caption has a mnemonic. Its name and texts are the core's (texts/TekstyDzwieku.h),
// which every front end shares.

#include <Qt>

#include "texts/TekstyDzwieku.h"

namespace orvanta {

inline constexpr Qt::Key KlawiszDzwieku = Qt::Key_D;

} // namespace orvanta
