#pragma once
// The audio trace of one graph out of the program: its samples for a graph state, and the
// command line's WAV file.

#include <string>

#include "graph/SladWykresu.h"
#include "graph/StanWykresu.h"

namespace orvanta {

// Writes the trace of `stan` as a WAV file to `plik` ("-": standard output), whole or not
// at all: a file goes through a temporary file in the same folder that replaces `plik`
// only once every byte is written, so on failure an existing file keeps its bytes. Needs
// no application object and no display. Returns an empty string, or the reason as the
// system gives it.
std::string ZapiszSladWykresu(const StanWykresu& stan, const std::string& plik);

} // namespace orvanta
