// Draws every tick label of the coordinate frame with the desktop's own text path (the
// core's canvas in the graph canvas's font, its text cells from the desktop's TQtTextCells)
// and writes the label table as C++ source:
//   orvanta-label-table OUTPUT.cpp
// Fails (exit code 1, one line on stderr) when a cell is wider than a row mask holds or
// holds a pixel that is neither the brush colour nor the font colour.

#include <QByteArray>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "Application.h"
#include "QtTextCells.h"
#include "frame/KoloryWykresu.h"
#include "frame/Skala.h"
#include "labels/TabelaEtykiet.h"
#include "raster/Canvas.h"
#include "raster/PixelBuffer.h"
#include "texts/PrzepisFunkcji.h"

using namespace orvanta;

namespace {

// The tick labels of every graph size and more: every whole number of the widest axes.
constexpr int NajwiekszaEtykieta = NajwiekszyZakresOsi;

struct Komorka {
    std::string tekst;
    int szerokosc = 0;
    int wysokosc = 0;
    std::vector<std::uint32_t> wiersze;
};

// The cell of `tekst` as the graph canvas paints it in the table's font, `font` glyphs on
// `brush`, as row masks; nothing when a pixel has a third colour or the cell is too wide.
std::optional<Komorka> Narysuj(TQtTextCells& cells, const std::string& tekst, TColor font,
                               TColor brush) {
    TPixelBuffer probe(1, 1, 0xFFFFFFFFu);
    TCanvas measure(probe.Surface(), cells);
    measure.Font.SetSpec(web::CzcionkaTabeli());
    const int w = measure.TextWidth(tekst);
    const int h = measure.TextHeight(tekst);
    if (w < 1 || h < 1 || w > web::NajszerszaKomorka) {
        return std::nullopt;
    }
    TPixelBuffer pixels(w, h, 0xFFFFFFFFu);
    TCanvas canvas(pixels.Surface(), cells);
    canvas.Font.SetSpec(web::CzcionkaTabeli());
    canvas.Brush.Color = brush;
    canvas.Font.Color = font;
    canvas.TextOut(0, 0, tekst);
    const std::uint32_t glyph = canvas.PixelOf(font);
    const std::uint32_t background = canvas.PixelOf(brush);
    Komorka k{tekst, w, h, std::vector<std::uint32_t>(static_cast<std::size_t>(h), 0)};
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const std::uint32_t p = pixels.Data()[static_cast<std::ptrdiff_t>(y) * w + x];
            if (p == glyph) {
                k.wiersze[static_cast<std::size_t>(y)] |= 1U << x;
            } else if (p != background) {
                return std::nullopt;
            }
        }
    }
    return k;
}

std::string CppSource(const std::vector<Komorka>& komorki) {
    std::ostringstream out;
    out << "// Generated at build time by orvanta-label-table from the desktop's text path.\n"
           "#include \"labels/TabelaEtykiet.h\"\n\nnamespace orvanta::web {\nnamespace "
           "{\n\n";
    for (std::size_t i = 0; i < komorki.size(); ++i) {
        out << "constexpr std::uint32_t kWiersze" << i << "[] = {";
        for (std::size_t y = 0; y < komorki[i].wiersze.size(); ++y) {
            out << (y == 0 ? "" : ", ") << "0x" << std::hex << komorki[i].wiersze[y] << std::dec;
        }
        out << "};\n";
    }
    out << "\nconstexpr KomorkaEtykiety kKomorki[] = {\n";
    for (std::size_t i = 0; i < komorki.size(); ++i) {
        out << "    {\"" << komorki[i].tekst << "\", " << komorki[i].szerokosc << ", "
            << komorki[i].wysokosc << ", kWiersze" << i << "},\n";
    }
    out << "};\n\n} // namespace\n\nstd::span<const KomorkaEtykiety> TabelaEtykiet() {\n"
           "    return kKomorki;\n}\n\n} // namespace orvanta::web\n";
    return out.str();
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: orvanta-label-table OUTPUT.cpp\n");
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int qtArgc = 1;
    TApplication app(qtArgc, argv); // the font substitutions every canvas uses
    TQtTextCells cells;
    std::vector<Komorka> komorki;
    for (int i = -NajwiekszaEtykieta; i <= NajwiekszaEtykieta; ++i) {
        const std::string tekst = TekstLiczby(i);
        // The frame's colours, and a second pair that must give the same glyph pixels.
        const std::optional<Komorka> ramka = Narysuj(cells, tekst, KolorOpisuOsi, KolorTla);
        const std::optional<Komorka> inne = Narysuj(cells, tekst, clYellow, clBlack);
        if (!ramka || !inne || ramka->wiersze != inne->wiersze) {
            std::fprintf(stderr,
                         "orvanta-label-table: the cell of \"%s\" is not two-coloured "
                         "or too wide\n",
                         tekst.c_str());
            return 1;
        }
        komorki.push_back(*ramka);
    }
    std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
    file << CppSource(komorki);
    file.close();
    if (!file) {
        std::fprintf(stderr, "orvanta-label-table: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
