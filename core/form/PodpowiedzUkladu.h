#pragma once
// Which control's hint shows where, from the layout table alone (layout/UkladOkna.h).

#include <string>

namespace orvanta {

struct TLayoutRow;

// The hint for a pointer over the control of `wiersz`: the innermost control from there
// out whose effective ShowHint is true (ShowHint, or its parent's while ParentShowHint,
// unset, is true; the window's own is false), and the nearest non-empty Hint from that
// control outwards. `decydujacy` is nullptr and `tekst` empty when no hint shows there.
struct PodpowiedzUkladu {
    const TLayoutRow* decydujacy = nullptr;
    std::string tekst;
};
PodpowiedzUkladu PodpowiedzNad(const TLayoutRow* wiersz);

} // namespace orvanta
