#pragma once
// A graph out of the program: its picture drawn by the core with GDI's text cells (the
// very pixels the window shows), the command line's --render and --sound, and the
// clipboard.

#include <windows.h>

#include <string>

#include "GdiTextCells.h"
#include "commandline/WierszPolecen.h"
#include "graph/StanWykresu.h"
#include "raster/PixelBuffer.h"

namespace orvanta {

// The graph image's bitmap for `stan` (SzerokoscWykresu × WysokoscWykresu).
TPixelBuffer ObrazWykresu(const StanWykresu& stan, TGdiTextCells& komorki);

// Carries out every action but Window (as the desktop program does); returns the exit code.
int RunWithoutWindow(const CommandLine& command);

// Puts the picture (as a device-independent bitmap) and the formula (as text) on the
// clipboard; false when the clipboard could not be opened.
bool KopiujDoSchowka(HWND okno, const raster::View& obraz, const std::string& przepis);

} // namespace orvanta
