#pragma once
// The program file is a GUI program: started from a console (cmd, PowerShell) it has no
// standard output of its own unless it was redirected. Before the command line prints,
// the program joins its parent's console for whichever stream has no handle.

namespace orvanta {

void PolaczZKonsola();

} // namespace orvanta
