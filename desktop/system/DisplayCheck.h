#pragma once
// The check made before the toolkit is created: can the windowing platform it will use
// be opened? The toolkit aborts (exit code 134, perhaps a core file) when it cannot; the
// program prints one line instead and ends with exit code 1.

#include <string>

namespace orvanta {

// Empty when the platform the toolkit will choose can be opened (or cannot be checked
// here, e.g. "offscreen"); otherwise one line, ending in a newline, naming the display or
// platform that failed and how to run the program under a virtual X server. `program` is
// the command that starts the program (argv[0]), quoted in that advice.
//
// Read from the environment as the toolkit reads it: QT_QPA_PLATFORM (a ';'-separated
// list tried in order, each name optionally followed by ':' and options), else the
// session type and the X11 default; DISPLAY for X11; WAYLAND_DISPLAY (default
// "wayland-0") under XDG_RUNTIME_DIR for Wayland.
std::string DisplayProblem(const std::string& program);

} // namespace orvanta
