// The frame routine's contract on the scale position: 1…10 draw, anything else stops the
// program with a message naming the contract in debug and sanitizer builds (release
// builds do not check). Each drawing runs in a child process of this test, so a stop can
// be observed.

#include <QProcess>
#include <QTest>
#include <climits>
#include <sys/resource.h>

#include "Application.h"
#include "Bitmap.h"
#include "Main.h"
#include "frame/RysowanieRamki.h"

namespace {

const char* const kDrawArgument = "--draw-frame";
const QByteArray kContract = "RysujRamke: the scale position p must lie in 1...10";

// The child's work: one frame at scale position p on a graph-sized bitmap.
int DrawFrame(int argc, char** argv, int p) {
    const rlimit noCore{0, 0}; // an expected stop leaves no core file behind
    setrlimit(RLIMIT_CORE, &noCore);
    orvanta::TApplication app(argc, argv);
    orvanta::TBitmap bitmap(465, 433);
    orvanta::RysujRamke(bitmap.Canvas(), p, bitmap.Width(), bitmap.Height());
    return 0;
}

struct ChildResult {
    bool crashed = false;
    int exitCode = -1;
    QByteArray err;
};

ChildResult RunChild(int p) {
    QProcess child;
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kDrawArgument), QString::number(p)});
    ChildResult r;
    if (!child.waitForFinished(60000)) {
        child.kill();
        child.waitForFinished();
    }
    r.crashed = child.exitStatus() == QProcess::CrashExit;
    r.exitCode = child.exitCode();
    r.err = child.readAllStandardError();
    return r;
}

} // namespace

class TestFramePrecondition : public QObject {
    Q_OBJECT
private slots:
    void inRangeDraws_data() {
        QTest::addColumn<int>("p");
        QTest::addRow("smallest") << 1;
        QTest::addRow("largest") << 10;
    }
    void inRangeDraws() {
        QFETCH(int, p);
        const ChildResult r = RunChild(p);
        QVERIFY2(!r.crashed && r.exitCode == 0, r.err.constData());
    }

    void outOfRangeStops_data() {
        QTest::addColumn<int>("p");
        QTest::addRow("0 (the unused table entry)") << 0;
        QTest::addRow("11 (past the tables)") << 11;
        QTest::addRow("-1") << -1;
        QTest::addRow("INT_MIN") << INT_MIN;
        QTest::addRow("INT_MAX") << INT_MAX;
    }
    void outOfRangeStops() {
#if !defined(ORVANTA_CHECK_PRECONDITIONS) && defined(NDEBUG)
        QSKIP("release builds do not check preconditions");
#endif
        QFETCH(int, p);
        const ChildResult r = RunChild(p);
        QVERIFY2(r.crashed,
                 qPrintable(
                     QStringLiteral("p = %1 ended normally with code %2").arg(p).arg(r.exitCode)));
        QVERIFY2(r.err.contains(kContract), r.err.constData());
        QVERIFY2(!r.err.contains("runtime error") && !r.err.contains("out_of_range"),
                 r.err.constData());
    }
};

int main(int argc, char** argv) {
    if (argc == 3 && qstrcmp(argv[1], kDrawArgument) == 0) {
        int one = 1;
        return DrawFrame(one, argv, QByteArray(argv[2]).toInt());
    }
    orvanta::TApplication app(argc, argv);
    app.SetTitle(QString::fromUtf8(orvanta::TytulAplikacji));
    TestFramePrecondition test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_frame_precondition.moc"
