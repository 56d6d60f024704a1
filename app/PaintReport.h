#pragma once
// For the measuring scripts only (bench/measure-display): with the environment variable
// ORVANTA_REPORT_PAINT set, the program prints one line to stderr after every repaint of
// its main window that has reached the display server:
//
//   orvanta-paint <kind> <done_ns> <key_ns> <focus>
//
// kind is "expose" (the window system asked for the picture: the first one is the first
// full paint after start-up) or "update" (a repaint the program asked for after drawing);
// done_ns is CLOCK_MONOTONIC in nanoseconds after the paint was handed over and, on X11,
// a round trip to the server confirmed it has processed every request sent before
// (the picture is on the server's screen); key_ns is when the first key event since the
// previous report reached the program (0 when none); focus is the object name of the
// widget holding the keyboard focus ("-" when none). Without the variable nothing is
// installed and the program behaves exactly as usual.

class QWidget;

namespace orvanta {

void InstallPaintReportIfRequested(QWidget* mainWindow);

} // namespace orvanta
