// The audio trace against a reference written here, in another way: the function in
// double precision, its zeros found by sign changes and bisection, the pitch measured
// with a windowed DFT (Goertzel filters) per 50 ms window, the clicks found as peaks of a
// 2 kHz / 1.5 kHz envelope, the pan from the channels' RMS. Half-ranges come from the
// scale table as the program's description gives it.

#include <QTest>
#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "Tone.h"
#include "frame/Skala.h"
#include "sound/SladDzwiekowy.h"

using namespace orvanta;

namespace {

constexpr int kRate = 44100;
constexpr int kFrames = 132300; // 3.0 s
constexpr double kPi = std::numbers::pi;

struct Case {
    int a, b, c; // y = ax² + bx + c
    int size;    // graph-size position
    double Z() const { return ZakresOsi.at(static_cast<std::size_t>(size)); }
    double X(double frame) const { return -Z() + 2 * Z() * frame / kFrames; }
    double Y(double x) const { return (a * x + b) * x + c; }
    double Time(double x) const { return (x + Z()) / (2 * Z()) * 3.0; } // s
    bool Visible(double frame) const { return std::fabs(Y(X(frame))) <= Z(); }
    double Pitch(double frame) const {
        return 220.0 * std::pow(4.0, (Y(X(frame)) + Z()) / (2 * Z()));
    }
};

struct Mark {
    double time;  // s, the burst's centre
    double hertz; // 2000 at a zero, 1500 at the vertex
    double seconds;
};

// The zeros inside [−Z, Z] where the sign changes (a double zero does not change it), found
// on a grid of frames and refined by bisection; none for y ≡ 0.
std::vector<double> SignChanges(const Case& k) {
    std::vector<double> zeros;
    if (k.a == 0 && k.b == 0) {
        return zeros;
    }
    for (int n = 0; n < kFrames; ++n) {
        double lo = k.X(n), hi = k.X(n + 1);
        const double ylo = k.Y(lo), yhi = k.Y(hi);
        if (ylo == 0) {
            // On a frame: a zero where the sign changes across it, not where y touches 0.
            if ((k.Y(k.X(n - 1)) < 0) != (k.Y(k.X(n + 1)) < 0)) {
                zeros.push_back(lo);
            }
            continue;
        }
        if ((ylo < 0) == (yhi < 0) || yhi == 0) {
            continue;
        }
        for (int i = 0; i < 60; ++i) {
            const double mid = (lo + hi) / 2;
            ((k.Y(mid) < 0) == (ylo < 0) ? lo : hi) = mid;
        }
        zeros.push_back((lo + hi) / 2);
    }
    if (k.Y(k.Z()) == 0) {
        zeros.push_back(k.Z()); // the right edge: x = +Z, one frame past the last
    }
    return zeros;
}

std::vector<Mark> ExpectedMarks(const Case& k) {
    std::vector<Mark> marks;
    for (double x : SignChanges(k)) {
        marks.push_back({k.Time(x), 2000, 0.030});
    }
    if (k.a != 0) {
        const double xv = -k.b / (2.0 * k.a);
        if (std::fabs(xv) <= k.Z() && std::fabs(k.Y(xv)) <= k.Z()) {
            marks.push_back({k.Time(xv), 1500, 0.060});
        }
    }
    return marks;
}

bool NearMark(const std::vector<Mark>& marks, double seconds, double margin) {
    return std::any_of(marks.begin(), marks.end(), [&](const Mark& m) {
        return std::fabs(seconds - m.time) <= m.seconds / 2 + margin;
    });
}

// The `hertz` amplitude and the strongest frequency of x[first, first + length).
double Component(const std::vector<double>& x, int first, int length, double hertz) {
    return orvanta::test::ToneAmplitude(
        std::span(x).subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(length)),
        hertz, kRate);
}

double DominantFrequency(const std::vector<double>& x, int first, int length) {
    return orvanta::test::DominantFrequency(
        std::span(x).subspan(static_cast<std::size_t>(first), static_cast<std::size_t>(length)),
        kRate);
}

// Times (s) of the peaks of the `hertz` envelope (20 ms windows, 1 ms apart) above
// `threshold` (in sample units), at least 20 ms apart.
std::vector<double> EnvelopePeaks(const std::vector<double>& mono, double hertz, double threshold) {
    constexpr int length = 882, hop = 44;
    std::vector<double> env;
    for (int first = 0; first + length <= kFrames; first += hop) {
        env.push_back(Component(mono, first, length, hertz));
    }
    std::vector<double> peaks;
    for (std::size_t i = 0; i < env.size(); ++i) {
        const bool top = env[i] > threshold && (i == 0 || env[i] >= env[i - 1]) &&
                         (i + 1 == env.size() || env[i] > env[i + 1]);
        if (top) {
            peaks.push_back((static_cast<double>(i) * hop + length / 2.0) / kRate);
        }
    }
    return peaks;
}

struct Channels {
    std::vector<double> left, right, mono;
};

Channels Split(const std::vector<std::int16_t>& samples) {
    Channels ch;
    for (int n = 0; n < kFrames; ++n) {
        const double l = samples[static_cast<std::size_t>(2 * n)];
        const double r = samples[static_cast<std::size_t>(2 * n + 1)];
        ch.left.push_back(l);
        ch.right.push_back(r);
        ch.mono.push_back(l + r);
    }
    return ch;
}

} // namespace

class TestAudioTrace : public QObject {
    Q_OBJECT

private slots:
    void trace_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("size");
        const auto row = [](const char* name, int a, int b, int c, int size) {
            QTest::newRow(name) << a << b << c << size;
        };
        row("rising line y = x, size 1", 0, 1, 0, 1);
        row("rising line y = x, size 6", 0, 1, 0, 6);
        row("rising line y = 2x + 3, size 10", 0, 2, 3, 10);
        row("falling line y = -3x + 2, size 4", 0, -3, 2, 4);
        row("falling steep line y = -10x + 5, size 1", 0, -10, 5, 1);
        row("constant inside y = 3, size 6", 0, 0, 3, 6);
        row("constant y = 0, size 2", 0, 0, 0, 2);
        row("constant outside y = -7, size 6", 0, 0, -7, 6);
        row("constant outside y = 10, size 8", 0, 0, 10, 8);
        row("parabola two zeros -2x2+3x+4, size 6", -2, 3, 4, 6);
        row("parabola two zeros x2-9, size 10", 1, 0, -9, 10);
        row("parabola two zeros 5x2-1, vertex on the bottom edge, size 1", 5, 0, -1, 1);
        row("parabola one zero x2-2x+1, size 3", 1, -2, 1, 3);
        row("parabola one zero -x2-4x-4, size 9", -1, -4, -4, 9);
        row("parabola no zero x2+3, size 6", 1, 0, 3, 6);
        row("parabola no zero -2x2-1, size 5", -2, 0, -1, 5);
        row("parabola vertex below the range x2-10, size 4", 1, 0, -10, 4);
        row("parabola vertex right of the range x2-10x, size 2", 1, -10, 0, 2);
        row("parabola extremes -5x2-10x+10, size 7", -5, -10, 10, 7);
    }

    void trace() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, size);
        const Case k{a, b, c, size};
        const std::vector<std::int16_t> samples = SladDzwiekowy(FunkcjaSladu{a, b, c}, size);
        QCOMPARE(samples.size(), std::size_t(2 * kFrames));
        const Channels ch = Split(samples);
        const std::vector<Mark> marks = ExpectedMarks(k);

        // Never full scale; and something plays wherever the curve is visible.
        int peak = 0;
        for (std::int16_t s : samples) {
            peak = std::max(peak, std::abs(int(s)));
        }
        QVERIFY2(peak < 32767, qPrintable(QString("a sample at %1").arg(peak)));
        bool anyVisible = false;
        for (int n = 0; n < kFrames; n += 100) {
            anyVisible = anyVisible || k.Visible(n);
        }
        QCOMPARE(peak > 3000, anyVisible || !marks.empty());

        // Silence where the curve is outside the graph (one frame of margin either side),
        // away from the bursts.
        for (int n = 1; n + 1 < kFrames; ++n) {
            if (k.Visible(n - 1) || k.Visible(n) || k.Visible(n + 1) ||
                NearMark(marks, double(n) / kRate, 0.001)) {
                continue;
            }
            if (ch.left[std::size_t(n)] != 0 || ch.right[std::size_t(n)] != 0) {
                QFAIL(qPrintable(QString("sound at frame %1 (x = %2, y = %3) outside the graph")
                                     .arg(n)
                                     .arg(k.X(n))
                                     .arg(k.Y(k.X(n)))));
            }
        }

        // Pitch and pan per 50 ms window wholly inside the graph and away from the bursts.
        constexpr int window = 2205;
        int judged = 0;
        for (int first = 0; first + window <= kFrames; first += window) {
            bool tone = true;
            double fLow = 1e9, fHigh = 0;
            for (int n = first - 300; n < first + window + 300 && tone; ++n) {
                if (n >= 0 && n < kFrames && !k.Visible(n)) {
                    tone = false;
                }
            }
            const double mid = (first + window / 2.0) / kRate;
            if (!tone || NearMark(marks, mid, 0.025 + 0.005)) {
                continue;
            }
            for (int n = first; n < first + window; ++n) {
                fLow = std::min(fLow, k.Pitch(n));
                fHigh = std::max(fHigh, k.Pitch(n));
            }
            const double f = DominantFrequency(ch.mono, first, window);
            QVERIFY2(f >= fLow * 0.99 && f <= fHigh * 1.01,
                     qPrintable(QString("window at %1 s: %2 Hz, the formula gives %3…%4 Hz")
                                    .arg(first / double(kRate))
                                    .arg(f)
                                    .arg(fLow)
                                    .arg(fHigh)));
            double l2 = 0, r2 = 0;
            for (int n = first; n < first + window; ++n) {
                l2 += ch.left[std::size_t(n)] * ch.left[std::size_t(n)];
                r2 += ch.right[std::size_t(n)] * ch.right[std::size_t(n)];
            }
            // Equal-power pan: left cos θ, right sin θ, θ from 0 at −Z to π/2 at +Z.
            const double theta = std::atan2(std::sqrt(r2), std::sqrt(l2));
            const double expected = (k.X(first + window / 2.0) + k.Z()) / (2 * k.Z()) * kPi / 2;
            QVERIFY2(std::fabs(theta - expected) < 0.02,
                     qPrintable(QString("window at %1 s: pan angle %2, expected %3")
                                    .arg(first / double(kRate))
                                    .arg(theta)
                                    .arg(expected)));
            ++judged;
        }
        if (anyVisible && k.a == 0 && std::abs(k.b) <= 3) {
            QVERIFY2(judged >= 10, "too few windows of plain tone were judged");
        }

        // The bursts: each expected one found within 5 ms, and no other. Bursts within
        // 40 ms of either end are cut by the fades and neither expected nor forbidden.
        for (const double hertz : {2000.0, 1500.0}) {
            std::vector<double> expected;
            for (const Mark& m : marks) {
                if (m.hertz == hertz && m.time > 0.04 && m.time < 2.96) {
                    expected.push_back(m.time);
                }
            }
            std::sort(expected.begin(), expected.end());
            std::vector<double> found;
            for (double t : EnvelopePeaks(ch.mono, hertz, 1000)) {
                if (t > 0.04 && t < 2.96) {
                    found.push_back(t);
                }
            }
            QString text = QString("%1 Hz bursts expected at").arg(hertz);
            for (double t : expected) {
                text += QString(" %1").arg(t);
            }
            text += ", found at";
            for (double t : found) {
                text += QString(" %1").arg(t);
            }
            QVERIFY2(found.size() == expected.size(), qPrintable(text));
            for (std::size_t i = 0; i < found.size(); ++i) {
                QVERIFY2(std::fabs(found[i] - expected[i]) <= 0.005, qPrintable(text));
            }
        }
    }

    // The ends: 10 ms fades, so the first and last frames are (nearly) silent even where
    // the curve is visible there.
    void fadesAtTheEnds() {
        const std::vector<std::int16_t> samples = SladDzwiekowy(FunkcjaSladu{0, 0, 0}, 6);
        for (std::size_t i :
             {std::size_t(0), std::size_t(1), samples.size() - 2, samples.size() - 1}) {
            QVERIFY2(std::abs(int(samples[i])) < 100, qPrintable(QString::number(i)));
        }
        // 10 ms in, the tone has its full level (0.4 of full scale) on the left.
        int peak = 0;
        for (std::size_t n = 441; n < 441 + 200; ++n) {
            peak = std::max(peak, std::abs(int(samples[2 * n])));
        }
        QVERIFY2(peak > 0.35 * 32767, qPrintable(QString::number(peak)));
    }

    void sizeOutsideTheTable() {
        // One beyond either end of the axis table.
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 SladDzwiekowy(FunkcjaSladu{1, 0, 0}, PozycjaSkaliMin - 1));
        QVERIFY_THROWS_EXCEPTION(std::out_of_range,
                                 SladDzwiekowy(FunkcjaSladu{1, 0, 0}, PozycjaSkaliMax + 1));
    }

    // Coefficients far beyond the sliders: no crash, no clipping.
    void extremeCoefficients() {
        for (const FunkcjaSladu f :
             {FunkcjaSladu{INT_MAX, INT_MIN, INT_MAX}, FunkcjaSladu{INT_MIN, INT_MAX, 0},
              FunkcjaSladu{0, 1, INT_MIN}}) {
            const std::vector<std::int16_t> samples = SladDzwiekowy(f, 10);
            QCOMPARE(samples.size(), std::size_t(2 * kFrames));
            for (std::int16_t s : samples) {
                QVERIFY(s > -32767 && s < 32767);
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestAudioTrace)
#include "test_audio_trace.moc"
