#pragma once
// The frequency content of a sound, for the tests of the audio trace: the amplitude of one
// frequency in a stretch of samples under a Hann window (the Goertzel recurrence), and the
// strongest frequency of the range the trace's tone can take.

#include <algorithm>
#include <cmath>
#include <numbers>
#include <span>

namespace orvanta::test {

// Amplitude of the `hertz` component of `x`, sampled `rate` times a second, under a Hann
// window: a pure tone of amplitude A that fills the window gives about A.
inline double ToneAmplitude(std::span<const double> x, double hertz, int rate) {
    const double w = 2 * std::numbers::pi * hertz / rate;
    const double coeff = 2 * std::cos(w);
    const double length = static_cast<double>(x.size());
    double s1 = 0, s2 = 0, windowSum = 0;
    for (std::size_t i = 0; i < x.size(); ++i) {
        const double hann =
            0.5 - 0.5 * std::cos(2 * std::numbers::pi * (static_cast<double>(i) + 0.5) / length);
        windowSum += hann;
        const double s0 = x[i] * hann + coeff * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - coeff * s1 * s2;
    return windowSum > 0 ? 2 * std::sqrt(std::max(power, 0.0)) / windowSum : 0;
}

// The strongest frequency of `x` between 150 and 1000 Hz: a 2 Hz scan, then 0.05 Hz
// around the best of it.
inline double DominantFrequency(std::span<const double> x, int rate) {
    double best = 0, bestAmp = -1;
    const auto scan = [&](double from, double to, double step) {
        for (double f = from; f <= to; f += step) {
            if (const double amp = ToneAmplitude(x, f, rate); amp > bestAmp) {
                bestAmp = amp;
                best = f;
            }
        }
    };
    scan(150, 1000, 2);
    const double coarse = best;
    scan(coarse - 2, coarse + 2, 0.05);
    return best;
}

} // namespace orvanta::test
