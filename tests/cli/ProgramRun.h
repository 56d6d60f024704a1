#pragma once
// The built program (ORVANTA_PROGRAM) run as a separate process with no display at all,
// for the command-line tests.

#include <QFile>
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

} // namespace orvanta::test
