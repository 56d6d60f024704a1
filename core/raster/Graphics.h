#pragma once
// Colours, font descriptions, points and rectangles of the drawing vocabulary, free of any
// toolkit type.

#include <algorithm>
#include <cstdint>
#include <string>

namespace orvanta {

// An RGB colour, 0x00RRGGBB; clWindowText is resolved by the text-cell source when used.
using TColor = std::uint32_t;

inline constexpr TColor clBlack = 0x000000;
inline constexpr TColor clWhite = 0xFFFFFF;
inline constexpr TColor clRed = 0xFF0000;
inline constexpr TColor clNavy = 0x000080;
inline constexpr TColor clMaroon = 0x800000;
inline constexpr TColor clBlue = 0x0000FF;
inline constexpr TColor clGreen = 0x008000;
inline constexpr TColor clYellow = 0xFFFF00;
inline constexpr TColor clWindowText = 0xFF000000; // system colour marker

enum class TFontStyle { Regular, Bold };
enum class TFontCharset { Default, EastEurope };

// A font as the layout stores it: face name (UTF-8), character height in pixels
// (positive), style, colour and character set.
struct TFontSpec {
    std::string Name = "MS Sans Serif";
    int Height = 11;
    TFontStyle Style = TFontStyle::Regular;
    TColor Color = clWindowText;
    TFontCharset Charset = TFontCharset::Default;
};

// True when a and b draw the same glyphs: everything but the colour is equal.
inline bool SameFace(const TFontSpec& a, const TFontSpec& b) {
    return a.Name == b.Name && a.Height == b.Height && a.Style == b.Style && a.Charset == b.Charset;
}

struct TPoint {
    std::int32_t X = 0;
    std::int32_t Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // right and bottom edges excluded

    bool IsEmpty() const { return Left >= Right || Top >= Bottom; }
    int Width() const { return Right - Left; }
    int Height() const { return Bottom - Top; }
    friend bool operator==(const TRect&, const TRect&) = default;
};

// The smallest rectangle holding both; an empty one adds nothing.
inline TRect Union(const TRect& a, const TRect& b) {
    if (a.IsEmpty()) {
        return b;
    }
    if (b.IsEmpty()) {
        return a;
    }
    return {std::min(a.Left, b.Left), std::min(a.Top, b.Top), std::max(a.Right, b.Right),
            std::max(a.Bottom, b.Bottom)};
}

// The part both hold (empty, all zero, when none).
inline TRect Intersection(const TRect& a, const TRect& b) {
    const TRect r{std::max(a.Left, b.Left), std::max(a.Top, b.Top), std::min(a.Right, b.Right),
                  std::min(a.Bottom, b.Bottom)};
    return r.IsEmpty() ? TRect{} : r;
}

} // namespace orvanta
