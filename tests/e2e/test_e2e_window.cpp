// The built program's main window in a real X server with a window manager: its size,
// its place on the screen, that it cannot be maximised or resized, and every way of
// closing it, each ending the process with exit code 0.

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <memory>

#include "OrvantaScreen.h"
#include "TestMain.h"
#include "XServer.h"

using namespace orvanta::test;

namespace {

// Drives the built program in a private X server and checks what a user or window manager can do
// to its main window. The X server is shared by the whole run, while StartProgram launches a new
// process for each test row and returns only once the graph image can be found in the client area.
// The tests then compare geometry and caption, send resize requests, or close the window and read
// the exit code. Cleanup drops the process after each row, and the server stops last.
const QString kCaptionPrefix = QStringLiteral("Orvanta ©");

// Each value needs a row in closePaths_data and a case in the switch of closePaths, which sends
// the matching input.
enum class ClosePath { ButtonClick, ButtonKeyboard, AltF4, WindowManagerClose, CloseBox };

} // namespace

// Lets the enum travel through QVariant, which addColumn and QFETCH use for test data.
Q_DECLARE_METATYPE(ClosePath)

class TestE2eWindow : public QObject {
    Q_OBJECT

    XServer server_;
    // Holds a reference to server_ from its construction, so it must go first: cleanup resets it,
    // and being declared after server_ it is also destroyed before it.
    std::unique_ptr<ProgramUnderTest> program_;
    int run_ = 0;

    // Starts a fresh program and waits until its first picture is on the screen.
    void StartProgram(const QString& name) {
        const QString path = qEnvironmentVariable("ORVANTA_E2E_PROGRAM");
        QVERIFY2(!path.isEmpty(), "ORVANTA_E2E_PROGRAM names no program");
        // Only the first word of the name goes into the file name, and the run number keeps rows
        // apart that share it. In a full run "button click" and "button by keyboard ..." become
        // window-6-button.log and window-7-button.log.
        const QString log = QStringLiteral("%1/e2e-logs/window-%2-%3.log")
                                .arg(QDir::currentPath())
                                .arg(++run_)
                                .arg(name.section(QLatin1Char(' '), 0, 0));
        program_ = std::make_unique<ProgramUnderTest>(server_, path, log);
        const QString error = program_->Start(kCaptionPrefix);
        QVERIFY2(error.isEmpty(), qPrintable(name + QStringLiteral(": ") + error));
        // The window can exist before anything is painted in it, so the wait for the picture gets
        // its own deadline, started after the wait for the window.
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        while (!FindGraphImage(program_->GrabClient())) {
            ORVANTA_VERIFY_OR_SHOT(
                !deadline.hasExpired(),
                QStringLiteral("%1: no graph image appeared; screenshot %2")
                    .arg(name, SaveFailureScreenshot(server_.GrabScreen(),
                                                     QStringLiteral("window-") + name)));
            Pause(kPollIntervalMs);
        }
    }

    // Takes the screenshot while building the message, so call it while the window is still in the
    // state to be shown. The three-argument arg() substitutes in one pass, so a percent sign
    // inside the text is not taken for a placeholder.
    QString Fail(const QString& name, const QString& what) {
        return QStringLiteral("%1: %2; screenshot %3")
            .arg(name, what,
                 SaveFailureScreenshot(server_.GrabScreen(), QStringLiteral("window-") + name));
    }

private slots:
    void initTestCase() {
        const QString error = server_.Start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanup() { program_.reset(); }

    void cleanupTestCase() { server_.Stop(); }

    void placeSizeAndCaption() {
        StartProgram(QStringLiteral("placement"));
        const QRect client = program_->ClientGeometry();
        const QRect frame = program_->FrameGeometry();
        QVERIFY2(!frame.isNull(), "no frame geometry (_NET_FRAME_EXTENTS) for the window");
        QCOMPARE(client.size(), kClientSize);
        // Centred with the frame included, each coordinate rounded down, never negative.
        const QSize screen = server_.ScreenSize();
        // For example, a frame 699 wide on a screen 1280 wide belongs at x = 581 / 2 = 290; on a
        // screen 640 wide the difference is negative and x is 0.
        const QPoint expected(std::max(0, (screen.width() - frame.width()) / 2),
                              std::max(0, (screen.height() - frame.height()) / 2));
        ORVANTA_VERIFY_OR_SHOT(frame.topLeft() == expected,
                               Fail(QStringLiteral("placement"),
                                    QStringLiteral("frame %1×%2 at (%3, %4), expected at (%5, %6) "
                                                   "on a %7×%8 screen")
                                        .arg(frame.width())
                                        .arg(frame.height())
                                        .arg(frame.x())
                                        .arg(frame.y())
                                        .arg(expected.x())
                                        .arg(expected.y())
                                        .arg(screen.width())
                                        .arg(screen.height())));
        const QString caption = program_->Caption();
        // "Orvanta " is 8 characters long, so a size above 8 means that something follows the
        // space.
        QVERIFY2(caption.startsWith(QStringLiteral("Orvanta ")) && caption.size() > 8,
                 qPrintable(QStringLiteral("caption \"%1\" is not the title, a space and a notice")
                                .arg(caption)));
    }

    // What the window manager or the user tries, and that the client size stays.
    void fixedSize_data() {
        // The command-line tool that makes the request, not the program under test.
        QTest::addColumn<QString>("program");
        QTest::addColumn<QStringList>("args"); // %1 stands for the window id
        QTest::newRow("maximise (wmctrl)")
            << QStringLiteral("wmctrl")
            << QStringList{QStringLiteral("-i"), QStringLiteral("-r"), QStringLiteral("%1"),
                           QStringLiteral("-b"),
                           QStringLiteral("add,maximized_vert,maximized_horz")};
        // 900×700 lies above the fixed client size and 400×300 below it, so these two rows try
        // both the upper and the lower limit.
        QTest::newRow("resize larger (xdotool windowsize)")
            << QStringLiteral("xdotool")
            << QStringList{QStringLiteral("windowsize"), QStringLiteral("%1"),
                           QStringLiteral("900"), QStringLiteral("700")};
        QTest::newRow("resize smaller (xdotool windowsize)")
            << QStringLiteral("xdotool")
            << QStringList{QStringLiteral("windowsize"), QStringLiteral("%1"),
                           QStringLiteral("400"), QStringLiteral("300")};
        // The -e list is gravity, x, y, width, height; -1 leaves the position as it is, so only
        // the size is requested.
        QTest::newRow("resize (wmctrl -e)")
            << QStringLiteral("wmctrl")
            << QStringList{QStringLiteral("-i"), QStringLiteral("-r"), QStringLiteral("%1"),
                           QStringLiteral("-e"), QStringLiteral("0,-1,-1,1000,800")};
    }

    void fixedSize() {
        QFETCH(QString, program);
        QFETCH(QStringList, args);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        StartProgram(name);
        // The window id exists only once the program runs, so the placeholder from the data table
        // is filled in here, after StartProgram.
        for (QString& a : args) {
            if (a == QStringLiteral("%1")) {
                a = program_->WindowId();
            }
        }
        // Only completion of the command is required; the sizes polled below decide the test.
        const CommandResult r = server_.Run(program, args);
        QVERIFY2(r.finished, qPrintable(name + QStringLiteral(": the command did not finish")));
        // The request is asynchronous: give the window manager and the program time to act
        // on it (polling, so an unchanged size costs this whole time only here).
        const QDeadlineTimer deadline(1500);
        // Samples about every 100 ms, some 15 times at most, and fails on the first different
        // size, so a change that is later undone counts too if a sample catches it.
        while (!deadline.hasExpired()) {
            const QRect client = program_->ClientGeometry();
            ORVANTA_VERIFY_OR_SHOT(client.size() == kClientSize,
                                   Fail(name, QStringLiteral("the client area became %1×%2")
                                                  .arg(client.width())
                                                  .arg(client.height())));
            Pause(100);
        }
        QVERIFY2(program_->Running(), qPrintable(name + QStringLiteral(": the program ended")));
    }

    void closePaths_data() {
        QTest::addColumn<ClosePath>("path");
        QTest::newRow("button click") << ClosePath::ButtonClick;
        QTest::newRow("button by keyboard (Tab Tab Tab Space)") << ClosePath::ButtonKeyboard;
        QTest::newRow("Alt+F4") << ClosePath::AltF4;
        QTest::newRow("window manager close (wmctrl -c)") << ClosePath::WindowManagerClose;
        QTest::newRow("close box of the frame") << ClosePath::CloseBox;
    }

    void closePaths() {
        QFETCH(ClosePath, path);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        StartProgram(name);
        const auto origin = FindGraphImage(program_->GrabClient());
        ORVANTA_VERIFY_OR_SHOT(origin, Fail(name, QStringLiteral("graph image not found")));
        // Subtracting the graph's offset within the page from where it was found gives the page's
        // origin, from which the layout derives the button's position.
        const ScreenLayout layout{*origin - kGraphInPage};
        // Stays false unless the input went out, which separates a failed tool from a program that
        // ignored the request.
        bool sent = false;
        switch (path) {
        case ClosePath::ButtonClick:
            sent = program_->Click(layout.CloseButton().center());
            break;
        case ClosePath::ButtonKeyboard:
            // Tab order: tab strip (focused at start), slider a, slider b, close button.
            sent = program_->Keys({QStringLiteral("Tab"), QStringLiteral("Tab"),
                                   QStringLiteral("Tab"), QStringLiteral("space")});
            break;
        case ClosePath::AltF4:
            sent = program_->Keys({QStringLiteral("alt+F4")});
            break;
        case ClosePath::WindowManagerClose:
            // Asks the window manager to close the window, so no key or pointer input is involved.
            sent = server_
                       .Run(QStringLiteral("wmctrl"),
                            {QStringLiteral("-i"), QStringLiteral("-c"), program_->WindowId()})
                       .Ok();
            break;
        case ClosePath::CloseBox: {
            // openbox puts the close box last in the title bar, 10 px from the frame's
            // right and top edges with its default theme.
            const QRect frame = program_->FrameGeometry();
            // The frame is in screen coordinates, unlike the client-area point used for the
            // button. QRect::right() is left + width - 1: a frame at x = 100, 700 wide, gives 799
            // and a click at 789. The click goes wherever the pointer is, so it is sent only if
            // the move succeeded.
            sent =
                program_->MovePointer(QPoint(frame.right() - 10, frame.top() + 10)) &&
                server_
                    .Run(QStringLiteral("xdotool"), {QStringLiteral("click"), QStringLiteral("1")})
                    .Ok();
            break;
        }
        }
        QVERIFY2(sent, qPrintable(name + QStringLiteral(": the input could not be sent")));
        int exitCode = -1;
        const bool ended = program_->WaitForExit(kStartTimeoutMs, &exitCode);
        // A false result covers both a timeout and an abnormal end; Running() tells them apart,
        // and only the first has a window worth a screenshot.
        ORVANTA_VERIFY_OR_SHOT(
            ended, program_->Running()
                       ? Fail(name, QStringLiteral("the program is still running"))
                       : name + QStringLiteral(": the program was killed by a signal; log:\n") +
                             program_->LogTail());
        QVERIFY2(exitCode == 0, qPrintable(QStringLiteral("%1: exit code %2; log:\n%3")
                                               .arg(name)
                                               .arg(exitCode)
                                               .arg(program_->LogTail())));
    }
};

ORVANTA_TEST_MAIN(TestE2eWindow)
#include "test_e2e_window.moc"
