#pragma once
// The built program (ORVANTA_PROGRAM) run as a separate process with no display at all,
// for the command-line tests.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace orvanta::test {

struct Run {
    bool finished = false; // false: killed after the time limit (e.g. a window opened)
    int exitCode = -1;
    QByteArray out;
    QByteArray err;
};

// Runs the program with `args`. No display exists for it: DISPLAY and WAYLAND_DISPLAY
// are removed, and QT_QPA_PLATFORM is `platform` ("offscreen": a program that opened its
// window would run until killed; "xcb": one that created the toolkit would abort). As in
// a desktop session, XDG_RUNTIME_DIR names a private folder (without one the toolkit
// warns on stderr).
// `stdoutFile`: where standard output goes instead of a pipe.
inline Run RunProgram(const QStringList& args, const QString& platform,
                      const QString& stdoutFile = QString()) {
    static QTemporaryDir runtime;
    QFile::setPermissions(runtime.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    QProcess process;
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    if (!stdoutFile.isEmpty()) {
        process.setStandardOutputFile(stdoutFile);
    }
    process.start(qEnvironmentVariable("ORVANTA_PROGRAM"), args);
    Run run;
    if (!process.waitForStarted(10000)) {
        return run;
    }
    // Generous: the sanitizer build starts several times slower.
    run.finished = process.waitForFinished(30000) && process.exitStatus() == QProcess::NormalExit;
    if (!run.finished) {
        process.kill();
        process.waitForFinished(5000);
    }
    run.exitCode = process.exitCode();
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

inline QString Describe(const Run& run) {
    return QStringLiteral("finished %1, exit code %2, stdout %3 bytes, stderr \"%4\"")
        .arg(run.finished)
        .arg(run.exitCode)
        .arg(run.out.size())
        .arg(QString::fromUtf8(run.err));
}

// A private folder for the outputs of a test, holding from the start a file where a
// folder is expected ("a-file") and a folder where a file is expected ("a-folder").
class ScratchFolder {
public:
    bool Prepare() {
        QFile file(Path(QStringLiteral("a-file")));
        return dir_.isValid() && file.open(QIODevice::WriteOnly) &&
               QDir(dir_.path()).mkdir(QStringLiteral("a-folder"));
    }
    QString Path(const QString& name) const { return dir_.filePath(name); }
    // The names of the plain files in the folder.
    QStringList Files() const { return QDir(dir_.path()).entryList(QDir::Files); }

private:
    QTemporaryDir dir_;
};

// What is wrong with a run that a bad argument must end: exit code 2, nothing on standard
// output, and one line on standard error, "orvanta: …", that contains `names` and points to
// --help or, for a path that cannot be written, gives the system's reason after
// `cannotWrite`. `output`, when given, is the file the arguments name: it must not exist.
// The folder of `scratch` must still be a folder. An empty text when all is well.
inline QString RefusalFault(const Run& run, const QString& names, const QString& cannotWrite,
                            const QString& output, const ScratchFolder& scratch) {
    if (!run.finished) {
        return "it did not end (a window opened?): " + Describe(run);
    }
    if (run.exitCode != 2 || !run.out.isEmpty()) {
        return Describe(run);
    }
    const QString err = QString::fromUtf8(run.err);
    if (!err.startsWith(QLatin1String("orvanta: ")) || !err.endsWith(QLatin1Char('\n')) ||
        err.count(QLatin1Char('\n')) != 1) {
        return "not one line \"orvanta: ...\": " + Describe(run);
    }
    if (!err.contains(names)) {
        return "does not name " + names + ": " + err;
    }
    if (!err.contains(QLatin1String("(see 'orvanta --help')")) && !err.contains(cannotWrite)) {
        return "neither points to --help nor gives a reason: " + err;
    }
    if (!output.isEmpty() && QFileInfo::exists(output)) {
        return output + " was written";
    }
    if (!QFileInfo(scratch.Path(QStringLiteral("a-folder"))).isDir()) {
        return QStringLiteral("the folder was replaced");
    }
    return {};
}

} // namespace orvanta::test
