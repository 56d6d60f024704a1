#pragma once
// A fixed-size window on Wayland. There the toolkit draws the window's title bar itself,
// and that title bar always has a maximise button: a click on it asks the compositor for
// the maximised state, and a compositor that grants it requires the window to take the
// whole work area on its next frame. A window that keeps its size then violates the
// protocol and loses its connection (the program ends).
//
// KeepFixedSizeOnWayland withdraws every such request in the same message batch that
// carries it, so the compositor sees the window leave the maximised state before it has
// entered it and never asks for the large size; the window's own state goes back to
// normal at once. Elsewhere (X11, offscreen) it does nothing: there the window manager
// reads the window's fixed size and offers no maximise at all.

class QWindow;

namespace orvanta {

// Installs the guard on a created top-level window; installing it again does nothing.
void KeepFixedSizeOnWayland(QWindow* window);

} // namespace orvanta
