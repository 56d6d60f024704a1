#pragma once
// The window's layout: every control in creation order, with its place, size, caption,
// font, slider range and position and hint, in pixels at 96 dpi for a window font whose
// "0" is 13 pixels high. Pure data: each desktop front end builds its controls from these
// rows and binds its own handlers to them by name.

#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "raster/Graphics.h"

namespace orvanta {

enum class TKind { PageControl, TabSheet, GroupBox, TrackBar, Image, Button, Label, Panel };
enum class TAlignment { LeftJustify, Center, RightJustify };

// One control of a layout. Unset optionals keep the component's defaults.
struct TLayoutRow {
    const char* Name = "";
    TKind Kind = TKind::Label;
    const char* Parent = nullptr; // nullptr: the window itself
    int Left = 0, Top = 0, Width = 0, Height = 0;
    const char* Caption = nullptr;                // UTF-8
    std::optional<TFontSpec> Font = std::nullopt; // unset: the parent's font (ParentFont)
    std::optional<bool> AutoSize = std::nullopt;
    TAlignment Alignment = TAlignment::LeftJustify;
    bool Transparent = false;
    int TabOrder = -1;
    const char* Hint = nullptr;
    std::optional<bool> ShowHint = std::nullopt;
    std::optional<bool> ParentShowHint = std::nullopt;
    std::optional<int> Min = std::nullopt, Max = std::nullopt, Position = std::nullopt;
    const char* Picture = nullptr;      // images: a picture resource
    const char* FocusControl = nullptr; // labels: the control this label names
};

// The application's title; the window's caption (the title, one space, then the copyright notice)
// and its client area (pixels at 96 dpi).
inline constexpr const char* TytulAplikacji = "Orvanta";
inline constexpr const char* NapisOkna = "Orvanta © 2026 Zespół Orvanta";
inline constexpr int SzerokoscOkna = 696;
inline constexpr int WysokoscOkna = 512;

// The window font: 11-pixel regular "MS Sans Serif".
TFontSpec CzcionkaOkna();

std::span<const TLayoutRow> UkladOkna();

// The row of the control named `nazwa`, or nullptr when the layout has none.
const TLayoutRow* WierszUkladu(std::string_view nazwa);

// The tick labels beneath the slider named `suwak`, left to right: the rows named lblOpis
// and a number that share its parent and lie below its top and above the next slider's.
std::vector<const TLayoutRow*> PodzialkaSuwaka(std::string_view suwak);

} // namespace orvanta
