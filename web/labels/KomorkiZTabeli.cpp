#include "labels/KomorkiZTabeli.h"

#include "labels/TabelaEtykiet.h"

namespace orvanta::web {
namespace {

// The table's cells are those of the graph canvas's font.
const KomorkaEtykiety* Komorka(const TFontSpec& font, std::string_view text) {
    return SameFace(font, CzcionkaTabeli()) ? ZnajdzEtykiete(text) : nullptr;
}

} // namespace

int TKomorkiZTabeli::Height(const TFontSpec& font) {
    const KomorkaEtykiety* any = Komorka(font, "0");
    return any != nullptr ? any->wysokosc : 0;
}

int TKomorkiZTabeli::Width(const TFontSpec& font, std::string_view text) {
    const KomorkaEtykiety* k = Komorka(font, text);
    return k != nullptr ? k->szerokosc : 0;
}

void TKomorkiZTabeli::DrawCell(const TFontSpec& font, std::string_view text, std::uint32_t ink,
                               std::uint32_t paper, const raster::Surface& cell) {
    const KomorkaEtykiety* k = Komorka(font, text);
    for (int y = 0; y < cell.height; ++y) {
        std::uint32_t* row = cell.pixels + static_cast<std::ptrdiff_t>(y) * cell.stride;
        for (int x = 0; x < cell.width; ++x) {
            const bool glyph = k != nullptr && x < k->szerokosc && y < k->wysokosc && k->Glif(x, y);
            row[x] = glyph ? ink : paper;
        }
    }
}

} // namespace orvanta::web
