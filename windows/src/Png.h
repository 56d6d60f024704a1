#pragma once
// A bitmap as PNG bytes (8-bit RGB) by the system's own encoder, and files written whole or
// not at all.

#include <cstdint>
#include <string>
#include <vector>

#include "raster/Raster.h"

namespace orvanta {

// Empty when the system could not encode it.
std::vector<std::uint8_t> PlikPng(const raster::View& obraz);

// Writes `bajty` to `sciezka` through a temporary file in the same folder that replaces it
// only once every byte is written: on failure an existing file keeps its bytes. Returns an
// empty string, or the reason as the system gives it.
std::string ZapiszCalosc(const std::wstring& sciezka, const std::vector<std::uint8_t>& bajty);

// Writes `bajty` to standard output (binary); false when not every byte got there.
bool ZapiszNaWyjscie(const std::vector<std::uint8_t>& bajty);

} // namespace orvanta
