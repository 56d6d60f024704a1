#pragma once
// The command line of every front end, read before any window exists. Without arguments
// the program opens its window. Otherwise:
//   orvanta --help | --version
//   orvanta --render liniowa A B [--rozmiar N] -o FILE
//   orvanta --render kwadratowa A B C [--rozmiar N] -o FILE   (FILE "-": standard output)
//   orvanta --sound liniowa A B [--rozmiar N] -o FILE.wav
//   orvanta --sound kwadratowa A B C [--rozmiar N] -o FILE.wav
// and, where the front end can write PDF files (ParseCommandLine's `withPdf`):
//   orvanta --pdf liniowa A B [--rozmiar N] [--pdf … ]… [--papier A4|Letter] -o FILE.pdf
// where each --pdf group (liniowa A B or kwadratowa A B C, its own --rozmiar after it) is
// one printed sheet of the file, in the order given.
// Anything else is an error, named in one line. Pure text: no toolkit, no files.

#include <cstddef>
#include <string>
#include <string_view>

#include <vector>

#include "graph/StanWykresu.h"
#include "print/ArkuszWydruku.h"

namespace orvanta {

struct CommandLine {
    enum class Action { Window, Help, Version, Render, Sound, Pdf, Error };
    Action action = Action::Window;
    StanWykresu graph;               // Render, Sound: the graph to draw or to play (Pdf: the first)
    std::vector<StanWykresu> graphs; // Pdf: one sheet each, in order (at least one)
    Papier paper = Papier::A4;       // Pdf: the sheets' paper
    std::string output;              // Render, Sound, Pdf: the file, "-" for standard output
    std::string error;               // Error: what is wrong, one line without the program's name
};

// Reads argv[1] … argv[argc - 1] (UTF-8); argv[0] is the program's name. Without
// `withPdf`, --pdf is an unknown argument.
CommandLine ParseCommandLine(int argc, const char* const* argv, bool withPdf = false);

// An argument quoted for a one-line message: control characters (a newline would break
// the line) become '?', and one longer than `longest` bytes is cut ("…").
std::string Quoted(std::string_view arg, std::size_t longest = 60);

// The one line (without the program's name) saying that the `what` ("PNG", "WAV") could not
// be written to `output` ("-": standard output) for `reason`.
std::string CannotWrite(const std::string& output, const char* what, const std::string& reason);

// The usage that --help prints (with --pdf where the front end has it).
std::string UsageText(bool withPdf = false);

} // namespace orvanta
