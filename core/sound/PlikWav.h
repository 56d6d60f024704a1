#pragma once
// A WAV file in memory: the RIFF container with one PCM format chunk and one data chunk,
// little-endian as the format requires, for 16-bit signed samples.

#include <cstdint>
#include <vector>

namespace orvanta {

// The bytes of a WAV file holding `probki` (interleaved over `kanaly` channels) at
// `czestotliwosc` frames per second: a 44-byte header, then the samples.
std::vector<std::uint8_t> PlikWav(const std::vector<std::int16_t>& probki, int kanaly,
                                  int czestotliwosc);

} // namespace orvanta
