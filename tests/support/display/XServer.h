#pragma once
// Drives the built program in a real X server of its own: a private Xvfb (a free display
// chosen by the server itself), openbox as the window manager (or none), xdotool for keys
// and the mouse, ImageMagick `import` for screenshots. Every wait is bounded; everything started
// here is killed in the destructors, also when a test fails half-way.
//
// Coordinates: "screen" is the root window of the Xvfb screen; "client" is the program's
// client area (its top-left pixel is (0, 0)).

#include <QByteArray>
#include <QImage>
#include <QPoint>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QRegularExpression>
#include <QSize>
#include <QString>
#include <QStringList>
#include <memory>

namespace orvanta::test {

// Generous limits: the sanitizer build starts several times slower than the release one.
// Passing tests never wait this long, they poll.
inline constexpr int kStartTimeoutMs = 30000;   // X server, window manager, program window
inline constexpr int kCommandTimeoutMs = 15000; // one xdotool / import / xwininfo run
inline constexpr int kSettleTimeoutMs = 15000;  // the screen reaching an expected picture
inline constexpr int kPollIntervalMs = 40;

struct CommandResult {
    bool finished = false; // false: it did not start or ran past its time limit (killed)
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
    bool Ok() const { return finished && exitCode == 0; }
};

// Runs a command to completion, at most timeoutMs, with the given environment.
CommandResult RunCommand(const QString& program, const QStringList& args,
                         const QProcessEnvironment& env, int timeoutMs = kCommandTimeoutMs);

// Sleeps for ms milliseconds (the poll interval of the waits).
void Pause(int ms);

class XServer {
public:
    XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    struct Options {
        QSize screen{1280, 1024};  // depth 24
        bool windowManager = true; // openbox
        QString resources;         // X resources merged before anything starts (xrdb)
    };

    enum class WindowManager { Openbox, None };

    // Starts Xvfb (1280 × 1024, depth 24) and, unless told otherwise, openbox; empty on
    // success, else the reason.
    QString Start() { return Start(Options{}); }
    QString Start(WindowManager wm) {
        Options options;
        options.windowManager = wm == WindowManager::Openbox;
        return Start(options);
    }
    QString Start(const Options& options);
    void Stop();

    QString Display() const { return display_; }
    QSize ScreenSize() const { return screenSize_; }
    // The test process's environment with DISPLAY set to this server.
    QProcessEnvironment Environment() const;
    // A command run against this server.
    CommandResult Run(const QString& program, const QStringList& args,
                      int timeoutMs = kCommandTimeoutMs) const;
    // The whole screen; a null image when the capture failed.
    QImage GrabScreen() const;

private:
    QString ReadScreenSize(); // empty on success; stops the server on failure
    std::unique_ptr<QProcess> xvfb_;
    std::unique_ptr<QProcess> windowManager_;
    QString display_;
    QSize screenSize_;
};

// The program under test on an XServer: started, its main window found, driven, closed.
class ProgramUnderTest {
public:
    // programPath: the executable; logPath: where its stdout and stderr go (sanitizer
    // reports included).
    ProgramUnderTest(const XServer& server, QString programPath, QString logPath);
    ProgramUnderTest(const ProgramUnderTest&) = delete;
    ProgramUnderTest& operator=(const ProgramUnderTest&) = delete;
    ~ProgramUnderTest(); // kills the program if it still runs

    // Starts the program, finds its visible main window by caption and process id and
    // gives it the input focus; empty on success, else the reason.
    QString Start(const QString& captionPrefix);
    // The same without giving the window the focus: it keeps what the program and the
    // server gave it.
    QString Launch(const QString& captionPrefix);

    QString WindowId() const { return windowId_; }
    qint64 Pid() const;
    bool Running() const;

    // The client area on the screen, from xwininfo; null on failure.
    QRect ClientGeometry() const;
    // The window with the window manager's frame, from _NET_FRAME_EXTENTS; null on failure.
    QRect FrameGeometry() const;
    // The window's caption (_NET_WM_NAME).
    QString Caption() const;

    // The client area as on the screen; a null image when the capture failed.
    QImage GrabClient() const;

    // xdotool key names, sent one after another to the focused window.
    bool Keys(const QStringList& keys) const;
    // A left click at a client-area point (the pointer stays there).
    bool Click(QPoint client) const;
    // Mouse-wheel notches at a client-area point: X buttons 4 (up, away from the user) and
    // 5 (down), 6 (tilt left) and 7 (tilt right), `notches` clicks of `button`.
    bool Wheel(QPoint client, int button, int notches) const;
    // Press at `from`, move in `steps` even steps to `to`, release there.
    bool Drag(QPoint from, QPoint to, int steps = 8) const;
    // Moves the pointer to a screen point, away from every control.
    bool MovePointer(QPoint screen) const;

    // Waits up to timeoutMs for the process to end; true when it ended normally (not by a
    // signal) and *exitCode holds its code.
    bool WaitForExit(int timeoutMs, int* exitCode);
    // The last lines of the program's log, for failure messages.
    QString LogTail(int maxLines = 30) const;

private:
    const XServer& server_;
    QString programPath_;
    QString logPath_;
    std::unique_ptr<QProcess> process_;
    QString windowId_; // decimal X window id of the client window
};

// Saves image under the failure directory (ORVANTA_E2E_ARTIFACTS, else ./e2e-failures) as
// <name>.png and returns its absolute path, or a note that it could not be saved.
QString SaveFailureScreenshot(const QImage& image, const QString& name);

} // namespace orvanta::test

// QVERIFY2 builds its message even when the check holds; this takes the failure
// screenshot (a message expression calling SaveFailureScreenshot) only when it fails.
#define ORVANTA_VERIFY_OR_SHOT(condition, message)                                                 \
    do {                                                                                           \
        if (!(condition)) {                                                                        \
            QFAIL(qPrintable(message));                                                            \
        }                                                                                          \
    } while (false)
