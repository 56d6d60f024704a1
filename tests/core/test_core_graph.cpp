// The core alone, with no toolkit in the program: a whole graph (frame and linear curve)
// drawn on a plain pixel buffer, with text cells from a stand-in source. The expectations
// come from the worked example of the frame at graph size 6 on a 465 × 433 image (a
// one-character text 6 × 13 pixels) and from the line y = 3x + 3, which runs from the
// pixel of (−6, −15) to that of (6, 21), (10, 733) to (455, −506), clipped by the bitmap.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "frame/KoloryWykresu.h"
#include "frame/RysowanieRamki.h"
#include "graph/RysunekWykresu.h"
#include "graph/StanWykresu.h"
#include "raster/Canvas.h"
#include "raster/PixelBuffer.h"

using namespace orvanta;

namespace {

constexpr int kWidth = 465;
constexpr int kHeight = 433;
constexpr std::uint32_t kWhite = 0xFFFFFFFF;
constexpr std::uint32_t kBlack = 0xFF000000;
constexpr std::uint32_t kNavy = 0xFF000080;
constexpr std::uint32_t kRed = 0xFFFF0000;

int failures = 0;

void Check(bool ok, const std::string& what) {
    if (!ok) {
        ++failures;
        std::fprintf(stderr, "FAIL: %s\n", what.c_str());
    }
}

std::string Hex(std::uint32_t v) {
    char text[16];
    std::snprintf(text, sizeof text, "%08X", static_cast<unsigned>(v));
    return text;
}

// Cells of 6 × 13 pixels per byte of text whose outline is drawn in the ink: a cell shows
// where it was put and how large it was, and nothing else draws navy outlines.
class StandInCells : public TTextCellSource {
public:
    int cellsDrawn = 0;
    int Height(const TFontSpec&) override { return 13; }
    int Width(const TFontSpec&, std::string_view text) override {
        return 6 * static_cast<int>(text.size());
    }
    void DrawCell(const TFontSpec&, std::string_view, std::uint32_t ink, std::uint32_t paper,
                  const raster::Surface& cell) override {
        ++cellsDrawn;
        for (int y = 0; y < cell.height; ++y) {
            for (int x = 0; x < cell.width; ++x) {
                const bool edge = x == 0 || y == 0 || x == cell.width - 1 || y == cell.height - 1;
                cell.pixels[y * cell.stride + x] = edge ? ink : paper;
            }
        }
    }
};

struct Graph {
    StandInCells cells;
    TPixelBuffer pixels{kWidth, kHeight, 0xFF123456}; // any start: the frame fills it
    TCanvas canvas{pixels.Surface(), cells};
    std::uint32_t At(int x, int y) const { return pixels.View().At(x, y); }
};

// The label cell of `text` with its top-left corner at (left, top): a navy outline of
// 6 × 13 per character on white, and no outline pixel just outside it.
void CheckCell(const Graph& g, const std::string& text, int left, int top) {
    const int w = 6 * static_cast<int>(text.size());
    const int h = 13;
    const std::string where =
        "label \"" + text + "\" at (" + std::to_string(left) + ", " + std::to_string(top) + ")";
    Check(g.At(left, top) == kNavy && g.At(left + w - 1, top + h - 1) == kNavy &&
              g.At(left + w - 1, top) == kNavy && g.At(left, top + h - 1) == kNavy,
          where + ": corners not navy");
    Check(g.At(left + 1, top + 1) == kWhite && g.At(left + w - 2, top + h - 2) == kWhite,
          where + ": inside not white");
    Check(g.At(left - 1, top + 1) != kNavy && g.At(left + w, top + 1) != kNavy &&
              g.At(left + 1, top - 1) != kNavy && g.At(left + 1, top + h) != kNavy,
          where + ": the cell reaches further");
}

// The column of the ideal segment (10, 733) → (455, −506) at row y, in exact arithmetic:
// x = 10 + 445·(733 − y)/1239, returned as its numerator over 1239.
long long IdealColumnTimes1239(int y) {
    return 10LL * 1239 + 445LL * (733 - y);
}

// True when a w × h cell at (left, top), grown by 3 pixels, meets the ideal segment.
bool NearLine(int left, int top, int w, int h) {
    for (int y = top - 3; y < top + h + 3; ++y) {
        const long long ideal = IdealColumnTimes1239(y);
        if (ideal >= (left - 3) * 1239LL && ideal <= (left + w + 3) * 1239LL) {
            return true;
        }
    }
    return false;
}

void FrameAndLine() {
    Graph g;
    StanWykresu stan; // graph size 6, as the window starts
    stan.a = 3;
    stan.b = 3;
    RysujWykres(g.canvas, stan, kWidth, kHeight);

    // The axes and the arrowhead tips; the corners stay white (the background).
    const struct {
        int x, y;
        std::uint32_t want;
        const char* what;
    } pixels[] = {
        {5, 216, kBlack, "x axis start"},
        {4, 216, kWhite, "left of the x axis"},
        {100, 216, kBlack, "x axis"},
        {460, 216, kBlack, "x arrow tip"},
        {461, 216, kWhite, "right of the x tip"},
        {232, 428, kBlack, "y axis start"},
        {232, 429, kWhite, "below the y axis"},
        {232, 300, kBlack, "y axis"},
        {232, 5, kBlack, "y arrow tip"},
        {232, 4, kWhite, "above the y tip"},
        {455, 212, kBlack, "x arrow upper start"},
        {228, 10, kBlack, "y arrow left start"},
        {0, 0, kWhite, "top left corner"},
        {464, 432, kWhite, "bottom right corner"},
        {100, 100, kWhite, "background"},
    };
    for (const auto& p : pixels) {
        Check(g.At(p.x, p.y) == p.want, std::string(p.what) + " at (" + std::to_string(p.x) + ", " +
                                            std::to_string(p.y) + ") is " + Hex(g.At(p.x, p.y)) +
                                            ", not " + Hex(p.want));
    }

    // Label cells from the worked example: x labels at (px − w/2, 220), y labels at
    // (228 − w or 227 − w, py − 6); those the red line crosses are left out.
    const struct {
        int i, px, py;
    } ticks[] = {{-6, 10, 423},  {-5, 47, 389}, {-4, 84, 354}, {-3, 121, 320}, {-2, 158, 285},
                 {-1, 195, 251}, {0, 232, 216}, {1, 270, 182}, {2, 307, 148},  {3, 344, 113},
                 {4, 381, 79},   {5, 418, 44},  {6, 455, 10}};
    int cellsChecked = 0;
    for (const auto& t : ticks) {
        const std::string text = std::to_string(t.i);
        const int w = 6 * static_cast<int>(text.size());
        const int cells[2][2] = {{t.px - w / 2, 220}, {w % 2 == 0 ? 228 - w : 227 - w, t.py - 6}};
        for (const auto& cell : cells) {
            if (!NearLine(cell[0], cell[1], w, 13)) {
                CheckCell(g, text, cell[0], cell[1]);
                ++cellsChecked;
            }
        }
    }
    Check(cellsChecked >= 20, "too few label cells away from the line");
    // The worked example's own numbers for the "0" cells.
    CheckCell(g, "0", 229, 220);
    CheckCell(g, "0", 222, 210);

    // The red line, 2 pixels wide and steep: in every row of the bitmap it paints at least
    // two pixels, within a pixel and a half of the ideal segment, and no red pixel lies
    // farther from it than two pixels.
    for (int y = 0; y < kHeight; ++y) {
        const long long ideal = IdealColumnTimes1239(y);
        bool near = false;
        int red = 0;
        for (int x = 0; x < kWidth; ++x) {
            if (g.At(x, y) != kRed) {
                continue;
            }
            ++red;
            const long long off = x * 1239LL - ideal;
            Check(off <= 2 * 1239 && off >= -2 * 1239, "red pixel (" + std::to_string(x) + ", " +
                                                           std::to_string(y) +
                                                           ") away from the line");
            near = near || (off <= 1239 * 3 / 2 && off >= -1239 * 3 / 2);
        }
        Check(near, "row " + std::to_string(y) + " has no red pixel on the line");
        Check(red >= 2, "row " + std::to_string(y) + " has " + std::to_string(red) +
                            " red pixel(s), not a line 2 pixels wide");
    }
    // The line where it crosses the axes: world (0, 3) at (232.5, 113.25) and (−1, 0) at
    // (195.42, 216.5).
    Check(g.At(232, 113) == kRed || g.At(233, 113) == kRed, "line at world (0, 3)");
    Check(g.At(195, 216) == kRed || g.At(196, 216) == kRed, "line at world (-1, 0)");
    // Clipped, not wrapped: nothing red in the corners far from the line.
    Check(g.At(0, 432) != kRed && g.At(464, 0) != kRed, "red far from the line");
}

// A text cell is asked of the source once: a frame drawn again takes every label from the
// canvas's own cells. Size 6 has 13 labels, "-6" … "6" ("0" twice, once per axis).
void CellsAskedOnce() {
    Graph g;
    RysujRamke(g.canvas, 6, kWidth, kHeight);
    Check(g.cells.cellsDrawn == 13,
          "cells drawn for one frame: " + std::to_string(g.cells.cellsDrawn) + ", not 13");
    const TPixelBuffer first(g.pixels.View());
    RysujRamke(g.canvas, 6, kWidth, kHeight);
    Check(g.cells.cellsDrawn == 13, "a second frame asked for cells again");
    Check(g.pixels.View() == first.View(), "the second frame differs from the first");
}

// The graph's named colours and the curves' pen, as every front end and test reads them:
// the described white image, black frame, navy labels and red 2-pixel curves (both
// functions). The one place that states them; the other tests take them from the core.
void NamedColours() {
    Check(KolorTla == 0xFFFFFF, "background " + Hex(KolorTla) + ", not white");
    Check(KolorOsi == 0x000000, "frame " + Hex(KolorOsi) + ", not black");
    Check(KolorOpisuOsi == 0x000080, "tick labels " + Hex(KolorOpisuOsi) + ", not navy");
    Check(KolorProstej == 0xFF0000, "line " + Hex(KolorProstej) + ", not red");
    Check(KolorParaboli == 0xFF0000, "parabola " + Hex(KolorParaboli) + ", not red");
    Check(GruboscKrzywej == 2, "curve pen " + std::to_string(GruboscKrzywej) + " px, not 2");
}

} // namespace

int main() {
    NamedColours();
    FrameAndLine();
    CellsAskedOnce();
    if (failures != 0) {
        std::fprintf(stderr, "%d check(s) failed\n", failures);
        return EXIT_FAILURE;
    }
    std::puts("core graph: all checks passed");
    return EXIT_SUCCESS;
}
