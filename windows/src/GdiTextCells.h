#pragma once
// Text cells from GDI: texts measured and drawn in the fonts the layout names ("MS Sans
// Serif"), unsmoothed, as the window's own labels draw them.

#include <windows.h>

#include <map>
#include <string>
#include <tuple>

#include "raster/TextCells.h"

namespace orvanta {

// UTF-8 → UTF-16 and back, for every text that crosses the Win32 edge.
std::wstring Szeroki(std::string_view utf8);
std::string Utf8(std::wstring_view utf16);

class TGdiTextCells : public TTextCellSource {
public:
    TGdiTextCells();
    ~TGdiTextCells() override;
    TGdiTextCells(const TGdiTextCells&) = delete;
    TGdiTextCells& operator=(const TGdiTextCells&) = delete;

    int Height(const TFontSpec& font) override;
    int Width(const TFontSpec& font, std::string_view text) override;
    void DrawCell(const TFontSpec& font, std::string_view text, std::uint32_t ink,
                  std::uint32_t paper, const raster::Surface& cell) override;
    std::uint32_t WindowTextPixel() override;

    // The GDI font of `font` (kept until the source ends): also the window's controls use it.
    HFONT Font(const TFontSpec& font);
    // The face GDI really gives for `font` (the name asked for may be substituted).
    std::wstring FaceOf(const TFontSpec& font);

    // The extra width of a synthesized bold or italic face (ink beyond the advance).
    int Overhang(const TFontSpec& font);
    // The character set `face` is asked for in: Central European where the face has it.
    int Charset(const std::string& face);

private:
    using Key = std::tuple<std::string, int, bool, int>;
    HDC dc_;
    std::map<Key, HFONT> fonts_;
    std::map<std::string, int> charsets_;
};

} // namespace orvanta
