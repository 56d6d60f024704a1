#include "WaylandFixedSize.h"

#include <QGuiApplication>
#include <QVariant>
#include <QWindow>

#if defined(ORVANTA_HAVE_WAYLAND)
#include <qpa/qplatformnativeinterface.h>

#include "xdg-shell-client-protocol.h"
#endif

namespace orvanta {
namespace {

#if defined(ORVANTA_HAVE_WAYLAND)
constexpr char kGuardInstalled[] = "orvantaKeepsFixedSize";

// The window's xdg_toplevel (the protocol object of a top-level window); null while it
// has none (not shown, or hidden again).
xdg_toplevel* ToplevelOf(QWindow* window) {
    QPlatformNativeInterface* native = QGuiApplication::platformNativeInterface();
    if (native == nullptr || window->handle() == nullptr) {
        return nullptr;
    }
    return static_cast<xdg_toplevel*>(
        native->nativeResourceForWindow(QByteArrayLiteral("xdg_toplevel"), window));
}

void LeaveMaximisedState(QWindow* window) {
    // Queued behind the toolkit's own set_maximized in the same unsent batch: the
    // compositor handles both before it configures the window, and then has nothing new
    // to configure.
    if (xdg_toplevel* toplevel = ToplevelOf(window)) {
        xdg_toplevel_unset_maximized(toplevel);
    }
    // The toolkit's record of the state, which the title bar draws from; the compositor
    // still holds the normal state, so this sends nothing.
    window->setWindowStates(window->windowStates() & ~Qt::WindowMaximized);
}
#endif

} // namespace

void KeepFixedSizeOnWayland(QWindow* window) {
#if defined(ORVANTA_HAVE_WAYLAND)
    if (window == nullptr ||
        !QGuiApplication::platformName().startsWith(QLatin1String("wayland")) ||
        window->property(kGuardInstalled).toBool()) {
        return;
    }
    window->setProperty(kGuardInstalled, true);
    // A full-screen state needs no answer: the compositor only bounds the window's size
    // then, and centres a smaller window itself.
    QObject::connect(window, &QWindow::windowStateChanged, window, [window](Qt::WindowState state) {
        if (state == Qt::WindowMaximized) {
            LeaveMaximisedState(window);
        }
    });
#else
    (void)window;
#endif
}

} // namespace orvanta
