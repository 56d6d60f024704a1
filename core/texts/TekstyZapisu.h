#pragma once
// The name of the action that saves the graph shown as a PNG file: the browser page's
// button reads it, the desktop's menu and dialog say it with "jako…" ("as…") after it.

namespace orvanta {

inline constexpr const char* NapisZapisuWykresu = "Zapisz wykres";

} // namespace orvanta
