#pragma once
// The one window every benchmark works on: built and shown offscreen by main() before the
// benchmarks run, like the program builds it at start-up.

#include "Main.h"

namespace orvanta::bench {

// The shown main window; valid while the benchmarks run.
TfrmOrvanta& Window();

} // namespace orvanta::bench
