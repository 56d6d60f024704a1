#include "Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QMargins>
#include <cstdint>
#include <cstdlib>
#include <optional>
#if defined(ORVANTA_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#endif
#include <QScreen>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>

#include "ComponentHooks.h"

namespace orvanta {
namespace {

#if defined(ORVANTA_HAVE_XCB)
// The frame extents the window manager publishes on an X11 window (_NET_FRAME_EXTENTS:
// left, right, top, bottom, in pixels); nullopt while it has published none. Read anew
// each time: the toolkit caches the frame margins it first saw, which can be those of a
// frame still being built.
std::optional<QMargins> FrameExtents(const QWidget* w) {
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        !w->testAttribute(Qt::WA_WState_Created)) {
        return std::nullopt;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr) {
        return std::nullopt;
    }
    // The atom is the same for the whole connection: asked for once.
    static const xcb_atom_t extents = [c] {
        static const char name[] = "_NET_FRAME_EXTENTS";
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(name) - 1, name), nullptr);
        const xcb_atom_t value = atom != nullptr ? atom->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(atom);
        return value;
    }();
    if (extents == XCB_ATOM_NONE) {
        return std::nullopt;
    }
    xcb_get_property_reply_t* reply =
        xcb_get_property_reply(c,
                               xcb_get_property(c, 0, static_cast<xcb_window_t>(w->winId()),
                                                extents, XCB_ATOM_CARDINAL, 0, 4),
                               nullptr);
    std::optional<QMargins> result;
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        const auto* v = static_cast<const std::uint32_t*>(xcb_get_property_value(reply));
        result = QMargins(static_cast<int>(v[0]), static_cast<int>(v[2]), static_cast<int>(v[1]),
                          static_cast<int>(v[3]));
    }
    std::free(reply);
    return result;
}
#endif

// Whether the window manager has told the frame around the window. Without a window
// manager on X11 it never does; other platforms know the frame the toolkit reports.
bool FrameKnown(const QWidget* w) {
#if defined(ORVANTA_HAVE_XCB)
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        return FrameExtents(w).has_value();
    }
#endif
    (void)w;
    return true;
}

// The window manager's frame around the client area, as far as it is known.
QMargins FrameMargins(const QWidget* w) {
#if defined(ORVANTA_HAVE_XCB)
    if (const std::optional<QMargins> m = FrameExtents(w)) {
        return *m;
    }
#endif
    const QRect frame = w->frameGeometry();
    const QRect client = w->geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// On Wayland a client cannot place its window: the compositor does, and the window takes
// the place it is given.
bool CompositorPlacesWindows() {
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

} // namespace

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window), TControl(this) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ShowHint = false;
    ParentShowHint = false;
    // Alt+F4 closes the window also where no window manager offers it.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(altF4, &QShortcut::activated, this, &QWidget::close);
}

void TForm::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TForm::Show() {
    show();
}

QPoint TForm::CentredPosition(const QRect& screen, const QSize& outer) {
    auto half = [](int free) { return free >= 0 ? free / 2 : 0; };
    return {screen.left() + half(screen.width() - outer.width()),
            screen.top() + half(screen.height() - outer.height())};
}

void TForm::Centre() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (s == nullptr) {
        return;
    }
    // The client area is placed itself, at the frame's place plus the frame's left and top
    // edges: a frame position would be turned into a client position by the toolkit with
    // the frame margins it cached, which may be those of a frame still being built.
    centredFor_ = FrameMargins(this);
    const QPoint frameTopLeft = CentredPosition(s->geometry(), size().grownBy(centredFor_));
    placedAt_ = frameTopLeft + QPoint(centredFor_.left(), centredFor_.top());
    setGeometry(QRect(placedAt_, size()));
}

void TForm::showEvent(QShowEvent* event) {
    Tell(ComponentHooks().FormShown, windowHandle());
    if (!centred_ && CompositorPlacesWindows()) {
        centred_ = true; // nothing to centre, and nothing to follow later
        placedByCompositor_ = true;
    }
    if (!centred_) {
        centred_ = true;
        Centre();
        // The frame's extents can change without any event reaching the window: look
        // again a few times while the window manager settles. After the last look the
        // first placement is over, once the frame is known.
        for (const int ms : {50, 150, 400, 1000}) {
            QTimer::singleShot(ms, this, [this] { CentreForNewFrame(); });
        }
        QTimer::singleShot(2000, this, [this] {
            CentreForNewFrame();
            settleDue_ = true;
            SettleIfDue();
        });
    }
    QWidget::showEvent(event);
}

void TForm::SettleIfDue() {
    if (settleDue_ && FrameKnown(this)) {
        placed_ = true;
    }
}

void TForm::CentreForNewFrame() {
    if (placed_) {
        return; // centred once: a later frame change (a new theme, say) moves nothing
    }
    // Under a window manager the frame is known only after the window is mapped, and
    // while the manager builds it the reported frame can still change (or, for a moment,
    // not even enclose the window). The window is centred again whenever its frame takes
    // other plausible edges; moving it keeps the frame's edges, so a position the user
    // chose is not undone.
    const QMargins m = FrameMargins(this);
    if (m.left() >= 0 && m.top() >= 0 && m.right() >= 0 && m.bottom() >= 0 && m != centredFor_) {
        Centre();
    }
}

bool TForm::event(QEvent* event) {
    const QEvent::Type type = event->type();
    if (centred_ && !placed_ && !placedByCompositor_ &&
        (type == QEvent::Move || type == QEvent::Resize || type == QEvent::WindowActivate)) {
        // A move to another place with the frame unchanged comes from the user (or from
        // the window manager on the user's behalf): the window stays where it was put.
        if (type == QEvent::Move && geometry().topLeft() != placedAt_ &&
            FrameMargins(this) == centredFor_) {
            placed_ = true;
        } else {
            CentreForNewFrame();
            SettleIfDue();
        }
    }
    return QWidget::event(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

} // namespace orvanta
