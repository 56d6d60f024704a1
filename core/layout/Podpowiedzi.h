#pragma once
// When a control's hint shows and hides, for each front end that shows hints.

namespace orvanta {

// Shown this long after the pointer comes to rest on a control with a hint, or after the
// shorter pause when the pointer moves on from a control whose hint is showing; hidden
// again after the last delay (ms).
inline constexpr int PauzaPodpowiedziMs = 500;
inline constexpr int KrotkaPauzaPodpowiedziMs = 50;
inline constexpr int CzasPodpowiedziMs = 2500;

} // namespace orvanta
