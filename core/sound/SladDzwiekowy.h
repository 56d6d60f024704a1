#pragma once
// The audio trace of a graph: the curve played as a tone whose pitch follows y while x
// sweeps the visible range from left to right, for pupils who cannot see the picture.
// Pure code: no toolkit, no sound device; the window plays the samples, the command line
// writes them as a WAV file.
//
// Units: time in seconds (t) or in frames (n, one frame = one left and one right sample);
// frequencies in hertz; x and y in the graph's world units; amplitudes as fractions of
// full scale (1.0 = 32767).
//
// The trace, for y = f(x) on the graph of size position p with half-range Z = ZakresOsi[p]:
// - 3.0 s, 16-bit signed stereo at 44,100 frames per second: 132,300 frames, interleaved
//   left, right;
// - frame n stands for x = −Z + 2Z · n / 132,300 (t = n / 44,100 s; t = 3 s would be +Z);
// - while −Z ≤ y ≤ Z, a sine of frequency 220 Hz · 4^((y + Z) / (2Z)): 220 Hz at the
//   bottom edge, 880 Hz at the top, with a phase that runs on from frame to frame; where y
//   leaves the visible range the tone is silent, and each stretch of tone fades in and out
//   over 5 ms inside the visible range, so that it starts and stops without a click;
// - at each zero of f with −Z ≤ x ≤ Z, a 30 ms burst at 2 kHz centred on the zero's time;
//   a function that is zero everywhere (y = 0) has no single zero and gets no bursts;
// - the vertex of a parabola, when −Z ≤ x ≤ Z and −Z ≤ y ≤ Z there, a 60 ms burst at
//   1.5 kHz centred on its time; a vertex that is also the zero (one double zero) gets this
//   burst alone;
// - the bursts are sines under a Hann window (no click at their ends);
// - equal-power pan by x: left gain cos θ, right gain sin θ, θ = (x + Z) / (2Z) · π/2,
//   fully left at −Z, fully right at +Z;
// - 10 ms fades in at the start and out at the end;
// - the peak amplitudes add up to below full scale, so no sample ever clips.

#include <cstdint>
#include <vector>

namespace orvanta {

inline constexpr int CzestotliwoscProbkowania = 44100;     // frames per second
inline constexpr int KanalySladu = 2;                      // left, right
inline constexpr int RamkiSladu = 132300;                  // 3.0 s
inline constexpr double CzestotliwoscDolu = 220.0;         // Hz at y = −Z; 4 × this at y = +Z
inline constexpr double CzestotliwoscZera = 2000.0;        // Hz, the burst at a zero
inline constexpr double CzasZera = 0.030;                  // s
inline constexpr double CzestotliwoscWierzcholka = 1500.0; // Hz, the burst at the vertex
inline constexpr double CzasWierzcholka = 0.060;           // s
inline constexpr double CzasWyciszenia = 0.010;            // s, the fades at both ends
inline constexpr double CzasWejsciaTonu = 0.005; // s, each stretch of tone fades in and out

// Peak amplitudes. Two zero bursts and the vertex burst can overlap the tone (zeros a few
// milliseconds apart on a steep parabola): their sum stays below full scale.
inline constexpr double GlosnoscTonu = 0.40;
inline constexpr double GlosnoscZera = 0.15;
inline constexpr double GlosnoscWierzcholka = 0.20;
static_assert(GlosnoscTonu + 2 * GlosnoscZera + GlosnoscWierzcholka < 1.0,
              "the trace must never reach full scale");

// y = ax² + bx + c with the sliders' integer coefficients; a linear graph y = ax + b is
// {0, a, b} (and has no vertex).
struct FunkcjaSladu {
    int a = 0;
    int b = 0;
    int c = 0;
};

// The trace of `funkcja` on the graph of size position `pozycjaSkali` (1…10): RamkiSladu
// frames, interleaved left, right. Coefficients beyond the sliders' ranges are allowed
// (the arithmetic is exact for any int); a position outside 1…10 throws std::out_of_range.
std::vector<std::int16_t> SladDzwiekowy(const FunkcjaSladu& funkcja, int pozycjaSkali);

} // namespace orvanta
