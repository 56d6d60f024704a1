// Graphs out of the built program on a real X server with a window manager: Ctrl+C puts
// the graph on the X clipboard, read back with xclip as a PNG and as text, pixel for pixel
// what the screen shows and what the command line renders for the same sliders; a save
// into a read-only folder shows the error box, leaves the old file byte for byte as it
// was, and the program goes on.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>
#include <unistd.h>

#include "OrvantaScreen.h"
#include "TestMain.h"
#include "XServer.h"

using namespace orvanta::test;

namespace {

const QString kCaptionPrefix = QStringLiteral("Orvanta ©");

QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestE2eExport : public QObject {
    Q_OBJECT

    XServer server_;
    std::unique_ptr<ProgramUnderTest> program_;
    QTemporaryDir dir_;
    int run_ = 0;

    QString ProgramPath() const { return qEnvironmentVariable("ORVANTA_E2E_PROGRAM"); }

    // Starts `path` (the program, or a script that runs it) and waits for its graph.
    void StartProgram(const QString& name, const QString& path) {
        const QString log = QStringLiteral("%1/e2e-logs/export-%2-%3.log")
                                .arg(QDir::currentPath())
                                .arg(++run_)
                                .arg(name.section(QLatin1Char(' '), 0, 0));
        program_ = std::make_unique<ProgramUnderTest>(server_, path, log);
        const QString error = program_->Start(kCaptionPrefix);
        QVERIFY2(error.isEmpty(), qPrintable(name + QStringLiteral(": ") + error));
        QVERIFY2(GraphOnScreen().has_value(), qPrintable(Fail(name, "no graph image appeared")));
    }

    // The graph image as the screen shows it, once it is there (and, with `like`, once it
    // shows those pixels: a redraw reaches the screen some time after the key).
    std::optional<QImage> GraphOnScreen(const QImage& like = QImage()) {
        std::optional<QImage> last;
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        while (!deadline.hasExpired()) {
            const QImage client = program_->GrabClient();
            if (const auto at = FindGraphImage(client)) {
                last = Rgb32(client.copy(QRect(*at, kGraphSize)));
                if (like.isNull() || *last == like) {
                    return last;
                }
            }
            Pause(kPollIntervalMs);
        }
        return last;
    }

    QString Fail(const QString& name, const QString& what) {
        return QStringLiteral("%1: %2; screenshot %3")
            .arg(name, what,
                 SaveFailureScreenshot(server_.GrabScreen(), QStringLiteral("export-") + name));
    }

    // The clipboard's contents in `target` format, read with xclip; waits until the
    // program owns the clipboard with something other than `unlike`.
    QByteArray Clipboard(const QString& target, const QByteArray& unlike = {}) {
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        while (!deadline.hasExpired()) {
            const CommandResult r = server_.Run(
                QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard"),
                                          QStringLiteral("-t"), target, QStringLiteral("-o")});
            if (r.Ok() && !r.out.isEmpty() && r.out != unlike) {
                return r.out;
            }
            Pause(kPollIntervalMs);
        }
        return {};
    }

    // A dialog window of the program captioned exactly `caption`, other than `besides`,
    // appears (popups such as the file name completer, captioned with the application's
    // name, do not count); its id, or empty.
    QString WaitForDialog(const QString& caption, const QString& besides = QString()) {
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        while (!deadline.hasExpired()) {
            const CommandResult r = server_.Run(
                QStringLiteral("xdotool"),
                {QStringLiteral("search"), QStringLiteral("--onlyvisible"), QStringLiteral("--pid"),
                 QString::number(program_->Pid()), QStringLiteral("--name"),
                 QLatin1Char('^') + QRegularExpression::escape(caption) + QLatin1Char('$')});
            for (const QByteArray& id : r.out.trimmed().split('\n')) {
                const CommandResult type = server_.Run(
                    QStringLiteral("xprop"), {QStringLiteral("-id"), QString::fromLatin1(id),
                                              QStringLiteral("_NET_WM_WINDOW_TYPE")});
                if (!id.isEmpty() && id != besides.toLatin1() &&
                    type.out.contains("_NET_WM_WINDOW_TYPE_DIALOG")) {
                    return QString::fromLatin1(id);
                }
            }
            Pause(kPollIntervalMs);
        }
        return {};
    }

    bool WindowGone(const QString& id) {
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        while (!deadline.hasExpired()) {
            const CommandResult r =
                server_.Run(QStringLiteral("xwininfo"), {QStringLiteral("-id"), id});
            if (!r.Ok() || r.out.contains("IsUnMapped")) {
                return true;
            }
            Pause(kPollIntervalMs);
        }
        return false;
    }

private slots:
    void initTestCase() {
        QVERIFY2(!ProgramPath().isEmpty(), "ORVANTA_E2E_PROGRAM names no program");
        QVERIFY(dir_.isValid());
        const QString error = server_.Start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanup() { program_.reset(); }

    void cleanupTestCase() { server_.Stop(); }

    // Keys bring the window to a state; Ctrl+C; the clipboard's PNG equals the graph on
    // the screen and the command line's render of the same state, and its text is the
    // formula.
    void copyToClipboard_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("render"); // the same state on the command line
        QTest::addColumn<QString>("text");
        QTest::newRow("linear start")
            << QStringList{} << QStringList{"liniowa", "2", "3"} << QStringLiteral("y = 2x + 3");
        // Tab order: the tab strip (focused at start), then slider a.
        QTest::newRow("linear a at its end")
            << QStringList{"Tab", "End"} << QStringList{"liniowa", "10", "3"}
            << QStringLiteral("y = 10x + 3");
        QTest::newRow("quadratic start")
            << QStringList{"ctrl+Tab"} << QStringList{"kwadratowa", "2", "3", "4"}
            << QStringLiteral("y = 2x² + 3x + 4");
    }
    void copyToClipboard() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, render);
        QFETCH(QString, text);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        StartProgram(name, ProgramPath());
        // Something else on the clipboard first, owned by xclip.
        const CommandResult seeded = server_.Run(
            QStringLiteral("sh"),
            {QStringLiteral("-c"), QStringLiteral("echo before | xclip -selection clipboard")});
        QVERIFY2(seeded.Ok(), "xclip could not take the clipboard");
        QVERIFY(program_->Keys(keys + QStringList{QStringLiteral("ctrl+c")}));

        const QByteArray png = Clipboard(QStringLiteral("image/png"));
        QImage copied;
        QVERIFY2(copied.loadFromData(png, "PNG"),
                 qPrintable(Fail(name, QStringLiteral("no PNG on the clipboard"))));
        QCOMPARE(copied.size(), kGraphSize);
        const std::optional<QImage> shown = GraphOnScreen(Rgb32(copied));
        QVERIFY2(shown, qPrintable(Fail(name, "no graph on the screen")));
        QVERIFY2(*shown == Rgb32(copied),
                 qPrintable(Fail(name, QStringLiteral("the clipboard's image differs from the "
                                                      "graph on the screen"))));
        QCOMPARE(QString::fromUtf8(Clipboard(QStringLiteral("UTF8_STRING"), "before\n")), text);

        // The command line, with no display, renders the same pixels.
        const QString file = dir_.filePath(name + QStringLiteral(".png"));
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.remove(QStringLiteral("DISPLAY"));
        const CommandResult rendered = RunCommand(
            ProgramPath(),
            QStringList{QStringLiteral("--render")} + render + QStringList{"-o", file}, env);
        QVERIFY2(rendered.Ok(), rendered.err.constData());
        QImage fromCommandLine;
        QVERIFY(fromCommandLine.load(file, "PNG"));
        QVERIFY2(Rgb32(fromCommandLine) == Rgb32(copied),
                 "the command line's render differs from the window's graph");
    }

    // Saving over a file in a folder that cannot be written: the overwrite question, then
    // the error box titled "Orvanta"; the old file keeps every byte, nothing is left
    // beside it, and after OK the program goes on (it still copies).
    void saveIntoReadOnlyFolder() {
        const QString name = QStringLiteral("read-only");
        const QString folder = dir_.filePath(QStringLiteral("read-only"));
        QVERIFY(QDir().mkpath(folder));
        const QString path = folder + QStringLiteral("/wykres_liniowa_a2_b3_rozmiar6.png");
        const QByteArray old("the old picture, which must stay");
        {
            QFile file(path);
            QVERIFY(file.open(QIODevice::WriteOnly) && file.write(old) == old.size());
        }
        QString program = ProgramPath();
        if (::geteuid() != 0) {
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner));
        } else {
            // Permission bits do not stop the superuser: the program runs in a mount
            // namespace of its own where the folder is mounted read-only.
            const CommandResult probe = RunCommand(
                QStringLiteral("unshare"),
                {QStringLiteral("--mount"), QStringLiteral("--map-root-user"), QStringLiteral("sh"),
                 QStringLiteral("-c"),
                 QStringLiteral("mount --bind \"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" "
                                "\"$0\" && ! touch \"$0/probe\" 2>/dev/null"),
                 folder},
                QProcessEnvironment::systemEnvironment());
            if (!probe.Ok()) {
                QSKIP("no read-only folder can be made for the superuser here (unshare)");
            }
            program = dir_.filePath(QStringLiteral("run-with-read-only-folder"));
            QFile script(program);
            QVERIFY(script.open(QIODevice::WriteOnly));
            script.write(QStringLiteral("#!/bin/sh\n"
                                        "exec unshare --mount --map-root-user sh -c 'mount --bind "
                                        "\"$0\" \"$0\" && mount -o remount,bind,ro \"$0\" \"$0\" "
                                        "&& exec \"$1\"' '%1' '%2'\n")
                             .arg(folder, ProgramPath())
                             .toUtf8());
            script.close();
            QVERIFY(script.setPermissions(script.permissions() | QFile::ExeOwner));
        }
        // The dialog opens in the Pictures folder with the default name, which is the old
        // file's: the read-only folder is made the Pictures folder, so nothing needs typing
        // into the dialog (its completer races with typed keys in a slow build).
        const QString config = dir_.filePath(QStringLiteral("config-read-only"));
        QVERIFY(QDir().mkpath(config));
        {
            QFile dirs(config + QStringLiteral("/user-dirs.dirs"));
            QVERIFY(dirs.open(QIODevice::WriteOnly));
            dirs.write(QStringLiteral("XDG_PICTURES_DIR=\"%1\"\n").arg(folder).toUtf8());
        }
        const QByteArray configBefore = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config)); // inherited by the program
        StartProgram(name, program);
        if (configBefore.isEmpty()) {
            qunsetenv("XDG_CONFIG_HOME");
        } else {
            qputenv("XDG_CONFIG_HOME", configBefore);
        }

        QVERIFY(program_->Keys({QStringLiteral("ctrl+s")}));
        const QString dialog = WaitForDialog(QStringLiteral("Zapisz wykres jako"));
        QVERIFY2(!dialog.isEmpty(), qPrintable(Fail(name, "no save dialog")));
        QVERIFY(program_->Keys({QStringLiteral("Return")}));
        // The dialog's own question (the file exists), captioned as the dialog: Yes.
        const QString question = WaitForDialog(QStringLiteral("Zapisz wykres jako"), dialog);
        QVERIFY2(!question.isEmpty(), qPrintable(Fail(name, "no overwrite question")));
        QVERIFY(program_->Keys({QStringLiteral("alt+y")}));
        const QString errorBox = WaitForDialog(QStringLiteral("Orvanta"));
        QVERIFY2(!errorBox.isEmpty(), qPrintable(Fail(name, "no error box")));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), old);
        QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden | QDir::System),
                 QStringList{QFileInfo(path).fileName()});

        QVERIFY(server_
                    .Run(QStringLiteral("xdotool"),
                         {QStringLiteral("windowactivate"), QStringLiteral("--sync"), errorBox})
                    .finished);
        QVERIFY(program_->Keys({QStringLiteral("Return")}));
        QVERIFY2(WindowGone(errorBox), qPrintable(Fail(name, "the error box stayed")));
        QVERIFY2(program_->Running(), qPrintable(program_->LogTail()));
        server_.Run(QStringLiteral("xdotool"), {QStringLiteral("windowactivate"),
                                                QStringLiteral("--sync"), program_->WindowId()});
        QVERIFY(program_->Keys({QStringLiteral("ctrl+c")}));
        QImage copied;
        QVERIFY2(copied.loadFromData(Clipboard(QStringLiteral("image/png")), "PNG"),
                 qPrintable(Fail(name, "nothing copied after the error box")));
    }
};

ORVANTA_TEST_MAIN(TestE2eExport)
#include "test_e2e_export.moc"
