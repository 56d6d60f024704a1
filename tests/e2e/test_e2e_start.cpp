// Start-up against a display that cannot be used: the built program prints one line on
// stderr naming the display or platform and how to run it under a virtual X server, and
// ends with exit code 1 (not an abort). And the check itself, in this process, against a
// real X server and a listening Wayland socket: what can be opened passes.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include "DisplayCheck.h"
#include "TestMain.h"
#include "XServer.h"

using namespace orvanta::test;

namespace {

using Env = QList<QPair<QString, QString>>; // variables to set; an empty value unsets

// A display number with no server: no socket and no lock file.
QString FreeDisplay() {
    // The search has no upper bound and returns the first number that has neither file. With
    // nothing at 4077 the result is ":4077". If only a lock file exists for 4077, that number is
    // passed over too and 4078 is tried.
    for (int n = 4077;; ++n) {
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n)) &&
            !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
            return QStringLiteral(":%1").arg(n);
        }
    }
}

// Applies `env` to this process (the check reads the process environment) and restores
// every variable it touched when it goes.
class ScopedEnvironment {
public:
    // Entries are applied in list order, so when a name occurs twice the later entry decides the
    // value in force.
    explicit ScopedEnvironment(const Env& env) {
        for (const auto& [name, value] : env) {
            const QByteArray key = name.toLatin1();
            // The old value is read before the change below. The separate flag is needed because
            // qgetenv gives an empty array both for an unset variable and for one set to nothing.
            saved_.append({key, qgetenv(key.constData()), qEnvironmentVariableIsSet(key)});
            // An empty value means unset, so a list of this type cannot ask for a variable that
            // exists but is empty.
            if (value.isEmpty()) {
                qunsetenv(key.constData());
            } else {
                qputenv(key.constData(), value.toLocal8Bit());
            }
        }
    }
    ~ScopedEnvironment() {
        for (const Saved& s : saved_) {
            if (s.wasSet) {
                qputenv(s.name.constData(), s.value);
            } else {
                qunsetenv(s.name.constData());
            }
        }
    }

private:
    struct Saved {
        QByteArray name;
        QByteArray value;
        bool wasSet;
    };
    QList<Saved> saved_;
};

// A listening Unix socket at `path`, as a Wayland compositor offers one; closed and
// removed when it goes.
class ListeningSocket {
public:
    // The constructor reports no error itself: after a failure at any step listening_ stays false,
    // and the caller has to ask Listening().
    explicit ListeningSocket(const QByteArray& path) : path_(path) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        // The path must leave room for a terminating zero in sun_path. With Linux's 108 bytes, a
        // path of 107 bytes fits and one of 108 is refused, leaving fd_ at -1 so that the
        // destructor does nothing. The copy below needs this check, and the zero comes from the
        // empty initialiser of address.
        if (static_cast<std::size_t>(path.size()) >= sizeof address.sun_path) {
            return;
        }
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        // The steps run in this order and stop at the first failure. Nothing here ever calls
        // accept: once listen has succeeded, the kernel completes a client's connect by itself and
        // queues it, which is enough for a check that only connects.
        listening_ =
            fd_ >= 0 &&
            ::bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0 &&
            ::listen(fd_, 4) == 0;
    }
    ~ListeningSocket() {
        // Closing the descriptor does not remove the socket's file from the folder, hence the
        // separate unlink.
        if (fd_ >= 0) {
            ::close(fd_);
            ::unlink(path_.constData());
        }
    }
    // A copy would close the same descriptor and unlink the same path a second time.
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;
    bool Listening() const { return listening_; }

private:
    QByteArray path_;
    int fd_ = -1;
    bool listening_ = false;
};

} // namespace

// Both tests use runtime_ as XDG_RUNTIME_DIR. The failing rows look there for "wayland-0" and
// "no-socket-here", so neither name may ever be created in it; usableDisplay calls its own socket
// "wayland-test" and removes it when it returns.
class TestE2eStart : public QObject {
    Q_OBJECT

    QTemporaryDir runtime_; // an XDG_RUNTIME_DIR with no Wayland socket in it

private slots:
    void unusableDisplay_data() {
        QTest::addColumn<Env>("env");
        QTest::addColumn<QString>("named"); // what the line must name
        // Looked up once, so the value a row sets and the text it expects are the same display.
        const QString free = FreeDisplay();
        // The top-level domain .invalid is reserved and never resolves, so this row needs no
        // particular network.
        const QString noX = QStringLiteral("no-such-host.invalid:0");
        // The base of every row: it takes away whatever the desktop running the test has set. Rows
        // append to it, and since the list is applied in order, an appended DISPLAY replaces the
        // removal made here.
        const Env clean{{QStringLiteral("DISPLAY"), {}},
                        {QStringLiteral("WAYLAND_DISPLAY"), {}},
                        {QStringLiteral("QT_QPA_PLATFORM"), {}},
                        {QStringLiteral("XDG_SESSION_TYPE"), {}},
                        {QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path()}};
        QTest::newRow("DISPLAY not set") << clean << QStringLiteral("DISPLAY is not set");
        // The expected text includes the quotation marks, so the whole name must match: ":4077" in
        // quotes is not found in a message about ":40771".
        QTest::newRow("no server on the display")
            << clean + Env{{QStringLiteral("DISPLAY"), free}} << QLatin1Char('"') + free + '"';
        QTest::newRow("unknown host")
            << clean + Env{{QStringLiteral("DISPLAY"), noX}} << QLatin1Char('"') + noX + '"';
        QTest::newRow("xcb asked for, no server")
            << clean + Env{{QStringLiteral("DISPLAY"), free},
                           {QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}}
            << QLatin1Char('"') + free + '"';
        QTest::newRow("unknown platform")
            << clean + Env{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonexistent")}}
            << QStringLiteral("\"nonexistent\"");
        QTest::newRow("Wayland socket missing")
            << clean + Env{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")},
                           {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("no-socket-here")}}
            << QStringLiteral("\"no-socket-here\"");
        QTest::newRow("WAYLAND_DISPLAY set to no socket, DISPLAY unset")
            << clean + Env{{QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("no-socket-here")}}
            << QStringLiteral("\"no-socket-here\"");
        // WAYLAND_DISPLAY is unset here, so the name expected is the Wayland client library's
        // default, "wayland-0".
        QTest::newRow("Wayland session, nothing reachable")
            << clean + Env{{QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland")}}
            << QStringLiteral("\"wayland-0\"");
        // Qt takes a list separated by semicolons and tries the platforms in turn. DISPLAY names a
        // display without a server so that xcb fails as well; with a working one this list would
        // pass, as usableDisplay shows.
        QTest::newRow("every platform of a list fails, the first is named")
            << clean + Env{{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonexistent;xcb")},
                           {QStringLiteral("DISPLAY"), free}}
            << QStringLiteral("\"nonexistent\"");
    }
    void unusableDisplay() {
        QFETCH(Env, env);
        QFETCH(QString, named);
        const QString program = qEnvironmentVariable("ORVANTA_E2E_PROGRAM");
        QVERIFY2(!program.isEmpty(), "ORVANTA_E2E_PROGRAM names no program");
        // The changes go into a copy handed to the child, so this process keeps its own
        // environment and rows do not affect each other.
        QProcessEnvironment penv = QProcessEnvironment::systemEnvironment();
        for (const auto& [name, value] : env) {
            if (value.isEmpty()) {
                penv.remove(name);
            } else {
                penv.insert(name, value);
            }
        }
        const CommandResult r = RunCommand(program, {}, penv, kStartTimeoutMs);
        const QString err = QString::fromLocal8Bit(r.err);
        QVERIFY2(r.finished, qPrintable(QStringLiteral("killed by a signal or still running; "
                                                       "exit code %1, stderr:\n%2")
                                            .arg(r.exitCode)
                                            .arg(err)));
        QVERIFY2(r.exitCode == 1,
                 qPrintable(QStringLiteral("exit code %1, stderr:\n%2").arg(r.exitCode).arg(err)));
        QVERIFY2(r.out.isEmpty(), r.out.constData());
        // One line: the program, the failing display or platform, how to run it anyway.
        const QRegularExpression line(QStringLiteral("^orvanta: [^\n]*%1[^\n]*; to run without a "
                                                     "screen use: xvfb-run -a [^\n]*orvanta\n$")
                                          .arg(QRegularExpression::escape(named)));
        // The name is escaped in the pattern, so the dots in "no-such-host.invalid:0" match only
        // dots. The anchors and the classes without a newline make the match fail if other text
        // stands on a line before or after the message.
        QVERIFY2(line.match(err).hasMatch(), qPrintable(QStringLiteral("stderr: ") + err));
    }

    // What the toolkit can open passes the check.
    void usableDisplay() {
        XServer server;
        const QString error = server.Start(XServer::WindowManager::None);
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const ListeningSocket wayland(
            QFile::encodeName(runtime_.filePath(QStringLiteral("wayland-test"))));
        QVERIFY2(wayland.Listening(), "cannot listen on a Unix socket in the temporary directory");

        // Each case lists only its differences from the common environment set in the loop. For a
        // list of platforms, one that can be opened is enough, wherever it stands.
        const struct {
            const char* what;
            Env env;
        } cases[] = {
            {"X11 by default", {{QStringLiteral("QT_QPA_PLATFORM"), {}}}},
            {"xcb asked for", {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb")}}},
            {"an unknown platform before xcb",
             {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("nonexistent;xcb")}}},
            {"a missing Wayland socket before xcb",
             {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland;xcb")},
              {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("no-socket-here")}}},
            {"a listening Wayland socket",
             {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland")},
              {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-test")}}},
            {"a listening Wayland socket, DISPLAY unset, no platform named",
             {{QStringLiteral("QT_QPA_PLATFORM"), {}},
              {QStringLiteral("DISPLAY"), {}},
              {QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-test")}}},
            {"the offscreen platform, DISPLAY unset",
             {{QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen")},
              {QStringLiteral("DISPLAY"), {}}}},
        };
        for (const auto& c : cases) {
            // The case's entries come last and so override the common ones: a case with an empty
            // DISPLAY first gets the server's display, then loses it. The object must exist before
            // DisplayProblem is called and lasts for one turn of the loop.
            const ScopedEnvironment scoped(
                Env{{QStringLiteral("DISPLAY"), server.Display()},
                    {QStringLiteral("XDG_SESSION_TYPE"), {}},
                    {QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path()}} +
                c.env);
            // An empty string means that no problem was found; otherwise the text goes into the
            // failure message.
            const std::string problem = orvanta::DisplayProblem("orvanta");
            QVERIFY2(problem.empty(), qPrintable(QStringLiteral("%1: %2").arg(
                                          QLatin1String(c.what), QString::fromStdString(problem))));
        }
    }
};

ORVANTA_TEST_MAIN(TestE2eStart)
#include "test_e2e_start.moc"
