#include "app/PaintReport.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

#if defined(ORVANTA_HAVE_XCB)
#include <cstdlib>
#include <xcb/xcb.h>
#endif

namespace orvanta {
namespace {

long long NowNs() {
    // steady_clock is CLOCK_MONOTONIC with GCC on Linux: the clock the scripts read.
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

// Waits until the display server has processed every request sent so far (XSync).
void RoundTripToServer() {
#if defined(ORVANTA_HAVE_XCB)
    if (auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>()) {
        xcb_connection_t* c = x11->connection();
        std::free(xcb_get_input_focus_reply(c, xcb_get_input_focus(c), nullptr));
    }
#endif
}

class PaintReporter : public QObject {
public:
    explicit PaintReporter(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            if (keyNs_ == 0) {
                keyNs_ = NowNs();
            }
            return false;
        }
        const bool ours = watched == window_ || watched == window_->windowHandle();
        if (!ours || busy_ || (type != QEvent::UpdateRequest && type != QEvent::Expose)) {
            return false;
        }
        // Let the window paint and flush now, then report: the filter runs before the
        // event is handled, so it handles the event itself.
        busy_ = true;
        watched->event(event);
        busy_ = false;
        RoundTripToServer();
        const QWidget* focus = QApplication::focusWidget();
        const QByteArray focusName = focus != nullptr ? focus->objectName().toUtf8() : "-";
        std::fprintf(stderr, "orvanta-paint %s %lld %lld %s\n",
                     type == QEvent::Expose ? "expose" : "update", NowNs(), keyNs_,
                     focusName.isEmpty() ? "?" : focusName.constData());
        std::fflush(stderr);
        keyNs_ = 0;
        return true;
    }

private:
    QWidget* window_;
    bool busy_ = false;
    long long keyNs_ = 0;
};

} // namespace

void InstallPaintReportIfRequested(QWidget* mainWindow) {
    if (mainWindow == nullptr || qEnvironmentVariableIsEmpty("ORVANTA_REPORT_PAINT")) {
        return;
    }
    QCoreApplication::instance()->installEventFilter(new PaintReporter(mainWindow));
}

} // namespace orvanta
