#pragma once
// The desktop program's command line. The parsing is the core's
// (commandline/WierszPolecen.h); without arguments the program opens its window (the
// toolkit receives only the program name, so no toolkit option can change the window).

#include <string>

#include "commandline/WierszPolecen.h"

namespace orvanta {

// The line that --version prints ("orvanta 1.0.0").
std::string VersionText();

// Carries out every action but Window: prints the usage, the version or the error line
// (exit code 2), renders the graph, writes its audio trace or its printed sheets (exit code
// 2 with one line when the PNG, WAV or PDF cannot be written). Returns the exit code.
int RunWithoutWindow(const CommandLine& command, char* programName);

} // namespace orvanta
