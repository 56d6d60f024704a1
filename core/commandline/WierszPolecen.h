#pragma once
// The command line of every front end, read before any window exists. Without arguments
// the program opens its window. Otherwise:
//   orvanta --help | --version
//   orvanta --render liniowa A B [--rozmiar N] -o FILE
//   orvanta --render kwadratowa A B C [--rozmiar N] -o FILE   (FILE "-": standard output)
//   orvanta --sound liniowa A B [--rozmiar N] -o FILE.wav
//   orvanta --sound kwadratowa A B C [--rozmiar N] -o FILE.wav
// Anything else is an error, named in one line. Pure text: no toolkit, no files.

#include <cstddef>
#include <string>
#include <string_view>

#include "graph/StanWykresu.h"

namespace orvanta {

struct CommandLine {
    enum class Action { Window, Help, Version, Render, Sound, Error };
    Action action = Action::Window;
    StanWykresu graph;  // Render, Sound: the graph to draw or to play
    std::string output; // Render, Sound: the PNG or WAV file, "-" for standard output
    std::string error;  // Error: what is wrong, one line without the program's name
};

// Reads argv[1] … argv[argc - 1] (UTF-8); argv[0] is the program's name.
CommandLine ParseCommandLine(int argc, const char* const* argv);

// An argument quoted for a one-line message: control characters (a newline would break
// the line) become '?', and one longer than `longest` bytes is cut ("…").
std::string Quoted(std::string_view arg, std::size_t longest = 60);

// The one line (without the program's name) saying that the `what` ("PNG", "WAV") could not
// be written to `output` ("-": standard output) for `reason`.
std::string CannotWrite(const std::string& output, const char* what, const std::string& reason);

// The usage that --help prints.
std::string UsageText();

} // namespace orvanta
