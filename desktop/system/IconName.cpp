/*
 * Hands a window's icon name to Qt, then in builds with XCB also writes it over Qt's own X
 * connection. That second write is skipped silently when a precondition fails, and nothing is
 * remembered for a later retry.
 */
#include "IconName.h"

#include <QGuiApplication>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <cstdlib>
#if defined(ORVANTA_HAVE_XCB)
#include <QtGui/qguiapplication_platform.h>
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#endif

namespace orvanta {
namespace {

#if defined(ORVANTA_HAVE_XCB)
// WM_ICON_NAME holds text of type STRING (Latin-1); a name outside Latin-1 is written as
// UTF8_STRING, which current window managers read too.
void WriteWmIconName(const QWidget* window, const QString& name) {
    // Checked before winId() below, which would otherwise create the native window as a side
    // effect.
    if (QGuiApplication::platformName() != QLatin1String("xcb") ||
        !window->testAttribute(Qt::WA_WState_Created)) {
        return;
    }
    auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    xcb_connection_t* c = x11 != nullptr ? x11->connection() : nullptr;
    if (c == nullptr) {
        return;
    }
    xcb_atom_t type = XCB_ATOM_STRING;
    QByteArray bytes = name.toLatin1();
    // toLatin1 replaces what it cannot encode, so the round trip differs: "ł" comes back as "?".
    if (QString::fromLatin1(bytes) != name) {
        static const char utf8[] = "UTF8_STRING";
        // The length is 11, without the terminating zero.
        xcb_intern_atom_reply_t* atom =
            xcb_intern_atom_reply(c, xcb_intern_atom(c, 0, sizeof(utf8) - 1, utf8), nullptr);
        if (atom == nullptr) {
            return;
        }
        type = atom->atom;
        // The caller owns an xcb reply, allocated with malloc.
        std::free(atom);
        bytes = name.toUtf8();
    }
    xcb_change_property(c, XCB_PROP_MODE_REPLACE, static_cast<xcb_window_t>(window->winId()),
                        XCB_ATOM_WM_ICON_NAME, type, 8, static_cast<std::uint32_t>(bytes.size()),
                        bytes.constData());
    // Requests wait in xcb's output buffer until flushed.
    xcb_flush(c);
}
#endif

} // namespace

void SetIconName(QWidget* window, const QString& name) {
    window->setWindowIconText(name);
#if defined(ORVANTA_HAVE_XCB)
    WriteWmIconName(window, name);
#endif
}

} // namespace orvanta
