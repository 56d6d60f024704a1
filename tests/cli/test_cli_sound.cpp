// orvanta --sound run as a separate process with no display: bad arguments end with one
// line on stderr and exit code 2, writing nothing; a good command line writes a WAV file
// (or standard output) whose header says PCM, 2 channels, 44,100 Hz, 16 bits, 132,300
// frames, and whose samples are the graph's audio trace.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include "ProgramRun.h"
#include "TestMain.h"
#include "graph/StanWykresu.h"
#include "sound/SladDzwiekowy.h"

using namespace orvanta;
using orvanta::test::Describe;
using orvanta::test::RefusalFault;
using orvanta::test::Run;
using orvanta::test::RunProgram;
using orvanta::test::ScratchFolder;

namespace {

// The fields of a canonical 44-byte WAV header, read by hand.
struct WavHeader {
    QByteArray riff, wave, fmt, data;
    quint32 riffSize = 0, fmtSize = 0, byteRate = 0, dataSize = 0, sampleRate = 0;
    quint16 format = 0, channels = 0, blockAlign = 0, bits = 0;
};

// Reads each field at a fixed offset, so it holds only for a 16-byte fmt chunk followed directly
// by the data chunk at byte 36. Fewer than 44 bytes give back the default header, with empty tags
// and zeros, instead of reading past the end.
WavHeader ReadHeader(const QByteArray& bytes) {
    WavHeader h;
    if (bytes.size() < 44) {
        return h;
    }
    // qFromLittleEndian takes the raw bytes at any alignment and gives the same numbers on a
    // big-endian host, which casting to a struct would not.
    const auto* p = reinterpret_cast<const uchar*>(bytes.constData());
    h.riff = bytes.mid(0, 4);
    h.riffSize = qFromLittleEndian<quint32>(p + 4);
    h.wave = bytes.mid(8, 4);
    h.fmt = bytes.mid(12, 4);
    h.fmtSize = qFromLittleEndian<quint32>(p + 16);
    h.format = qFromLittleEndian<quint16>(p + 20);
    h.channels = qFromLittleEndian<quint16>(p + 22);
    h.sampleRate = qFromLittleEndian<quint32>(p + 24);
    h.byteRate = qFromLittleEndian<quint32>(p + 28);
    h.blockAlign = qFromLittleEndian<quint16>(p + 32);
    h.bits = qFromLittleEndian<quint16>(p + 34);
    h.data = bytes.mid(36, 4);
    h.dataSize = qFromLittleEndian<quint32>(p + 40);
    return h;
}

} // namespace

// Each test starts the program through RunProgram and judges its exit code, streams and files. All
// share scratch_, and Qt Test runs the slots in the order declared: badArgument expects the folder
// to hold only "a-file", so it has to stay ahead of wavFile and replacesAnExistingFile, which
// leave their WAV files there.
class TestCliSound : public QObject {
    Q_OBJECT

    ScratchFolder scratch_;
    QString Out(const QString& name) const { return scratch_.Path(name); }

private slots:
    // Runs once before the other slots; a failure here makes Qt Test skip them all, so none runs
    // without a program to start or a prepared folder.
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("ORVANTA_PROGRAM"), "ORVANTA_PROGRAM is not set");
        QVERIFY(scratch_.Prepare());
    }

    // Each row holds the arguments, a text the refusal is checked for, and the output path handed
    // to RefusalFault. The path stays empty where the command line names no output file.
    void badArgument_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("output");
        const QString out = Out(QStringLiteral("never.wav"));
        const QString o = QStringLiteral("-o");
        // Puts --sound in front of the row's own arguments, so {"liniowa", "2"} runs as "--sound
        // liniowa 2".
        const auto row = [&](const char* name, const QStringList& rest, const QString& names,
                             const QString& output = QString()) {
            QTest::newRow(name) << QStringList{QStringLiteral("--sound")} + rest << names << output;
        };
        row("no function", {}, "--sound needs a function");
        row("unknown function", {"sinus", "1", "2", o, out}, "'sinus' for --sound", out);
        row("linear b missing", {"liniowa", "2", o, out}, "missing coefficient b of --sound", out);
        row("quadratic c missing", {"kwadratowa", "1", "2", o, out}, "missing coefficient c", out);
        row("fraction", {"liniowa", "2.5", "1", o, out}, "'2.5'", out);
        row("word", {"kwadratowa", "1", "dwa", "0", o, out}, "'dwa'", out);
        // One beyond either end of the sliders' ranges (the core's).
        const RodzajFunkcji L = RodzajFunkcji::Liniowa, K = RodzajFunkcji::Kwadratowa;
        // The limits are asked of the core rather than typed in, so the rows follow a changed
        // range. Index 0 is a and index 2 is c; max + 1 and min - 1 are the nearest whole numbers
        // that must be refused.
        const QString linAOver = QString::number(ZakresWspolczynnika(L, 0).max + 1);
        const QString kwAUnder = QString::number(ZakresWspolczynnika(K, 0).min - 1);
        const QString kwCOver = QString::number(ZakresWspolczynnika(K, 2).max + 1);
        const QString sizeUnder = QString::number(ZakresRozmiaru().min - 1);
        const QString sizeOver = QString::number(ZakresRozmiaru().max + 1);
        const auto quoted = [](const QString& v) { return "'" + v + "'"; };
        row("linear a over", {"liniowa", linAOver, "0", o, out}, quoted(linAOver), out);
        row("quadratic a under", {"kwadratowa", kwAUnder, "0", "0", o, out}, quoted(kwAUnder), out);
        row("quadratic c over", {"kwadratowa", "1", "0", kwCOver, o, out}, quoted(kwCOver), out);
        row("size under", {"liniowa", "1", "1", "--rozmiar", sizeUnder, o, out}, quoted(sizeUnder),
            out);
        row("size over", {"kwadratowa", "1", "1", "1", "--rozmiar", sizeOver, o, out},
            quoted(sizeOver), out);
        // A line takes two coefficients, so 1 and 2 are used up and the message has to name the
        // extra '3'.
        row("third coefficient of a line", {"liniowa", "1", "2", "3", o, out}, "'3'", out);
        row("unknown option", {"liniowa", "1", "2", "--skala", "3", o, out},
            "'--skala' for --sound", out);
        row("no -o", {"liniowa", "1", "2"}, "--sound needs -o FILE");
        row("-o without a file", {"liniowa", "1", "2", o}, "-o needs a file name");
        row("-o twice", {"liniowa", "1", "2", o, out, o, out}, "-o is given twice", out);
        // Both values are the same on purpose: the repetition alone is refused, even when the two
        // agree.
        row("--rozmiar twice", {"liniowa", "1", "2", "--rozmiar", "3", "--rozmiar", "3", o, out},
            "--rozmiar is given twice", out);
        const QString missingFolder = Out("no-such-folder/x.wav");
        row("folder missing", {"liniowa", "1", "2", o, missingFolder}, "'" + missingFolder + "'",
            missingFolder);
        // The path goes through a-file, a regular file in the scratch folder, so no file can be
        // created beneath it.
        const QString underFile = Out("a-file/x.wav");
        row("parent is a file", {"liniowa", "1", "2", o, underFile}, "'" + underFile + "'",
            underFile);
        // Unlike the rows above, this one passes no output path, because a-folder itself is the
        // target and is a folder rather than a file to be written.
        row("output is a folder", {"liniowa", "1", "2", o, Out("a-folder")},
            "'" + Out("a-folder") + "'");
    }
    void badArgument() {
        QFETCH(QStringList, args);
        QFETCH(QString, names);
        QFETCH(QString, output);
        // The offscreen platform plugin needs no display.
        const Run run = RunProgram(args, QStringLiteral("offscreen"));
        const QString fault =
            RefusalFault(run, names, QStringLiteral("cannot write the WAV to"), output, scratch_);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // No temporary file is left behind either.
        QCOMPARE(scratch_.Files(), QStringList{"a-file"});
    }

    void standardOutputThatCannotBeWritten() {
        // On Linux /dev/full opens normally but fails every write with "no space left", so the
        // error shows up only while the WAV is being written, not when the output is opened.
        const Run run = RunProgram({"--sound", "liniowa", "1", "2", "-o", "-"},
                                   QStringLiteral("xcb"), QStringLiteral("/dev/full"));
        QVERIFY2(run.finished && run.exitCode == 2, qPrintable(Describe(run)));
        QVERIFY2(run.err.startsWith("orvanta: cannot write the WAV to standard output") &&
                     run.err.count('\n') == 1,
                 qPrintable(Describe(run)));
    }

    void helpListsSound() {
        // Asking for xcb with no display means the help has to be printed without a connection to
        // an X server.
        const Run help = RunProgram({"--help"}, QStringLiteral("xcb"));
        QVERIFY2(help.finished && help.exitCode == 0, qPrintable(Describe(help)));
        for (const char* usage : {"--sound liniowa A B [--rozmiar N] -o FILE.wav",
                                  "--sound kwadratowa A B C [--rozmiar N] -o FILE.wav"}) {
            QVERIFY2(help.out.contains(usage), usage);
        }
    }

    // Written with the X11 platform and no display: the command needs none.
    void wavFile_data() {
        QTest::addColumn<QStringList>("args"); // after --sound, without -o
        QTest::addColumn<QList<int>>("trace"); // a, b, c, size as the trace takes them
        QTest::addColumn<bool>("toStdout");
        // No --rozmiar here, so the expected trace uses size 6, the default.
        QTest::newRow("quadratic at the default size")
            << QStringList{"kwadratowa", "-2", "3", "4"} << QList<int>{-2, 3, 4, 6} << false;
        // The two numbers of a line are the trace's b and c, with a = 0: "-10 10" becomes {0, -10,
        // 10}. The leading minus must be read as a sign, not as the start of an option.
        QTest::newRow("linear, size 1, stdout")
            << QStringList{"liniowa", "-10", "10", "--rozmiar", "1"} << QList<int>{0, -10, 10, 1}
            << true;
        QTest::newRow("quadratic, plus sign, size 10")
            << QStringList{"kwadratowa", "+5", "0", "-10", "--rozmiar", "10"}
            << QList<int>{5, 0, -10, 10} << false;
    }
    void wavFile() {
        QFETCH(QStringList, args);
        QFETCH(QList<int>, trace);
        QFETCH(bool, toStdout);
        // The row's name goes into the file name, so no row can pass on a file left by another.
        const QString file = Out(QStringLiteral("trace-%1.wav").arg(QTest::currentDataTag()));
        const Run run = RunProgram(QStringList{"--sound"} + args +
                                       QStringList{"-o", toStdout ? QStringLiteral("-") : file},
                                   QStringLiteral("xcb"));
        QVERIFY2(run.finished && run.exitCode == 0 && run.err.isEmpty(), qPrintable(Describe(run)));
        QByteArray bytes = run.out;
        // With -o FILE the samples must go to the file alone, so standard output has to be empty;
        // with "-" the captured output is itself the WAV.
        if (!toStdout) {
            QVERIFY(run.out.isEmpty());
            QFile written(file);
            QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(file));
            bytes = written.readAll();
        }
        constexpr quint32 frames = 132300;
        // 132,300 frames of 4 bytes plus the header make 529,244 bytes. Checking this first keeps
        // the sample loop below inside the buffer.
        QCOMPARE(bytes.size(), qsizetype(44 + frames * 4));
        const WavHeader h = ReadHeader(bytes);
        QCOMPARE(h.riff, QByteArray("RIFF"));
        // RIFF counts what follows its first 8 bytes: 529,244 - 8 = 529,236.
        QCOMPARE(h.riffSize, quint32(36 + frames * 4));
        QCOMPARE(h.wave, QByteArray("WAVE"));
        QCOMPARE(h.fmt, QByteArray("fmt "));
        QCOMPARE(h.fmtSize, quint32(16));
        QCOMPARE(h.format, quint16(1)); // PCM
        QCOMPARE(h.channels, quint16(2));
        QCOMPARE(h.sampleRate, quint32(44100));
        QCOMPARE(h.byteRate, quint32(44100 * 4));
        QCOMPARE(h.blockAlign, quint16(4));
        QCOMPARE(h.bits, quint16(16));
        QCOMPARE(h.data, QByteArray("data"));
        QCOMPARE(h.dataSize, frames * 4);
        // The samples are the trace the window plays for the same sliders.
        const std::vector<std::int16_t> expected =
            SladDzwiekowy(FunkcjaSladu{trace[0], trace[1], trace[2]}, trace[3]);
        const auto* p = reinterpret_cast<const uchar*>(bytes.constData()) + 44;
        // i counts samples, not frames: left and right alternate, so sample 5 is the right channel
        // of frame 2, at byte 10 after the header.
        for (std::size_t i = 0; i < expected.size(); ++i) {
            if (qFromLittleEndian<qint16>(p + 2 * i) != expected[i]) {
                QFAIL(qPrintable(QString("sample %1 differs").arg(i)));
            }
        }
    }

    // An existing file is replaced whole.
    void replacesAnExistingFile() {
        const QString file = Out(QStringLiteral("existing.wav"));
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        // Longer than the 529,244-byte WAV, so writing over it without truncating would leave the
        // size at 1,000,000 and fail the check below.
        old.write(QByteArray(1000000, 'x'));
        // Closing flushes the buffered bytes, so the program meets the full-length file.
        old.close();
        const Run run =
            RunProgram({"--sound", "liniowa", "0", "0", "-o", file}, QStringLiteral("offscreen"));
        QVERIFY2(run.finished && run.exitCode == 0, qPrintable(Describe(run)));
        QCOMPARE(QFileInfo(file).size(), qint64(44 + 132300 * 4));
    }
};

ORVANTA_TEST_MAIN(TestCliSound)
#include "test_cli_sound.moc"
