#pragma once
// The classic light colour scheme the program's colours were chosen for: light grey
// button face (239, 239, 239), black window text, white base. The window's labels draw
// maroon, blue, green and navy text straight onto the button face, so the program uses
// this palette on every desktop, a dark colour scheme included; without it a dark scheme
// would darken the face under those fixed colours and leave them almost unreadable.

#include <QPalette>

namespace orvanta {

// Every role of every colour group set explicitly, so that no desktop palette shows
// through and a change of the desktop's scheme while the program runs changes nothing.
QPalette LightPalette();

} // namespace orvanta
