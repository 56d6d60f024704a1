#pragma once
// Colours, font descriptions and rectangles of the component vocabulary.

#include <QColor>
#include <QFont>
#include <QString>
#include <cstdint>

namespace orvanta {

// An RGB colour, 0x00RRGGBB; clWindowText is resolved from the palette when used.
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

QColor ToQColor(TColor c);

enum class TFontStyle { Regular, Bold };
enum class TFontCharset { Default, EastEurope };

// A font as the layout stores it: face name, character height in pixels (positive),
// style, colour and character set.
struct TFontSpec {
    QString Name = QStringLiteral("MS Sans Serif");
    int Height = 11;
    TFontStyle Style = TFontStyle::Regular;
    TColor Color = clWindowText;
    TFontCharset Charset = TFontCharset::Default;
};

// The Qt font for a spec. The requested face is resolved through the substitutions that
// TApplication installs, so every machine draws with the same face.
QFont ToQFont(const TFontSpec& spec);

struct TRect {
    int Left = 0, Top = 0, Right = 0, Bottom = 0; // right and bottom edges excluded
};

} // namespace orvanta
