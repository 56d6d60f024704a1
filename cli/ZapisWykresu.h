#pragma once
// The command line's outputs: the graph's picture as a PNG file, its audio trace as a WAV
// file and printed sheets as a PDF file, each to a file or to standard output.

#include <string>
#include <vector>

#include "graph/StanWykresu.h"
#include "print/ArkuszWydruku.h"

namespace orvanta {

// The render: an offscreen application object (no display needed), the picture, the PNG
// written to `plik` ("-": standard output). Returns an empty string, or why the PNG could
// not be written.
std::string RenderujWykres(const StanWykresu& stan, const std::string& plik, char* programName);

// Writes the trace of `stan` as a WAV file to `plik` ("-": standard output), whole or not
// at all: a file goes through a temporary file in the same folder that replaces `plik`
// only once every byte is written, so on failure an existing file keeps its bytes. Needs
// no application object and no display. Returns an empty string, or the reason as the
// system gives it.
std::string ZapiszSladWykresu(const StanWykresu& stan, const std::string& plik);

// The printed sheets of `stany` (one page each, in order) on `papier` as a PDF file written
// to `plik` ("-": standard output), whole or not at all as the PNG; an offscreen
// application object gives the fonts. Returns an empty string, or why the PDF could not
// be written.
std::string ZapiszArkusze(const std::vector<StanWykresu>& stany, Papier papier,
                          const std::string& plik, char* programName);

} // namespace orvanta
