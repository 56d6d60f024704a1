#include "DestroyWatch.h"

#include <QCoreApplication>
#include <QWidget>
#if defined(ORVANTA_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace orvanta {

TDestroyWatch::TDestroyWatch(const QWidget* window) : window_(window) {
    QCoreApplication::instance()->installNativeEventFilter(this);
}

TDestroyWatch::~TDestroyWatch() {
    QCoreApplication::instance()->removeNativeEventFilter(this);
}

bool TDestroyWatch::nativeEventFilter(const QByteArray& eventType, void* message, qintptr*) {
#if defined(ORVANTA_HAVE_XCB)
    if (eventType != "xcb_generic_event_t") {
        return false;
    }
    const auto* event = static_cast<const xcb_generic_event_t*>(message);
    if ((event->response_type & 0x7F) != XCB_DESTROY_NOTIFY) {
        return false;
    }
    // The toolkit selects structure notifications on its windows, so the window's own
    // destruction is reported to it. The id is compared with the widget's current native
    // window: one the toolkit itself replaced (when window flags change) is not ours.
    const auto* destroyed = reinterpret_cast<const xcb_destroy_notify_event_t*>(event);
    if (window_->testAttribute(Qt::WA_WState_Created) &&
        destroyed->window == static_cast<xcb_window_t>(window_->internalWinId())) {
        QCoreApplication::exit(0);
    }
#else
    Q_UNUSED(eventType);
    Q_UNUSED(message);
#endif
    return false;
}

} // namespace orvanta
