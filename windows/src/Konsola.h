#pragma once
// The program file is a GUI program: started from a console (cmd, PowerShell) it has no
// standard output of its own unless it was redirected. Before the command line prints,
// the program joins its parent's console for whichever stream has no handle.

namespace orvanta {

// True when the standard error stream can be written (a handle of its own, or the parent's
// console): a message for the user has somewhere to go.
bool PolaczZKonsola();

} // namespace orvanta
