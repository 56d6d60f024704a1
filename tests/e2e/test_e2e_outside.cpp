// The built program in situations it does not control: an X server with no window manager
// (nobody gives the new window the focus, yet the keyboard must work at once), its window
// destroyed by another client (the program must end, with exit code 0), and the X server
// ending under it.

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <memory>

#include "OrvantaScreen.h"
#include "TestMain.h"
#include "XServer.h"

using namespace orvanta::test;

namespace {

const QString kCaptionPrefix = QStringLiteral("Orvanta ©");

} // namespace

Q_DECLARE_METATYPE(XServer::WindowManager)

class TestE2eOutside : public QObject {
    Q_OBJECT

    std::unique_ptr<XServer> server_;
    std::unique_ptr<ProgramUnderTest> program_;
    int run_ = 0;

    // A fresh server and program; the window is found but given nothing from outside.
    void StartProgram(XServer::WindowManager wm, const QString& name) {
        server_ = std::make_unique<XServer>();
        const QString serverError = server_->Start(wm);
        QVERIFY2(serverError.isEmpty(), qPrintable(serverError));
        const QString path = qEnvironmentVariable("ORVANTA_E2E_PROGRAM");
        QVERIFY2(!path.isEmpty(), "ORVANTA_E2E_PROGRAM names no program");
        const QString log =
            QStringLiteral("%1/e2e-logs/outside-%2.log").arg(QDir::currentPath()).arg(++run_);
        program_ = std::make_unique<ProgramUnderTest>(*server_, path, log);
        const QString error = program_->Launch(kCaptionPrefix);
        QVERIFY2(error.isEmpty(), qPrintable(name + QStringLiteral(": ") + error));
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        while (!FindGraphImage(program_->GrabClient())) {
            QVERIFY2(!deadline.hasExpired(),
                     qPrintable(name + QStringLiteral(": no graph image appeared")));
            Pause(kPollIntervalMs);
        }
    }

    QString Focused() const {
        const CommandResult r =
            server_->Run(QStringLiteral("xdotool"), {QStringLiteral("getwindowfocus")});
        return r.Ok() ? QString::fromLatin1(r.out.trimmed()) : QString();
    }

    // Waits for the program to end; fails unless it ends normally with code 0.
    void ExpectExitZero(const QString& name) {
        int exitCode = -1;
        const bool ended = program_->WaitForExit(kStartTimeoutMs, &exitCode);
        QVERIFY2(ended, qPrintable(name + (program_->Running()
                                               ? QStringLiteral(": the program is still running")
                                               : QStringLiteral(": killed by a signal; log:\n") +
                                                     program_->LogTail())));
        QVERIFY2(exitCode == 0, qPrintable(QStringLiteral("%1: exit code %2; log:\n%3")
                                               .arg(name)
                                               .arg(exitCode)
                                               .arg(program_->LogTail())));
    }

private slots:
    void cleanup() {
        program_.reset();
        server_.reset();
    }

    // No window manager, the pointer away from the window: the window has the focus by
    // itself, Ctrl+Tab changes the page, Alt+F4 ends the program.
    void keyboardWithoutWindowManager() {
        const QString name = QStringLiteral("no window manager");
        StartProgram(XServer::WindowManager::None, name);
        QVERIFY(program_->MovePointer(QPoint(0, 0)));
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        while (Focused() != program_->WindowId()) {
            QVERIFY2(!deadline.hasExpired(),
                     qPrintable(QStringLiteral("the focus is on %1, not on the window %2")
                                    .arg(Focused(), program_->WindowId())));
            Pause(kPollIntervalMs);
        }

        const auto origin = FindGraphImage(program_->GrabClient());
        QVERIFY(origin);
        const QRect graph = ScreenLayout{*origin - kGraphInPage}.Graph();
        const QImage linear = program_->GrabClient().copy(graph);
        QVERIFY(program_->Keys({QStringLiteral("ctrl+Tab")}));
        // The quadratic page shows its own graph in the same place.
        const QDeadlineTimer pageDeadline(kSettleTimeoutMs);
        while (program_->GrabClient().copy(graph) == linear) {
            QVERIFY2(!pageDeadline.hasExpired(), "Ctrl+Tab changed nothing on the screen");
            Pause(kPollIntervalMs);
        }

        QVERIFY(program_->Keys({QStringLiteral("alt+F4")}));
        ExpectExitZero(name);
    }

    void destroyedFromOutside_data() {
        QTest::addColumn<XServer::WindowManager>("wm");
        QTest::newRow("with openbox") << XServer::WindowManager::Openbox;
        QTest::newRow("without a window manager") << XServer::WindowManager::None;
    }
    void destroyedFromOutside() {
        QFETCH(XServer::WindowManager, wm);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        StartProgram(wm, name);
        const CommandResult r = server_->Run(QStringLiteral("xdotool"),
                                             {QStringLiteral("windowclose"), program_->WindowId()});
        QVERIFY2(r.Ok(), r.err.constData());
        ExpectExitZero(name);
    }

    // The X server ends under the program: the toolkit ends the process with exit code 1
    // ("The X11 connection broke"), and the sanitizer build reports no leak of its own or
    // of the libraries it uses at that exit.
    void serverGoesAway() {
        const QString name = QStringLiteral("server goes away");
        StartProgram(XServer::WindowManager::Openbox, name);
        server_->Stop();
        int exitCode = -1;
        const bool ended = program_->WaitForExit(kStartTimeoutMs, &exitCode);
        QVERIFY2(ended, qPrintable(QStringLiteral("still running or killed by a signal; log:\n") +
                                   program_->LogTail()));
        QVERIFY2(
            exitCode == 1,
            qPrintable(
                QStringLiteral("exit code %1; log:\n%2").arg(exitCode).arg(program_->LogTail())));
        QVERIFY2(!program_->LogTail(200).contains(QStringLiteral("Sanitizer")),
                 qPrintable(program_->LogTail(200)));
    }
};

ORVANTA_TEST_MAIN(TestE2eOutside)
#include "test_e2e_outside.moc"
