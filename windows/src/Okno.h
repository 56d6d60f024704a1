#pragma once
// The window TfrmOrvanta on Win32: built from the core's layout table, its handlers as on
// the desktop. Returns the program's exit code when the window has been closed.

#include <windows.h>

namespace orvanta {

int UruchomOkno(HINSTANCE instance, int show);

} // namespace orvanta
