// The built program on a real Wayland compositor (weston), found by the toolkit through
// WAYLAND_DISPLAY alone: it starts at its fixed size, keys reach it, the maximise button
// of the title bar the toolkit draws there neither ends it nor changes its size, a drag
// on its border does not resize it, and the close box and Alt+F4 end it with exit code
// 0. A compositor that puts every window in the full-screen state (weston's kiosk shell)
// leaves it at its size too.
//
// The program's Wayland protocol log (WAYLAND_DEBUG=client) shows what it asked of the
// compositor; a protocol error ends the connection, and with it the program, with exit
// code 1.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "ExpectedGraph.h"
#include "OrvantaScreen.h"
#include "TestMain.h"
#include "Weston.h"
#include "XServer.h"

using namespace orvanta::test;

namespace {

// The title bar the toolkit draws on Wayland: 30 px high, its 18 px buttons centred in
// it, close rightmost 8 px from the window's right edge, then maximise and minimise,
// 5 px apart. Points are offsets from the window's top-right corner.
constexpr QPoint kCloseBoxFromTopRight{-17, 15};
constexpr QPoint kMaximiseFromTopRight{-40, 15};

// The program's window on the output: where it is, and where its linear graph is.
struct Shown {
    QRect window;
    QPoint graph; // the graph image's top-left pixel, output coordinates
};

enum class ClosePath { CloseBox, AltF4 };

} // namespace

Q_DECLARE_METATYPE(ClosePath)

class TestE2eWayland : public QObject {
    Q_OBJECT

    XServer server_;
    std::unique_ptr<Weston> weston_;
    std::unique_ptr<QProcess> program_;
    QString log_;
    int run_ = 0;

    QString Fail(const QString& what) {
        const QString tag = QString::fromLatin1(QTest::currentTestFunction()) + QLatin1Char('-') +
                            QString::fromLatin1(QTest::currentDataTag());
        return QStringLiteral("%1; screenshot %2; program log:\n%3")
            .arg(what,
                 SaveFailureScreenshot(server_.GrabScreen(), QStringLiteral("wayland-") + tag),
                 LogTail());
    }

    QString ProgramLog() const {
        QFile file(log_);
        return file.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(file.readAll()) : QString();
    }

    QString LogTail() const {
        QStringList lines = ProgramLog().split(QLatin1Char('\n'));
        return lines.mid(std::max<qsizetype>(0, lines.size() - 15)).join(QLatin1Char('\n'));
    }

    // The window once its first picture is on the output (the graph image found in it).
    std::optional<Shown> FindWindow() const {
        const QImage output = weston_->GrabOutput();
        const QRect window = WindowsOnOutput(output);
        if (window.isEmpty()) {
            return std::nullopt;
        }
        const auto graph = FindGraphImage(output.copy(window));
        if (!graph) {
            return std::nullopt;
        }
        return Shown{window, window.topLeft() + *graph};
    }

    // Starts the program on the compositor and waits for its first picture.
    Shown StartProgram() {
        const QString path = qEnvironmentVariable("ORVANTA_E2E_PROGRAM");
        if (path.isEmpty()) {
            QTest::qFail("ORVANTA_E2E_PROGRAM names no program", __FILE__, __LINE__);
            return {};
        }
        log_ = QStringLiteral("%1/e2e-logs/wayland-%2.log").arg(QDir::currentPath()).arg(++run_);
        QDir().mkpath(QDir::currentPath() + QStringLiteral("/e2e-logs"));
        program_ = std::make_unique<QProcess>();
        QProcessEnvironment env = weston_->ClientEnvironment();
        env.insert(QStringLiteral("WAYLAND_DEBUG"), QStringLiteral("client"));
        program_->setProcessEnvironment(env);
        program_->setStandardInputFile(QProcess::nullDevice());
        program_->setProcessChannelMode(QProcess::MergedChannels);
        program_->setStandardOutputFile(log_);
        program_->start(path, {});
        if (!program_->waitForStarted(kStartTimeoutMs)) {
            QTest::qFail(qPrintable(path + QStringLiteral(" could not be started")), __FILE__,
                         __LINE__);
            return {};
        }
        const QDeadlineTimer deadline(kStartTimeoutMs);
        while (true) {
            if (const auto shown = FindWindow()) {
                return *shown;
            }
            if (!Alive()) {
                QTest::qFail(qPrintable(Fail(QStringLiteral("the program ended before showing "
                                                            "its window"))),
                             __FILE__, __LINE__);
                return {};
            }
            if (deadline.hasExpired()) {
                QTest::qFail(qPrintable(Fail(QStringLiteral("no window with a graph appeared"))),
                             __FILE__, __LINE__);
                return {};
            }
            Pause(kPollIntervalMs);
        }
    }

    // The last size the program gave a protocol request of this name ("set_min_size").
    QSize LastRequestedSize(const QString& request) const {
        static const QString pattern = QStringLiteral("xdg_\\w+@\\d+\\.%1\\((-?\\d+), (-?\\d+)");
        const QRegularExpression re(pattern.arg(request));
        QSize size;
        for (auto it = re.globalMatch(ProgramLog()); it.hasNext();) {
            const auto m = it.next();
            size = QSize(m.captured(1).toInt(), m.captured(2).toInt());
        }
        return size;
    }

    // The last window geometry the program declared (its client area plus the title bar
    // and the border the toolkit draws).
    QRect LastWindowGeometry() const {
        static const QRegularExpression re(
            QStringLiteral("xdg_surface@\\d+\\.set_window_geometry\\((-?\\d+), (-?\\d+), "
                           "(\\d+), (\\d+)\\)"));
        QRect geometry;
        for (auto it = re.globalMatch(ProgramLog()); it.hasNext();) {
            const auto m = it.next();
            geometry = QRect(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt(),
                             m.captured(4).toInt());
        }
        return geometry;
    }

    // Whether the program still runs (its end is noticed only when asked for).
    bool Alive() {
        return program_->state() != QProcess::NotRunning && !program_->waitForFinished(0);
    }

    bool WaitForExit(int* exitCode) {
        if (program_->state() != QProcess::NotRunning &&
            !program_->waitForFinished(kStartTimeoutMs)) {
            return false;
        }
        *exitCode = program_->exitCode();
        return program_->exitStatus() == QProcess::NormalExit;
    }

    void StartCompositor(const QString& shell) {
        weston_ = std::make_unique<Weston>(server_);
        const QString error = weston_->Start(shell);
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

private slots:
    void initTestCase() {
        XServer::Options options;
        options.windowManager = false; // weston's output window is the only X client shown
        const QString error = server_.Start(options);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        StartCompositor(QStringLiteral("desktop-shell.so"));
    }

    void cleanup() {
        if (program_ && program_->state() != QProcess::NotRunning) {
            program_->kill();
            program_->waitForFinished(5000);
        }
        program_.reset();
    }

    void cleanupTestCase() {
        weston_.reset();
        server_.Stop();
    }

    void startsAtItsFixedSize() {
        const Shown shown = StartProgram();
        if (QTest::currentTestFailed()) {
            return;
        }
        // What the program asked for: a client area of exactly 696 × 512, no more, no less.
        QCOMPARE(LastRequestedSize(QStringLiteral("set_min_size")), kClientSize);
        QCOMPARE(LastRequestedSize(QStringLiteral("set_max_size")), kClientSize);
        // What the compositor shows: the window the program declared, nothing cut off.
        const QRect declared = LastWindowGeometry();
        QVERIFY2(declared.width() >= kClientSize.width() &&
                     declared.height() >= kClientSize.height(),
                 qPrintable(Fail(QStringLiteral("declared window geometry %1×%2")
                                     .arg(declared.width())
                                     .arg(declared.height()))));
        ORVANTA_VERIFY_OR_SHOT(shown.window.size() == declared.size(),
                               Fail(QStringLiteral("the window on the output is %1×%2, declared "
                                                   "%3×%4")
                                        .arg(shown.window.width())
                                        .arg(shown.window.height())
                                        .arg(declared.width())
                                        .arg(declared.height())));
        const QString graph = CompareWithExpected(weston_->GrabOutput(), shown.graph,
                                                  BuildExpectedLinearGraph(6, 2, 3));
        ORVANTA_VERIFY_OR_SHOT(graph.isEmpty(), Fail(QStringLiteral("first graph: ") + graph));
    }

    void keysMoveASlider() {
        const Shown shown = StartProgram();
        if (QTest::currentTestFailed()) {
            return;
        }
        // The focus starts on the tab strip; Tab gives it to the slider of a, Right adds 1.
        QVERIFY(weston_->Keys({QStringLiteral("Tab"), QStringLiteral("Right")}));
        const ExpectedGraph expected = BuildExpectedLinearGraph(6, 3, 3);
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        QString mismatch;
        do {
            Pause(kPollIntervalMs);
            mismatch = CompareWithExpected(weston_->GrabOutput(), shown.graph, expected);
        } while (!mismatch.isEmpty() && !deadline.hasExpired());
        ORVANTA_VERIFY_OR_SHOT(mismatch.isEmpty(),
                               Fail(QStringLiteral("graph of y = 3x + 3 not shown: ") + mismatch));
    }

    void maximiseButtonLeavesItAsItIs() {
        const Shown shown = StartProgram();
        if (QTest::currentTestFailed()) {
            return;
        }
        const QPoint button = shown.window.topRight() + kMaximiseFromTopRight;
        for (int click = 1; click <= 2; ++click) {
            QVERIFY(weston_->Click(button));
            // The compositor answers within a frame or two; a protocol error would end the
            // program at its next repaint. Watch for a while.
            const bool ended = program_->waitForFinished(1500);
            ORVANTA_VERIFY_OR_SHOT(!ended, Fail(QStringLiteral("the program ended after click %1 "
                                                               "on the maximise button (exit "
                                                               "code %2)")
                                                    .arg(click)
                                                    .arg(program_->exitCode())));
            const auto now = FindWindow();
            ORVANTA_VERIFY_OR_SHOT(now && now->window == shown.window,
                                   Fail(QStringLiteral("after click %1 the window is %2×%3 at "
                                                       "(%4, %5), was %6×%7 at (%8, %9)")
                                            .arg(click)
                                            .arg(now ? now->window.width() : 0)
                                            .arg(now ? now->window.height() : 0)
                                            .arg(now ? now->window.x() : 0)
                                            .arg(now ? now->window.y() : 0)
                                            .arg(shown.window.width())
                                            .arg(shown.window.height())
                                            .arg(shown.window.x())
                                            .arg(shown.window.y())));
        }
        // The click did reach the button: the toolkit asked for the maximised state.
        QVERIFY2(ProgramLog().contains(QStringLiteral(".set_maximized(")),
                 qPrintable(Fail(QStringLiteral("no set_maximized request: the click missed the "
                                                "maximise button"))));
        // The window still repaints at its size: a state the compositor had granted would
        // break the protocol at the next frame, so make one.
        QVERIFY(weston_->Keys({QStringLiteral("Tab"), QStringLiteral("Right")}));
        const ExpectedGraph expected = BuildExpectedLinearGraph(6, 3, 3);
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        QString mismatch;
        do {
            ORVANTA_VERIFY_OR_SHOT(!program_->waitForFinished(kPollIntervalMs),
                                   Fail(QStringLiteral("the program ended at its first repaint "
                                                       "after the maximise button (exit code %1)")
                                            .arg(program_->exitCode())));
            mismatch = CompareWithExpected(weston_->GrabOutput(), shown.graph, expected);
        } while (!mismatch.isEmpty() && !deadline.hasExpired());
        ORVANTA_VERIFY_OR_SHOT(mismatch.isEmpty(),
                               Fail(QStringLiteral("after the maximise button, the graph of "
                                                   "y = 3x + 3 is not shown: ") +
                                    mismatch));
        const auto now = FindWindow();
        ORVANTA_VERIFY_OR_SHOT(now && now->window == shown.window,
                               Fail(QStringLiteral("the window moved or changed its size")));
    }

    void closePaths_data() {
        QTest::addColumn<ClosePath>("path");
        QTest::newRow("close box of the title bar") << ClosePath::CloseBox;
        QTest::newRow("Alt+F4") << ClosePath::AltF4;
    }

    void closePaths() {
        QFETCH(ClosePath, path);
        const Shown shown = StartProgram();
        if (QTest::currentTestFailed()) {
            return;
        }
        if (path == ClosePath::CloseBox) {
            // A click can reach the compositor before it routes the pointer to a window it
            // has just mapped (seen in the slow sanitizer build): click again then.
            for (int attempt = 1; attempt <= 3 && Alive(); ++attempt) {
                QVERIFY(weston_->Click(shown.window.topRight() + kCloseBoxFromTopRight));
                program_->waitForFinished(5000);
            }
        } else {
            QVERIFY(weston_->Keys({QStringLiteral("alt+F4")}));
        }
        int exitCode = -1;
        const bool ended = WaitForExit(&exitCode);
        ORVANTA_VERIFY_OR_SHOT(ended, Fail(program_->state() == QProcess::Running
                                               ? QStringLiteral("the program is still running")
                                               : QStringLiteral("the program was killed")));
        QVERIFY2(exitCode == 0, qPrintable(Fail(QStringLiteral("exit code %1").arg(exitCode))));
    }

    // The border the toolkit draws around the window starts a resize there; the
    // compositor keeps the window within its fixed size.
    void borderDragKeepsTheSize() {
        const Shown shown = StartProgram();
        if (QTest::currentTestFailed()) {
            return;
        }
        // The bottom-right corner of the 3-pixel border, dragged outwards.
        const QPoint corner = shown.window.bottomRight() - QPoint(1, 1);
        QVERIFY(weston_->Drag(corner, corner + QPoint(120, 90)));
        ORVANTA_VERIFY_OR_SHOT(!program_->waitForFinished(1000),
                               Fail(QStringLiteral("the program ended after the drag")));
        const auto now = FindWindow();
        ORVANTA_VERIFY_OR_SHOT(now && now->window.size() == shown.window.size(),
                               Fail(QStringLiteral("after the drag the window is %1×%2")
                                        .arg(now ? now->window.width() : 0)
                                        .arg(now ? now->window.height() : 0)));
    }

    // Last: replaces the desktop shell by the kiosk shell, which makes every window
    // full-screen.
    void fullScreenStateKeepsTheSize() {
        weston_.reset();
        StartCompositor(QStringLiteral("kiosk-shell.so"));
        const Shown shown = StartProgram();
        if (QTest::currentTestFailed()) {
            return;
        }
        // A protocol error would end the program within this time.
        QVERIFY2(!program_->waitForFinished(1000),
                 qPrintable(Fail(QStringLiteral("the program ended in the full-screen state"))));
        // Full screen, the toolkit draws no title bar: the window is the client area alone.
        const auto now = FindWindow();
        ORVANTA_VERIFY_OR_SHOT(now && now->window.size() == kClientSize,
                               Fail(QStringLiteral("the full-screen window is %1×%2")
                                        .arg(now ? now->window.width() : 0)
                                        .arg(now ? now->window.height() : 0)));
        const QString graph = CompareWithExpected(weston_->GrabOutput(), now->graph,
                                                  BuildExpectedLinearGraph(6, 2, 3));
        ORVANTA_VERIFY_OR_SHOT(graph.isEmpty(), Fail(graph));
        QVERIFY(weston_->Keys({QStringLiteral("alt+F4")}));
        int exitCode = -1;
        QVERIFY2(WaitForExit(&exitCode) && exitCode == 0,
                 qPrintable(Fail(QStringLiteral("Alt+F4 did not end it with 0"))));
        (void)shown;
    }
};

ORVANTA_TEST_MAIN(TestE2eWayland)
#include "test_e2e_wayland.moc"
