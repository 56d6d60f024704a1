#pragma once
// INTERIM (until the Qt-free core lands): the colours and rectangles of the component
// vocabulary without Qt, so that the browser build compiles the frame and curve routines
// unchanged. Only the browser build puts this folder before the sources on its include
// path; it goes away when the browser build links the core.

#include <cstdint>
#include <string>

namespace orvanta {

using TColor = std::uint32_t; // 0x00RRGGBB

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clNavy = 0x000080;
inline constexpr TColor clMaroon = 0x800000;
inline constexpr TColor clBlue = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clYellow = 0xFFFF00;
inline constexpr TColor clWindowText = 0xFF000000; // the light scheme's text: black

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // right and bottom edges excluded
};

} // namespace orvanta

// The frame routine names its label texts as the desktop's string type; here it is UTF-8.
struct QString : std::string {
    static QString fromStdString(std::string s) { return QString{std::move(s)}; }
};
