/*
 * Runs weston as a child process whose output is a window on the X server, drives it with xdotool
 * and reads its picture back from the X screen. Start comes first: it sets the runtime directory,
 * socket name and output size that the client environment, the screen grabs and the pointer
 * parking later rely on. Input and pictures both go through the X server, so output points serve
 * directly as screen points. WindowsOnOutput then finds windows in a grab by comparing pixels with
 * the background colour that Start wrote into the configuration.
 */
#include "Weston.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <utility>
#include <vector>

namespace orvanta::test {

Weston::~Weston() {
    Stop();
}

QString Weston::Start(const QString& shell, QSize output) {
    runtimeDir_ =
        std::make_unique<QTemporaryDir>(QDir::temp().filePath(QStringLiteral("orvanta-wl-XXXXXX")));
    if (!runtimeDir_->isValid()) {
        return QStringLiteral("cannot create a runtime directory for weston");
    }
    // XDG_RUNTIME_DIR must be private to its user.
    QFile::setPermissions(runtimeDir_->path(),
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QString config = runtimeDir_->filePath(QStringLiteral("weston.ini"));
    QFile ini(config);
    if (!ini.open(QIODevice::WriteOnly)) {
        return QStringLiteral("cannot write %1").arg(config);
    }
    // The colour comes from the constant WindowsOnOutput compares against, so the two must stay
    // the same; padded to eight hex digits it reads 0xff204080. Animations are off because a
    // half-faded window would change the measured pixels.
    ini.write(QStringLiteral("[core]\nidle-time=0\n\n"
                             "[shell]\nbackground-color=0x%1\npanel-position=none\nlocking=false\n"
                             "animation=none\nclose-animation=none\nstartup-animation=none\n"
                             "focus-animation=none\n")
                  .arg(kBackground, 8, 16, QLatin1Char('0'))
                  .toLatin1());
    ini.close();

    socket_ = QStringLiteral("orvanta-%1").arg(QCoreApplication::applicationPid());
    output_ = output;
    weston_ = std::make_unique<QProcess>();
    QProcessEnvironment env = server_.Environment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_->path());
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    weston_->setProcessEnvironment(env);
    weston_->setStandardInputFile(QProcess::nullDevice());
    weston_->setProcessChannelMode(QProcess::MergedChannels);
    // With the channels merged, error output lands in this file too, where Log() finds it.
    weston_->setStandardOutputFile(runtimeDir_->filePath(QStringLiteral("weston.log")));
    weston_->start(QStringLiteral("weston"),
                   {QStringLiteral("--backend=x11-backend.so"), QStringLiteral("--use-pixman"),
                    QStringLiteral("--shell=") + shell,
                    QStringLiteral("--width=%1").arg(output.width()),
                    QStringLiteral("--height=%1").arg(output.height()),
                    QStringLiteral("--socket=") + socket_, QStringLiteral("--config=") + config});
    if (!weston_->waitForStarted(kStartTimeoutMs)) {
        return QStringLiteral("weston could not be started (is it installed?)");
    }
    // Ready when its socket accepts clients and its output window is on the X screen.
    const QDeadlineTimer deadline(kStartTimeoutMs);
    // Readiness is tested before the failure checks, so a compositor that comes up just at the
    // deadline still counts. One that exits early ends the wait without using up the timeout.
    while (true) {
        if (QFileInfo::exists(runtimeDir_->filePath(socket_))) {
            const CommandResult r =
                server_.Run(QStringLiteral("xdotool"),
                            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                             QStringLiteral("--class"), QStringLiteral("^Weston Compositor$")});
            if (r.Ok() && !r.out.trimmed().isEmpty()) {
                windowId_ = QString::fromLatin1(r.out.trimmed().split('\n').front());
                break;
            }
        }
        if (!Running() || deadline.hasExpired()) {
            return QStringLiteral("weston did not become ready; log:\n%1").arg(Log());
        }
        Pause(kPollIntervalMs);
    }
    // Keys typed on the X server go to the output window.
    server_.Run(QStringLiteral("xdotool"), {QStringLiteral("windowfocus"), windowId_});
    ParkPointer();
    return {};
}

// Can be called repeatedly or without a Start. It may block for about six seconds: three after the
// polite request, three more after the kill. The runtime directory is kept, so the log stays
// readable afterwards.
void Weston::Stop() {
    if (weston_ && weston_->state() != QProcess::NotRunning) {
        weston_->terminate();
        if (!weston_->waitForFinished(3000)) {
            weston_->kill();
            weston_->waitForFinished(3000);
        }
    }
    weston_.reset();
}

bool Weston::Running() const {
    return weston_ && weston_->state() == QProcess::Running;
}

// Built from the test's own environment, not the X server's, and stripped of the X variables so
// that the client cannot fall back to X11. Before Start both Wayland values are empty.
QProcessEnvironment Weston::ClientEnvironment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    env.remove(QStringLiteral("XAUTHORITY"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), socket_);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir_ ? runtimeDir_->path() : QString());
    return env;
}

// The output must fit on the X screen: QImage::copy fills whatever lies outside the source with
// zero pixels, which WindowsOnOutput would count as window.
QImage Weston::GrabOutput() const {
    const QImage screen = server_.GrabScreen();
    return screen.isNull() ? screen : screen.copy(QRect(QPoint(0, 0), output_));
}

// Only the last 4000 bytes are returned, to keep failure messages short.
QString Weston::Log() const {
    QFile file(runtimeDir_ ? runtimeDir_->filePath(QStringLiteral("weston.log")) : QString());
    return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll().right(4000))
                                          : QStringLiteral("(no weston log)");
}

// The keys reach whichever X window has the focus, which Start gives to the output window.
bool Weston::Keys(const QStringList& keys) const {
    return server_
        .Run(QStringLiteral("xdotool"),
             QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
                 keys)
        .Ok();
}

bool Weston::ParkPointer() const {
    // The compositor draws the pointer into its output: in the bottom-right corner only
    // its tip remains inside.
    return server_
        .Run(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(output_.width() - 1),
              QString::number(output_.height() - 1)})
        .Ok();
}

// The pointer is parked only if the click itself succeeded, so false can mean that either step
// failed.
bool Weston::Click(QPoint output) const {
    // Pressed and released apart, as a hand does: the toolkit's title bar acts on the
    // release of a button it saw pressed.
    return server_
               .Run(QStringLiteral("xdotool"),
                    {QStringLiteral("mousemove"), QString::number(output.x()),
                     QString::number(output.y()), QStringLiteral("sleep"), QStringLiteral("0.1"),
                     QStringLiteral("mousedown"), QStringLiteral("1"), QStringLiteral("sleep"),
                     QStringLiteral("0.1"), QStringLiteral("mouseup"), QStringLiteral("1")})
               .Ok() &&
           ParkPointer();
}

bool Weston::Drag(QPoint from, QPoint to) const {
    QStringList args{QStringLiteral("mousemove"), QString::number(from.x()),
                     QString::number(from.y()),   QStringLiteral("sleep"),
                     QStringLiteral("0.1"),       QStringLiteral("mousedown"),
                     QStringLiteral("1")};
    for (int i = 1; i <= 8; ++i) {
        // Multiplying before dividing makes the eighth step land exactly on the target. From (100,
        // 50) to (180, 50) the pointer moves 10 pixels a step: 110, 120, up to 180.
        const QPoint p = from + (to - from) * i / 8;
        args << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
             << QString::number(p.x()) << QString::number(p.y());
    }
    args << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup")
         << QStringLiteral("1");
    return server_.Run(QStringLiteral("xdotool"), args).Ok() && ParkPointer();
}

// Counts the foreign pixels of each row and column, then takes the outermost ones that reach the
// threshold. A window lower or narrower than the threshold is therefore not found alone, and
// several windows give one common box.
QRect WindowsOnOutput(const QImage& output) {
    // Rows and columns with at least this many pixels off the background belong to a
    // window; the pointer (at most 32 × 32 pixels) alone never makes one.
    constexpr int kMinimumRun = 64;
    std::vector<int> perRow(static_cast<std::size_t>(output.height()));
    std::vector<int> perColumn(static_cast<std::size_t>(output.width()));
    for (int y = 0; y < output.height(); ++y) {
        // The cast needs an image with 32 bits per pixel.
        const auto* row = reinterpret_cast<const QRgb*>(output.constScanLine(y));
        for (int x = 0; x < output.width(); ++x) {
            // Alpha is forced to opaque because an RGB32 image need not hold a meaningful alpha
            // byte: 0x00204080 must still match 0xff204080.
            if ((row[x] | 0xff000000u) != Weston::kBackground) {
                ++perRow[static_cast<std::size_t>(y)];
                ++perColumn[static_cast<std::size_t>(x)];
            }
        }
    }
    // Gaps between the first and last hit are ignored; without a hit both stay -1.
    const auto span = [](const std::vector<int>& counts) {
        int first = -1;
        int last = -1;
        for (int i = 0; i < static_cast<int>(counts.size()); ++i) {
            if (counts[static_cast<std::size_t>(i)] >= kMinimumRun) {
                first = first < 0 ? i : first;
                last = i;
            }
        }
        return std::pair{first, last};
    };
    const auto [top, bottom] = span(perRow);
    const auto [left, right] = span(perColumn);
    // Both corners are inclusive: top 100 and bottom 399 give a height of 300.
    return top < 0 || left < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace orvanta::test
