#pragma once
// The icon name of a top-level window: what the taskbar button and the window switcher
// show, as opposed to the caption in the window's title bar.

class QString;
class QWidget;

namespace orvanta {

// Sets the icon name of `window`. The toolkit publishes it as _NET_WM_ICON_NAME; on X11
// it is also written to the older WM_ICON_NAME, which switchers and taskbars without
// extended hints read (they fall back to the caption otherwise). The X11 property is
// written only once the native window exists; call again after it has been created.
void SetIconName(QWidget* window, const QString& name);

} // namespace orvanta
