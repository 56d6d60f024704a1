/*
 * Starts a private X server with an optional window manager, launches the program under test in
 * it, and drives and observes that program through command-line X tools. RunCommand() is the base:
 * XServer::Run() adds the server's environment, and ProgramUnderTest sends its tool calls through
 * that, blocking until the tool ends. The Start and Launch methods return an empty string on
 * success and the reason otherwise. XServer::Start() has to succeed before a program is launched,
 * and the window id that Launch() finds is what the geometry, caption and capture methods work
 * with. A ProgramUnderTest keeps a reference to its XServer, so the server object must outlive it.
 */
#include "XServer.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

namespace orvanta::test {

namespace {

// Ends a process started here: a polite SIGTERM first (Xvfb then removes its socket and
// lock file), SIGKILL when it does not go within the grace time.
void EndProcess(QProcess* process, int graceMs = 3000) {
    if (process == nullptr || process->state() == QProcess::NotRunning) {
        return;
    }
    process->terminate();
    // The grace time applies twice, once after each signal, so with the default this can block for
    // up to 6 s.
    if (!process->waitForFinished(graceMs)) {
        process->kill();
        process->waitForFinished(graceMs);
    }
}

// Reads the display number that Xvfb writes to the -displayfd pipe, at most timeoutMs.
QString ReadDisplayNumber(int fd, int timeoutMs) {
    QByteArray text;
    const QDeadlineTimer deadline(timeoutMs);
    while (!text.contains('\n')) {
        pollfd p{fd, POLLIN, 0};
        // Each round gets only the time that is left, so a number arriving in pieces cannot
        // stretch the wait. An expired deadline yields 0, which makes poll() return at once.
        const int ready = ::poll(&p, 1, static_cast<int>(deadline.remainingTime()));
        if (ready <= 0) {
            return {};
        }
        char buffer[32];
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n <= 0) {
            return {}; // the server ended before it was ready
        }
        text.append(buffer, static_cast<qsizetype>(n));
    }
    return QString::fromLatin1(text.trimmed());
}

QString Describe(const QString& what, const CommandResult& r) {
    if (!r.finished) {
        return QStringLiteral("%1 did not finish in time").arg(what);
    }
    // The tool's stderr goes in last: each arg() fills the lowest marker still present, so a "%2"
    // inside text inserted earlier would be replaced by a later value.
    return QStringLiteral("%1 failed with exit code %2: %3")
        .arg(what)
        .arg(r.exitCode)
        .arg(QString::fromLocal8Bit(r.err.trimmed()));
}

} // namespace

CommandResult RunCommand(const QString& program, const QStringList& args,
                         const QProcessEnvironment& env, int timeoutMs) {
    // The early returns below hand this back untouched, with finished false and exitCode -1, so
    // Ok() is false for a command that never started or was killed.
    CommandResult result;
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(program, args);
    if (!process.waitForStarted(timeoutMs)) {
        return result;
    }
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(3000);
        return result;
    }
    // A command that died from a signal counts as not finished, whatever its exit code says.
    result.finished = process.exitStatus() == QProcess::NormalExit;
    result.exitCode = process.exitCode();
    // QProcess collects both pipes in memory while waitForFinished() runs, so large output does
    // not stall the command. A 1280 × 1024 capture is 1280 · 1024 · 3 = 3932160 bytes of pixels.
    result.out = process.readAllStandardOutput();
    result.err = process.readAllStandardError();
    return result;
}

void Pause(int ms) {
    QThread::msleep(static_cast<unsigned long>(ms));
}

// ---------------------------------------------------------------------------- XServer

XServer::~XServer() {
    Stop();
}

QString XServer::Start(const Options& options) {
    // Xvfb picks a free display itself and writes its number to this pipe once it accepts
    // connections, so parallel tests never race for a display number. Only the write end
    // is inherited by the server.
    int fds[2];
    // Both ends are created close-on-exec, then the flag is cleared on fds[1] alone. The
    // descriptor number passed after -displayfd is therefore valid in the server too.
    if (::pipe2(fds, O_CLOEXEC) != 0) {
        return QStringLiteral("cannot create the -displayfd pipe");
    }
    ::fcntl(fds[1], F_SETFD, 0);

    xvfb_ = std::make_unique<QProcess>();
    xvfb_->setStandardInputFile(QProcess::nullDevice());
    xvfb_->setStandardOutputFile(QProcess::nullDevice());
    xvfb_->setStandardErrorFile(QProcess::nullDevice());
    // The screen argument becomes, for example, "1280x1024x24". An X server normally resets when
    // its last client disconnects, and the tools run here are short-lived clients; -noreset keeps
    // root window state, such as merged resources, from being discarded between them.
    xvfb_->start(
        QStringLiteral("Xvfb"),
        {QStringLiteral("-displayfd"), QString::number(fds[1]), QStringLiteral("-screen"),
         QStringLiteral("0"),
         QStringLiteral("%1x%2x24").arg(options.screen.width()).arg(options.screen.height()),
         QStringLiteral("-noreset"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
    const bool started = xvfb_->waitForStarted(kStartTimeoutMs);
    ::close(fds[1]);
    // This process has to close its own write end before reading. With that copy open, the pipe
    // would give no end-of-file when the server dies early, and the read would sit out the whole
    // time limit.
    const QString number = started ? ReadDisplayNumber(fds[0], kStartTimeoutMs) : QString();
    ::close(fds[0]);
    if (!started) {
        return QStringLiteral("Xvfb could not be started (is it installed?)");
    }
    // The server process may still be running here although it reported nothing, so it has to be
    // ended explicitly.
    if (number.isEmpty()) {
        Stop();
        return QStringLiteral("Xvfb did not report a display within %1 ms").arg(kStartTimeoutMs);
    }
    // Number 99 becomes ":99". Environment() reads display_, so this must be set before the first
    // Run() below, or the tools would not reach this server.
    display_ = QLatin1Char(':') + number;

    if (!options.resources.isEmpty()) {
        // xrdb reads the resources from a file; they land on the root window, where every
        // client started afterwards finds them (Xft.dpi, the desktop's scale).
        const QString file = QDir::temp().filePath(QStringLiteral("orvanta-xrdb-%1-%2")
                                                       .arg(QCoreApplication::applicationPid())
                                                       .arg(number));
        QFile out(file);
        // flush() is part of the check because QFile buffers its writes: a full disk may show only
        // when the data is really written out, not in write().
        const bool written = out.open(QIODevice::WriteOnly) &&
                             out.write(options.resources.toUtf8()) >= 0 && out.flush();
        out.close();
        // -nocpp makes xrdb take the file literally instead of passing it through the C
        // preprocessor. Run() returns only after xrdb has ended or been killed, so the file can be
        // removed right after it.
        const CommandResult r =
            written ? Run(QStringLiteral("xrdb"),
                          {QStringLiteral("-nocpp"), QStringLiteral("-merge"), file})
                    : CommandResult{};
        QFile::remove(file);
        if (!r.Ok()) {
            Stop();
            return Describe(QStringLiteral("xrdb -merge"), r);
        }
    }
    if (!options.windowManager) {
        return ReadScreenSize();
    }

    windowManager_ = std::make_unique<QProcess>();
    windowManager_->setProcessEnvironment(Environment());
    windowManager_->setStandardInputFile(QProcess::nullDevice());
    windowManager_->setStandardOutputFile(QProcess::nullDevice());
    windowManager_->setStandardErrorFile(QProcess::nullDevice());
    // openbox runs its --startup command once it is fully set up and managing windows;
    // announcing itself on the root window (what wmctrl -m sees) comes earlier, and a
    // window mapped in between is placed by the window manager, not by the program.
    const QString ready = QDir::temp().filePath(QStringLiteral("orvanta-wm-ready-%1-%2")
                                                    .arg(QCoreApplication::applicationPid())
                                                    .arg(number));
    // A file left behind under the same process id and display number would end the wait below
    // before openbox is ready.
    QFile::remove(ready);
    windowManager_->start(QStringLiteral("openbox"),
                          {QStringLiteral("--startup"), QStringLiteral("touch ") + ready});
    if (!windowManager_->waitForStarted(kStartTimeoutMs)) {
        Stop();
        return QStringLiteral("openbox could not be started (is it installed?)");
    }
    const QDeadlineTimer deadline(kStartTimeoutMs);
    // Both signs are required: the file shows that openbox ran its startup command, wmctrl that it
    // answers as window manager of this display. The file test comes first, so no wmctrl process
    // is spawned until the file exists.
    while (!QFile::exists(ready) || !Run(QStringLiteral("wmctrl"), {QStringLiteral("-m")}).Ok()) {
        if (deadline.hasExpired() || windowManager_->state() == QProcess::NotRunning) {
            Stop();
            return QStringLiteral("openbox did not start managing %1 within %2 ms")
                .arg(display_)
                .arg(kStartTimeoutMs);
        }
        Pause(kPollIntervalMs);
    }

    QFile::remove(ready);
    return ReadScreenSize();
}

// Asks the server for the root window's size rather than copying the requested one, which also
// proves that a client can connect. It is the last step of Start(), with or without a window
// manager.
QString XServer::ReadScreenSize() {
    const CommandResult root = Run(QStringLiteral("xwininfo"), {QStringLiteral("-root")});
    for (const QByteArray& line : root.out.split('\n')) {
        const QByteArray t = line.trimmed();
        if (t.startsWith("Width:")) {
            // "Width: 1280" loses its six-character key, and the trimmed rest gives 1280. Text
            // that is no number gives 0, which the isEmpty() check below rejects.
            screenSize_.setWidth(t.mid(6).trimmed().toInt());
        } else if (t.startsWith("Height:")) {
            screenSize_.setHeight(t.mid(7).trimmed().toInt());
        }
    }
    if (!root.Ok() || screenSize_.isEmpty()) {
        Stop();
        return Describe(QStringLiteral("xwininfo -root"), root);
    }
    return {};
}

// The window manager goes first because it is a client of the server and would lose its connection
// if Xvfb ended before it. The pointers are reset, so a second call does nothing. display_ and
// screenSize_ keep their last values, so they do not tell whether a server is running.
void XServer::Stop() {
    EndProcess(windowManager_.get());
    windowManager_.reset();
    EndProcess(xvfb_.get());
    xvfb_.reset();
}

QProcessEnvironment XServer::Environment() const {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("DISPLAY"), display_);
    // Xvfb is started without -auth, so the authority file of the surrounding session has no role
    // on this display.
    env.remove(QStringLiteral("XAUTHORITY"));
    return env;
}

CommandResult XServer::Run(const QString& program, const QStringList& args, int timeoutMs) const {
    return RunCommand(program, args, Environment(), timeoutMs);
}

QImage XServer::GrabScreen() const {
    const CommandResult r =
        Run(QStringLiteral("import"), {QStringLiteral("-silent"), QStringLiteral("-window"),
                                       QStringLiteral("root"), QStringLiteral("ppm:-")});
    // The conversion gives callers one pixel layout whatever the decoder chose. Output that cannot
    // be decoded also ends as a null image, because converting a null image leaves it null.
    return r.Ok() ? QImage::fromData(r.out, "PPM").convertToFormat(QImage::Format_RGB32) : QImage();
}

// ------------------------------------------------------------------- ProgramUnderTest

ProgramUnderTest::ProgramUnderTest(const XServer& server, QString programPath, QString logPath)
    : server_(server), programPath_(std::move(programPath)), logPath_(std::move(logPath)) {}

// Uses SIGKILL at once, without the grace time EndProcess() gives; a test that cares about an
// orderly exit has to close the program and call WaitForExit() first.
ProgramUnderTest::~ProgramUnderTest() {
    if (process_ && process_->state() != QProcess::NotRunning) {
        process_->kill();
        process_->waitForFinished(5000);
    }
}

QString ProgramUnderTest::Start(const QString& captionPrefix) {
    if (const QString error = Launch(captionPrefix); !error.isEmpty()) {
        return error;
    }
    // Keys go to the focused window: make sure that is ours.
    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (true) {
        // The result of windowactivate is ignored, since it only asks the window manager for
        // activation. What getwindowfocus reports decides, and the request is repeated each round
        // until it agrees.
        server_.Run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"), windowId_});
        const CommandResult active =
            server_.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
        // Both ids are decimal text printed by xdotool, so they compare as strings. An id in
        // hexadecimal, as xwininfo prints it, would not match.
        if (active.Ok() && QString::fromLatin1(active.out.trimmed()) == windowId_) {
            return {};
        }
        if (deadline.hasExpired()) {
            return QStringLiteral("the window %1 did not get the input focus").arg(windowId_);
        }
        Pause(kPollIntervalMs);
    }
}

QString ProgramUnderTest::Launch(const QString& captionPrefix) {
    QDir().mkpath(QFileInfo(logPath_).absolutePath());
    process_ = std::make_unique<QProcess>();
    QProcessEnvironment env = server_.Environment();
    // The test process itself may run offscreen; the program must use the X server.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    process_->setProcessEnvironment(env);
    process_->setStandardInputFile(QProcess::nullDevice());
    // Merging the channels puts stderr into the same log as stdout, in the order written. The log
    // file is truncated on each launch, so LogTail() shows this run only.
    process_->setProcessChannelMode(QProcess::MergedChannels);
    process_->setStandardOutputFile(logPath_);
    process_->start(programPath_, {});
    if (!process_->waitForStarted(kStartTimeoutMs)) {
        return QStringLiteral("%1 could not be started: %2")
            .arg(programPath_, process_->errorString());
    }

    const QDeadlineTimer deadline(kStartTimeoutMs);
    while (windowId_.isEmpty()) {
        // The name is a regular expression: "^" ties it to the start of the caption, and escape()
        // makes characters such as the parentheses in "f(x)" count literally.
        const CommandResult r =
            server_.Run(QStringLiteral("xdotool"),
                        {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
                         QStringLiteral("--pid"), QString::number(Pid()), QStringLiteral("--name"),
                         QLatin1Char('^') + QRegularExpression::escape(captionPrefix)});
        const QList<QByteArray> ids = r.out.trimmed().split('\n');
        // Only a single match is accepted; while several windows match, polling goes on. Splitting
        // empty output still gives one empty element, hence the test for an empty id.
        if (r.Ok() && ids.size() == 1 && !ids.front().isEmpty()) {
            windowId_ = QString::fromLatin1(ids.front());
            break;
        }
        if (!Running()) {
            return QStringLiteral("the program ended before showing its window; log:\n%1")
                .arg(LogTail());
        }
        if (deadline.hasExpired()) {
            return QStringLiteral("no visible window captioned \"%1…\" within %2 ms")
                .arg(captionPrefix)
                .arg(kStartTimeoutMs);
        }
        Pause(kPollIntervalMs);
    }
    return {};
}

// Gives 0 before Launch() and also when the process is not running, as QProcess::processId() does.
qint64 ProgramUnderTest::Pid() const {
    return process_ ? process_->processId() : 0;
}

bool ProgramUnderTest::Running() const {
    return process_ && process_->state() == QProcess::Running;
}

QRect ProgramUnderTest::ClientGeometry() const {
    const CommandResult r =
        server_.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), windowId_});
    if (!r.Ok()) {
        return {};
    }
    // The size stays at -1 when its line is missing, which the final check turns into a null
    // rectangle. The position is not tested there, because a window partly off the screen has
    // negative coordinates.
    int x = -1, y = -1, w = -1, h = -1;
    for (const QByteArray& line : r.out.split('\n')) {
        const QByteArray t = line.trimmed();
        const auto value = [&](const char* key) {
            return t.mid(qsizetype(qstrlen(key))).trimmed().toInt();
        };
        if (t.startsWith("Absolute upper-left X:")) {
            x = value("Absolute upper-left X:");
        } else if (t.startsWith("Absolute upper-left Y:")) {
            y = value("Absolute upper-left Y:");
        } else if (t.startsWith("Width:")) {
            w = value("Width:");
        } else if (t.startsWith("Height:")) {
            h = value("Height:");
        }
    }
    return (w > 0 && h > 0) ? QRect(x, y, w, h) : QRect();
}

QRect ProgramUnderTest::FrameGeometry() const {
    const QRect client = ClientGeometry();
    const CommandResult r =
        server_.Run(QStringLiteral("xprop"),
                    {QStringLiteral("-id"), windowId_, QStringLiteral("_NET_FRAME_EXTENTS")});
    // "_NET_FRAME_EXTENTS(CARDINAL) = left, right, top, bottom"
    const qsizetype eq = r.out.indexOf('=');
    // When the window lacks the property, xprop prints a message without "=", so eq is -1 and the
    // result is null.
    if (client.isNull() || !r.Ok() || eq < 0) {
        return {};
    }
    const QList<QByteArray> parts = r.out.mid(eq + 1).split(',');
    if (parts.size() != 4) {
        return {};
    }
    const int left = parts[0].trimmed().toInt();
    const int right = parts[1].trimmed().toInt();
    const int top = parts[2].trimmed().toInt();
    const int bottom = parts[3].trimmed().toInt();
    // The property lists left, right, top, bottom, while adjusted() takes left, top, right,
    // bottom. A client at (100, 120) of 640 × 480 with extents 1, 1, 20, 5 gives a frame at (99,
    // 100) of 642 × 505.
    return client.adjusted(-left, -top, right, bottom);
}

QString ProgramUnderTest::Caption() const {
    const CommandResult r =
        server_.Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowname"), windowId_});
    // Cuts only the line end that xdotool adds. Trimming would also remove spaces that belong to
    // the caption.
    return r.Ok() ? QString::fromUtf8(r.out).chopped(r.out.endsWith('\n') ? 1 : 0) : QString();
}

QImage ProgramUnderTest::GrabClient() const {
    const CommandResult r =
        server_.Run(QStringLiteral("import"), {QStringLiteral("-silent"), QStringLiteral("-window"),
                                               windowId_, QStringLiteral("ppm:-")});
    return r.Ok() ? QImage::fromData(r.out, "PPM").convertToFormat(QImage::Format_RGB32) : QImage();
}

// No window is named to xdotool, so the keys reach whichever window has the focus; Start()
// arranges that, Launch() does not. The delays count towards Run()'s limit: 375 keys at 40 ms
// already fill its 15000 ms.
bool ProgramUnderTest::Keys(const QStringList& keys) const {
    // 40 ms between keys: each press and release is handled before the next arrives, as
    // when a user types.
    return server_
        .Run(QStringLiteral("xdotool"),
             QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("40")} +
                 keys)
        .Ok();
}

bool ProgramUnderTest::Click(QPoint client) const {
    // Read anew on each call, because the window may have moved since the last one. With the
    // client area at (101, 140), the client point (10, 5) becomes the screen point (111, 145).
    const QRect area = ClientGeometry();
    if (area.isNull()) {
        return false;
    }
    const QPoint at = area.topLeft() + client;
    return server_
        .Run(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
              QStringLiteral("click"), QStringLiteral("1")})
        .Ok();
}

bool ProgramUnderTest::Wheel(QPoint client, int button, int notches) const {
    const QRect area = ClientGeometry();
    // Buttons outside 4 to 7 are refused because X reports the wheel as buttons: 1 to 3 would be
    // ordinary clicks.
    if (area.isNull() || button < 4 || button > 7 || notches < 1) {
        return false;
    }
    const QPoint at = area.topLeft() + client;
    // The 0.1 s pause lets the program handle the pointer's arrival before the first notch comes.
    return server_
        .Run(QStringLiteral("xdotool"),
             {QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y()),
              QStringLiteral("sleep"), QStringLiteral("0.1"), QStringLiteral("click"),
              QStringLiteral("--repeat"), QString::number(notches), QStringLiteral("--delay"),
              QStringLiteral("60"), QString::number(button)})
        .Ok();
}

bool ProgramUnderTest::Drag(QPoint from, QPoint to, int steps) const {
    const QRect area = ClientGeometry();
    if (area.isNull() || steps < 1) {
        return false;
    }
    const QPoint a = area.topLeft() + from;
    const QPoint b = area.topLeft() + to;
    // The whole drag is one xdotool command line, so the button stays down without a new process
    // between the steps. The pauses add up to 0.1 + 8 · 0.05 + 0.1 = 0.6 s for the default 8 steps
    // and must stay below Run()'s time limit.
    QStringList args{QStringLiteral("mousemove"), QString::number(a.x()),
                     QString::number(a.y()),      QStringLiteral("sleep"),
                     QStringLiteral("0.1"),       QStringLiteral("mousedown"),
                     QStringLiteral("1")};
    for (int i = 1; i <= steps; ++i) {
        // Multiplying before dividing makes the last step land exactly on b. QPoint's division
        // rounds: over 10 pixels in 8 steps, the offsets 1.25, 2.5 and 3.75 become 1, 3 and 4.
        const QPoint p = a + (b - a) * i / steps;
        args << QStringLiteral("sleep") << QStringLiteral("0.05") << QStringLiteral("mousemove")
             << QString::number(p.x()) << QString::number(p.y());
    }
    args << QStringLiteral("sleep") << QStringLiteral("0.1") << QStringLiteral("mouseup")
         << QStringLiteral("1");
    return server_.Run(QStringLiteral("xdotool"), args).Ok();
}

bool ProgramUnderTest::MovePointer(QPoint screen) const {
    return server_
        .Run(QStringLiteral("xdotool"), {QStringLiteral("mousemove"), QString::number(screen.x()),
                                         QString::number(screen.y())})
        .Ok();
}

bool ProgramUnderTest::WaitForExit(int timeoutMs, int* exitCode) {
    if (!process_) {
        return false;
    }
    // The state is tested first because waitForFinished() returns false for a process that has
    // already ended. On a timeout *exitCode is left alone and the program goes on running.
    if (process_->state() != QProcess::NotRunning && !process_->waitForFinished(timeoutMs)) {
        return false;
    }
    *exitCode = process_->exitCode();
    return process_->exitStatus() == QProcess::NormalExit;
}

QString ProgramUnderTest::LogTail(int maxLines) const {
    QFile file(logPath_);
    if (!file.open(QIODevice::ReadOnly)) {
        return QStringLiteral("(no log at %1)").arg(logPath_);
    }
    QStringList lines = QString::fromLocal8Bit(file.readAll()).split(QLatin1Char('\n'));
    // A log that ends in a newline splits into one extra empty item, which counts as a line here:
    // three lines of text make four items.
    if (lines.size() > maxLines) {
        lines = lines.mid(lines.size() - maxLines);
    }
    return lines.join(QLatin1Char('\n'));
}

QString SaveFailureScreenshot(const QImage& image, const QString& name) {
    QString dir = qEnvironmentVariable("ORVANTA_E2E_ARTIFACTS");
    if (dir.isEmpty()) {
        dir = QDir::current().absoluteFilePath(QStringLiteral("e2e-failures"));
    }
    QString safe = name;
    // Each run of other characters becomes one underscore, so "drag: step 2" gives "drag_step_2".
    // Slashes are replaced too, which keeps the file directly inside the directory.
    safe.replace(QRegularExpression(QStringLiteral("[^A-Za-z0-9_.-]+")), QStringLiteral("_"));
    const QString path = QDir(dir).absoluteFilePath(safe + QStringLiteral(".png"));
    // The order matters: a null image stops the chain before the directory is created.
    if (image.isNull() || !QDir().mkpath(dir) || !image.save(path)) {
        return QStringLiteral("(no screenshot could be saved for %1)").arg(name);
    }
    return path;
}

} // namespace orvanta::test
