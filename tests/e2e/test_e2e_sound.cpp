// The audio trace from the built program on a real X server, played through a sound
// server of the test's own: PulseAudio with a null sink, recorded from the sink's monitor
// with parec. The key D plays a recording whose pitch contour is the formula's; the key
// again stops it, and so does a slider's movement; with no sound server the program says
// so once on stderr and goes on.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include "TestMain.h"
#include "Tone.h"
#include "XServer.h"
#include "sound/SladDzwiekowy.h"

using namespace orvanta::test;

namespace {

const QString kCaptionPrefix = QStringLiteral("Orvanta ©");
constexpr int kRate = 44100;
constexpr int kTraceFrames = 132300;
constexpr int kLoud = 300; // a recorded sample above this is sound (the trace's tone is ~13000)

// PulseAudio on a private socket, its runtime folder and home in a temporary folder, with
// one null sink as the default output.
class SoundServer {
public:
    ~SoundServer() { Stop(); }
    QString Start() {
        if (!dir_.isValid()) {
            return QStringLiteral("no temporary folder");
        }
        QFile::setPermissions(dir_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        socket_ = dir_.filePath(QStringLiteral("native"));
        process_ = std::make_unique<QProcess>();
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), dir_.path());
        env.insert(QStringLiteral("HOME"), dir_.path());
        env.remove(QStringLiteral("DISPLAY"));
        process_->setProcessEnvironment(env);
        process_->setProcessChannelMode(QProcess::MergedChannels);
        process_->setStandardOutputFile(dir_.filePath(QStringLiteral("pulseaudio.log")));
        process_->start(QStringLiteral("pulseaudio"),
                        {"-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                         "--disallow-exit", "-L", "module-null-sink sink_name=trace", "-L",
                         "module-native-protocol-unix auth-anonymous=1 socket=" + socket_,
                         "--log-target=stderr"});
        if (!process_->waitForStarted(kStartTimeoutMs)) {
            return QStringLiteral("pulseaudio did not start: ") + process_->errorString();
        }
        const QDeadlineTimer deadline(kStartTimeoutMs);
        while (!deadline.hasExpired()) {
            if (RunCommand(QStringLiteral("pactl"), {"info"}, Environment()).Ok()) {
                return {};
            }
            Pause(kPollIntervalMs);
        }
        return QStringLiteral("pulseaudio did not answer on ") + socket_;
    }
    void Stop() {
        if (process_) {
            process_->kill();
            process_->waitForFinished(5000);
            process_.reset();
        }
    }
    QString Server() const { return QStringLiteral("unix:") + socket_; }
    QProcessEnvironment Environment() const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("PULSE_SERVER"), Server());
        return env;
    }

private:
    QTemporaryDir dir_;
    QString socket_;
    std::unique_ptr<QProcess> process_;
};

// parec on the null sink's monitor: 16-bit stereo at 44,100 Hz, as it arrives.
class Recorder {
public:
    ~Recorder() {
        if (process_) {
            process_->kill();
            process_->waitForFinished(5000);
        }
    }
    QString Start(const SoundServer& server) {
        process_ = std::make_unique<QProcess>();
        process_->setProcessEnvironment(server.Environment());
        process_->start(QStringLiteral("parec"),
                        {"-d", "trace.monitor", "--format=s16le", "--rate=44100", "--channels=2",
                         "--raw", "--latency-msec=10"});
        if (!process_->waitForStarted(kStartTimeoutMs)) {
            return QStringLiteral("parec did not start");
        }
        // Recording once the first frames arrive.
        const QDeadlineTimer deadline(kStartTimeoutMs);
        while (Frames() == 0 && !deadline.hasExpired()) {
            Pump();
        }
        return Frames() > 0 ? QString() : QStringLiteral("parec records nothing");
    }
    // Takes in what parec has written so far.
    void Pump(int waitMs = 5) {
        process_->waitForReadyRead(waitMs);
        bytes_ += process_->readAllStandardOutput();
    }
    // Records for `ms` milliseconds more.
    void RecordFor(int ms) {
        const QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            Pump(10);
        }
    }
    qint64 Frames() const { return bytes_.size() / 4; }
    double Left(qint64 f) const { return Sample(2 * f); }
    double Right(qint64 f) const { return Sample(2 * f + 1); }
    double Mono(qint64 f) const { return Left(f) + Right(f); }
    // The first frame at or after `from` with a sample above kLoud, or -1.
    qint64 FirstSound(qint64 from, qint64 to = -1) const {
        const qint64 end = to < 0 ? Frames() : std::min(to, Frames());
        for (qint64 f = std::max<qint64>(from, 0); f < end; ++f) {
            if (std::abs(Left(f)) > kLoud || std::abs(Right(f)) > kLoud) {
                return f;
            }
        }
        return -1;
    }

private:
    double Sample(qint64 i) const {
        const auto* p = reinterpret_cast<const uchar*>(bytes_.constData());
        return static_cast<qint16>(p[2 * i] | (p[2 * i + 1] << 8));
    }
    std::unique_ptr<QProcess> process_;
    QByteArray bytes_;
};

// The strongest frequency of the recording's mono mix over [first, first + length).
double DominantFrequency(const Recorder& rec, qint64 first, int length) {
    std::vector<double> mono(static_cast<std::size_t>(length));
    for (int i = 0; i < length; ++i) {
        mono[static_cast<std::size_t>(i)] = rec.Mono(first + i);
    }
    return orvanta::test::DominantFrequency(mono, kRate);
}

// The graph as the formula gives it: y = ax² + bx + c on the graph of half-range Z.
struct Graph {
    int a, b, c;
    int size; // the graph-size position
    double Z; // its half-range
    double X(double traceFrame) const { return -Z + 2 * Z * traceFrame / kTraceFrames; }
    double Y(double x) const { return (a * x + b) * x + c; }
    bool Visible(double traceFrame) const { return std::fabs(Y(X(traceFrame))) <= Z; }
    double Pitch(double traceFrame) const {
        return 220.0 * std::pow(4.0, (Y(X(traceFrame)) + Z) / (2 * Z));
    }
    // Trace frames of the zeros and the vertex, where the bursts are.
    std::vector<double> Marks() const {
        std::vector<double> frames;
        const auto at = [&](double x) {
            if (std::fabs(x) <= Z) {
                frames.push_back((x + Z) / (2 * Z) * kTraceFrames);
            }
        };
        if (a == 0) {
            if (b != 0) {
                at(-double(c) / b);
            }
            return frames;
        }
        const double d = double(b) * b - 4.0 * a * c;
        if (std::fabs(Y(-b / (2.0 * a))) <= Z) {
            at(-b / (2.0 * a));
        }
        if (d > 0) {
            at((-b - std::sqrt(d)) / (2.0 * a));
            at((-b + std::sqrt(d)) / (2.0 * a));
        }
        return frames;
    }
};

} // namespace

class TestE2eSound : public QObject {
    Q_OBJECT

    XServer server_;
    SoundServer sound_;
    std::unique_ptr<ProgramUnderTest> program_;
    int run_ = 0;

    QString ProgramPath() const { return qEnvironmentVariable("ORVANTA_E2E_PROGRAM"); }

    // Starts the program with `pulseServer` as its sound server.
    void StartProgram(const QString& name, const QString& pulseServer) {
        qputenv("PULSE_SERVER", pulseServer.toLocal8Bit());
        const QString log = QStringLiteral("%1/e2e-logs/sound-%2-%3.log")
                                .arg(QDir::currentPath())
                                .arg(++run_)
                                .arg(name);
        program_ = std::make_unique<ProgramUnderTest>(server_, ProgramPath(), log);
        const QString error = program_->Start(kCaptionPrefix);
        qunsetenv("PULSE_SERVER");
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    // Presses D, records until the trace (3 s) has been played out, and returns the
    // recorded frame at the key press and the first sounding frame after it.
    void PlayAndRecord(Recorder& rec, qint64* keyFrame, qint64* firstSound) {
        rec.Pump(0);
        *keyFrame = rec.Frames();
        QVERIFY(program_->Keys({"d"}));
        rec.RecordFor(4500);
        *firstSound = rec.FirstSound(*keyFrame);
        QVERIFY2(*firstSound >= 0, qPrintable("nothing was heard; " + program_->LogTail()));
    }

    // The recording against the formula: per 50 ms window wholly inside the graph and away
    // from the bursts, the dominant frequency within 1 % of the formula's range there; and
    // silence where the curve is outside the graph.
    void CompareContour(const Recorder& rec, qint64 firstSound, const Graph& g) {
        // The trace's own first sounding frame aligns the recording with it.
        const std::vector<std::int16_t> trace =
            orvanta::SladDzwiekowy(orvanta::FunkcjaSladu{g.a, g.b, g.c}, g.size);
        qint64 traceOnset = -1;
        for (qint64 f = 0; f < kTraceFrames && traceOnset < 0; ++f) {
            if (std::abs(trace[std::size_t(2 * f)]) > kLoud ||
                std::abs(trace[std::size_t(2 * f + 1)]) > kLoud) {
                traceOnset = f;
            }
        }
        QVERIFY(traceOnset >= 0);
        const qint64 offset = firstSound - traceOnset; // recording frame of trace frame 0
        QVERIFY2(offset + kTraceFrames <= rec.Frames(), "the recording is too short");
        const std::vector<double> marks = g.Marks();
        const auto nearMark = [&](double frame, double margin) {
            return std::any_of(marks.begin(), marks.end(),
                               [&](double m) { return std::fabs(frame - m) <= margin; });
        };
        constexpr int window = 2205;
        int judged = 0;
        for (int first = 0; first + window <= kTraceFrames; first += window) {
            bool tone = true;
            for (int n = first - 400; n < first + window + 400 && tone; n += 20) {
                tone = n < 0 || n >= kTraceFrames || g.Visible(n);
            }
            if (!tone || nearMark(first + window / 2.0, 0.03 * kRate + window / 2.0 + 400)) {
                continue;
            }
            double lo = 1e9, hi = 0;
            for (int n = first; n < first + window; ++n) {
                lo = std::min(lo, g.Pitch(n));
                hi = std::max(hi, g.Pitch(n));
            }
            const double f = DominantFrequency(rec, offset + first, window);
            QVERIFY2(f >= lo * 0.99 && f <= hi * 1.01,
                     qPrintable(QString("at %1 s of the trace: %2 Hz heard, the formula gives "
                                        "%3…%4 Hz")
                                    .arg(first / double(kRate))
                                    .arg(f)
                                    .arg(lo)
                                    .arg(hi)));
            ++judged;
        }
        QVERIFY2(judged >= 5, "too few windows of tone to judge");
        for (int n = 0; n < kTraceFrames; n += 7) {
            if (g.Visible(n) || nearMark(n, 0.03 * kRate + 400)) {
                continue;
            }
            bool inside = false;
            for (int m = n - 400; m <= n + 400 && !inside; m += 50) {
                inside = m >= 0 && m < kTraceFrames && g.Visible(m);
            }
            if (!inside && (std::abs(rec.Left(offset + n)) > kLoud ||
                            std::abs(rec.Right(offset + n)) > kLoud)) {
                QFAIL(qPrintable(QString("sound at %1 s of the trace, where the curve is outside "
                                         "the graph")
                                     .arg(n / double(kRate))));
            }
        }
    }

    // The heard frequency at trace time `seconds` (a 50 ms window centred there), or 0
    // when that window is silent.
    static double HeardAt(const Recorder& rec, qint64 offset, double seconds) {
        const qint64 first = offset + qint64(seconds * kRate) - 1102;
        const qint64 from = std::clamp<qint64>(first, offset, offset + kTraceFrames - 2205);
        if (rec.FirstSound(from, from + 2205) < 0) {
            return 0;
        }
        return DominantFrequency(rec, from, 2205);
    }

private slots:
    void initTestCase() {
        QVERIFY2(!ProgramPath().isEmpty(), "ORVANTA_E2E_PROGRAM is not set");
        const QString error = server_.Start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        const QString sound = sound_.Start();
        QVERIFY2(sound.isEmpty(), qPrintable(sound));
    }

    // The linear page as the program starts: y = 2x + 3 at size 6.
    void keyPlaysTheLinearTrace() {
        StartProgram(QStringLiteral("linear"), sound_.Server());
        Recorder rec;
        QVERIFY2(rec.Start(sound_).isEmpty(), "parec");
        qint64 key = 0, first = 0;
        PlayAndRecord(rec, &key, &first);
        const Graph g{0, 2, 3, 6, 6};
        // The tone starts where y = 2x + 3 enters the graph: y = -6 at x = -4.5, 0.375 s.
        const double latency = double(first - key) / kRate - 0.375;
        qInfo("latency from the key to the first sound: %.0f ms", latency * 1000);
        QVERIFY2(latency > -0.02 && latency < 1.0, qPrintable(QString::number(latency)));
        CompareContour(rec, first, g);
        QVERIFY(program_->Running());
    }

    // y = -2x² + 3x + 4 at size 6: the quadratic page, its slider a moved from 2 to -2.
    void keyPlaysTheQuadraticTrace() {
        StartProgram(QStringLiteral("quadratic"), sound_.Server());
        QVERIFY(program_->Keys({"ctrl+Tab", "Tab", "Left", "Left", "Left", "Left"}));
        Pause(500);
        Recorder rec;
        QVERIFY2(rec.Start(sound_).isEmpty(), "parec");
        qint64 key = 0, first = 0;
        PlayAndRecord(rec, &key, &first);
        const Graph g{-2, 3, 4, 6, 6};
        CompareContour(rec, first, g);
        // Its first sound: y = -6 at x = (3 - √89) / 4, t = (x + 6) / 12 · 3 s.
        const double onset = ((3 - std::sqrt(89.0)) / 4 + 6) / 12 * 3;
        const qint64 offset = first - qint64(std::lround(onset * kRate));
        qInfo("heard at 0 s: %.1f Hz, 1.5 s: %.1f Hz, 3 s: %.1f Hz (0: silent)",
              HeardAt(rec, offset, 0.0), HeardAt(rec, offset, 1.5), HeardAt(rec, offset, 2.975));
        QVERIFY(HeardAt(rec, offset, 0.0) == 0);
        // x = 0, y = 4: 220 · 4^(10/12) Hz.
        QVERIFY(std::fabs(HeardAt(rec, offset, 1.5) - 220 * std::pow(4.0, 10.0 / 12)) < 5);
        QVERIFY(HeardAt(rec, offset, 2.975) == 0);
    }

    // The key again stops the trace; so does a slider's movement.
    void keyAgainAndSliderStop_data() {
        QTest::addColumn<QString>("stopKey");
        QTest::newRow("the key again") << "d";
        QTest::newRow("a slider moved") << "Right";
    }
    void keyAgainAndSliderStop() {
        QFETCH(QString, stopKey);
        StartProgram(QStringLiteral("stop"), sound_.Server());
        // The focus on the linear slider a; y = 2x + 3 sounds from 0.375 s to 1.875 s.
        QVERIFY(program_->Keys({"Tab"}));
        Recorder rec;
        QVERIFY2(rec.Start(sound_).isEmpty(), "parec");
        const qint64 key = rec.Frames();
        QVERIFY(program_->Keys({"d"}));
        const QDeadlineTimer deadline(5000);
        qint64 first = -1;
        while (first < 0 && !deadline.hasExpired()) {
            rec.Pump(10);
            first = rec.FirstSound(key);
        }
        QVERIFY2(first >= 0, qPrintable("nothing was heard; " + program_->LogTail()));
        rec.RecordFor(200);
        rec.Pump(0);
        const qint64 stop = rec.Frames();
        QVERIFY(program_->Keys({stopKey}));
        rec.RecordFor(1500);
        // Sound until the stop, silence from 300 ms after it, while the trace would still
        // sound for a second.
        QVERIFY(rec.FirstSound(stop - 4410, stop) >= 0);
        const qint64 after = rec.FirstSound(stop + qint64(0.3 * kRate));
        QVERIFY2(
            after < 0,
            qPrintable(QString("sound %1 ms after the stop").arg((after - stop) * 1000 / kRate)));
        QVERIFY(program_->Running());
    }

    // No sound server: one line on stderr however often the key is pressed, and the
    // program goes on (a slider still moves, the window closes normally).
    void noSoundServer() {
        QTemporaryDir nowhere;
        StartProgram(QStringLiteral("no-server"),
                     QStringLiteral("unix:") + nowhere.filePath(QStringLiteral("none")));
        QVERIFY(program_->Keys({"d"}));
        Pause(1500);
        QVERIFY(program_->Keys({"d", "Tab", "Right", "d"}));
        Pause(1500);
        QVERIFY2(program_->Running(), qPrintable(program_->LogTail()));
        const QString log = program_->LogTail(200);
        QCOMPARE(log.count(QStringLiteral("orvanta: cannot play the graph's sound")), 1);
        // No dialog: the program's window is still the only one, and it closes with code 0.
        QVERIFY(program_->Keys({"alt+F4"}));
        int code = -1;
        QVERIFY2(program_->WaitForExit(kStartTimeoutMs, &code) && code == 0,
                 qPrintable(program_->LogTail()));
    }
};

ORVANTA_TEST_MAIN(TestE2eSound)
#include "test_e2e_sound.moc"
