#pragma once
// Ends the application when another client destroys the main window's native window
// (e.g. `xdotool windowclose`, or a tool killing stray windows). The toolkit does not
// react to that: it keeps a widget it believes visible and the process idles for ever
// with nothing on the screen. The watch ends the message loop with exit code 0, as a
// close of the window would.
//
// Only X11 has this case: Wayland surfaces belong to their client alone.

#include <QAbstractNativeEventFilter>

class QWidget;

namespace orvanta {

class TDestroyWatch : public QAbstractNativeEventFilter {
public:
    // Watches `window` (a top-level widget) from now until the watch is destroyed.
    explicit TDestroyWatch(const QWidget* window);
    ~TDestroyWatch() override;
    TDestroyWatch(const TDestroyWatch&) = delete;
    TDestroyWatch& operator=(const TDestroyWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    const QWidget* window_;
};

} // namespace orvanta
