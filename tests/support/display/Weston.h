#pragma once
// A real Wayland compositor for the end-to-end tests: weston (Debian's weston 10) nested
// in an XServer with its X11 backend and the pixman renderer, its output one X window at
// the X screen's top-left corner. Input reaches it as X input (xdotool), pictures are
// taken from the X screen. The desktop shell runs with a flat background, no panel and
// no animations, so a screenshot shows each window exactly as its client drew it.
//
// Coordinates: "output" is the compositor's output, which equals the X screen's
// coordinates from (0, 0) to the output size.

#include <QColor>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QSize>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>

#include "XServer.h"

namespace orvanta::test {

class Weston {
public:
    // The flat background colour of the desktop (no client draws it).
    static constexpr QRgb kBackground = 0xff204080;

    explicit Weston(const XServer& server) : server_(server) {}
    Weston(const Weston&) = delete;
    Weston& operator=(const Weston&) = delete;
    ~Weston();

    // Starts weston with the given shell ("desktop-shell.so", "kiosk-shell.so") on an
    // output of `output` pixels; empty on success, else the reason.
    QString Start(const QString& shell, QSize output = QSize(1024, 768));
    void Stop();
    bool Running() const;

    // For a Wayland client of this compositor: WAYLAND_DISPLAY and XDG_RUNTIME_DIR set,
    // DISPLAY and QT_QPA_PLATFORM removed (the toolkit must find Wayland by itself).
    QProcessEnvironment ClientEnvironment() const;

    // The compositor's output as on the screen; a null image when the capture failed.
    QImage GrabOutput() const;
    QSize OutputSize() const { return output_; }
    // The compositor's log, for failure messages.
    QString Log() const;

    // Input through the X server: keys (xdotool names) and left clicks at output points;
    // after a click the pointer goes back to the output's bottom-right corner.
    bool Keys(const QStringList& keys) const;
    bool Click(QPoint output) const;
    // Press at `from`, move in even steps to `to`, release there.
    bool Drag(QPoint from, QPoint to) const;
    bool ParkPointer() const;

private:
    const XServer& server_;
    std::unique_ptr<QProcess> weston_;
    std::unique_ptr<QTemporaryDir> runtimeDir_;
    QString socket_;
    QString windowId_; // the output's X window
    QSize output_;
};

// The bounding box of every pixel that is not the desktop's background; empty when the
// output shows no window.
QRect WindowsOnOutput(const QImage& output);

} // namespace orvanta::test
