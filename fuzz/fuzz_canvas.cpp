// Fuzz target of the drawing surface: MoveTo / LineTo with any 32-bit coordinates and pen
// widths, FillRect, TextOut at any position, font changes and whole coordinate frames, in
// any order, on bitmaps of random small sizes. After every call:
//   - no pixel of the guard band around the bitmap has changed (the canvas draws on
//     the middle of a larger buffer; AddressSanitizer watches beyond the buffer);
//   - 1-pixel lines paint only where the line rule allows, one pixel for every step in
//     view, and leave every other pixel as it was (a slow per-pixel reference below);
//   - fills and text cells change nothing outside their rectangle;
//   - nothing changes outside the area the canvas reports as changed (what gets
//     repainted, and what a kept frame puts back).
// A failed check aborts with a message; libFuzzer keeps the input.

#include <fuzzer/FuzzedDataProvider.h>

#include <QApplication>
#include <QFont>
#include <QString>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <string>
#include <vector>

#include "QtTextCells.h"
#include "frame/RysowanieRamki.h"
#include "raster/Canvas.h"

using namespace orvanta;

namespace {

constexpr int kGuard = 8;                       // pixels of sentinel on every side
constexpr std::uint32_t kSentinel = 0x5A5A5A5A; // never a pixel value (RGB32 has alpha FF)
constexpr int kMaxSide = 40;                    // bitmap sizes 1…kMaxSide pixels
constexpr int kMaxCalls = 48;

__extension__ typedef __int128 Wide;

[[noreturn]] void Fail(const char* what, int x, int y) {
    std::fprintf(stderr, "fuzz_canvas: %s at (%d, %d)\n", what, x, y);
    std::abort();
}

// A bitmap inside a sentinel-filled buffer, drawn on through the program's canvas.
class Guarded {
public:
    Guarded(int w, int h, std::uint32_t background)
        : w_(w), h_(h), stride_(w + 2 * kGuard),
          buffer_(static_cast<std::size_t>(stride_) * (h + 2 * kGuard), kSentinel),
          canvas_(raster::Surface{&At(0, 0), w, h, stride_}, cells_) {
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                At(x, y) = 0xFF000000u | background;
            }
        }
    }
    int Width() const { return w_; }
    int Height() const { return h_; }
    TCanvas& Canvas() { return canvas_; }
    std::uint32_t& At(int x, int y) {
        return buffer_[static_cast<std::size_t>((y + kGuard) * stride_ + x + kGuard)];
    }
    std::vector<std::uint32_t> Pixels() {
        std::vector<std::uint32_t> p;
        for (int y = 0; y < h_; ++y) {
            for (int x = 0; x < w_; ++x) {
                p.push_back(At(x, y));
            }
        }
        return p;
    }
    void CheckGuard() {
        for (int y = -kGuard; y < h_ + kGuard; ++y) {
            for (int x = -kGuard; x < w_ + kGuard; ++x) {
                const bool inside = x >= 0 && y >= 0 && x < w_ && y < h_;
                if (!inside && At(x, y) != kSentinel) {
                    Fail("guard band written", x, y);
                }
            }
        }
        if (canvas_.Pixels().pixels != &At(0, 0)) {
            Fail("the bitmap was detached from its buffer", 0, 0);
        }
    }

private:
    int w_, h_, stride_;
    std::vector<std::uint32_t> buffer_;
    TQtTextCells cells_; // the desktop's text path
    TCanvas canvas_;
};

std::int64_t Sign(std::int64_t v) {
    return v < 0 ? -1 : 1;
}

// The line rule read per pixel: the segment takes |d| steps along its longer axis,
// k = 0 … |d|−1 from the start (the end is never reached); step k lies at distance
// t = k·|dMinor|/|dMajor| across, and a pixel j across may be painted when it is nearest
// to t: |j − t| ≤ 1/2 (both neighbours of an exact half are allowed). Exact in 128 bits.
struct LineRule {
    std::int64_t x0, y0, dx, dy;
    bool xMajor() const { return (dx < 0 ? -dx : dx) >= (dy < 0 ? -dy : dy); }
    // Step of the pixel along the major axis, or −1 when no step lies there.
    std::int64_t Step(std::int64_t x, std::int64_t y) const {
        const std::int64_t d = xMajor() ? dx : dy;
        const std::int64_t k = ((xMajor() ? x - x0 : y - y0)) * Sign(d);
        return (d != 0 && k >= 0 && k < (d < 0 ? -d : d)) ? k : -1;
    }
    bool Allowed(std::int64_t x, std::int64_t y) const {
        const std::int64_t k = Step(x, y);
        if (k < 0) {
            return false;
        }
        const std::int64_t major = xMajor() ? dx : dy;
        const std::int64_t minor = xMajor() ? dy : dx;
        const Wide dMajor = major < 0 ? -major : major;
        const Wide dMinor = minor < 0 ? -minor : minor;
        const Wide j = Wide{(xMajor() ? y - y0 : x - x0)} * Sign(minor);
        const Wide twiceT = Wide{2} * k * dMinor; // 2t·|dMajor|
        return (2 * j - 1) * dMajor <= twiceT && twiceT <= (2 * j + 1) * dMajor;
    }
};

void CheckOnePixelLine(Guarded& g, const std::vector<std::uint32_t>& before, const LineRule& rule,
                       std::uint32_t ink) {
    // Nothing outside the rule changes.
    for (int y = 0; y < g.Height(); ++y) {
        for (int x = 0; x < g.Width(); ++x) {
            const std::uint32_t was = before[static_cast<std::size_t>(y * g.Width() + x)];
            if (!rule.Allowed(x, y) && g.At(x, y) != was) {
                Fail("a 1-pixel line painted outside the line rule", x, y);
            }
        }
    }
    // Every step whose allowed pixels are all in view shows the ink on one of them.
    const int majorSize = rule.xMajor() ? g.Width() : g.Height();
    const int minorSize = rule.xMajor() ? g.Height() : g.Width();
    for (int m = 0; m < majorSize; ++m) {
        const bool onStep = rule.xMajor() ? rule.Step(m, 0) >= 0 : rule.Step(0, m) >= 0;
        if (!onStep) {
            continue;
        }
        int allowed = 0;
        int inked = 0;
        for (int n = -1; n <= minorSize; ++n) { // one pixel beyond each edge
            const int x = rule.xMajor() ? m : n;
            const int y = rule.xMajor() ? n : m;
            if (rule.Allowed(x, y)) {
                if (n < 0 || n >= minorSize) {
                    allowed = -1000; // a candidate out of view: the step may be clipped
                } else {
                    ++allowed;
                    inked += g.At(x, y) == ink;
                }
            }
        }
        if (allowed > 0 && inked == 0) {
            Fail("a step of a 1-pixel line painted nothing", rule.xMajor() ? m : 0,
                 rule.xMajor() ? 0 : m);
        }
    }
}

// Nothing outside [left, right) × [top, bottom) changed.
void CheckOnlyInside(Guarded& g, const std::vector<std::uint32_t>& before, std::int64_t left,
                     std::int64_t top, std::int64_t right, std::int64_t bottom, const char* what) {
    for (int y = 0; y < g.Height(); ++y) {
        for (int x = 0; x < g.Width(); ++x) {
            const bool inside = left <= x && x < right && top <= y && y < bottom;
            if (!inside && g.At(x, y) != before[static_cast<std::size_t>(y * g.Width() + x)]) {
                Fail(what, x, y);
            }
        }
    }
}

// Coordinates mostly near the bitmap, sometimes anywhere in 32 bits.
std::int32_t Coordinate(FuzzedDataProvider& in, int side) {
    if (in.ConsumeBool()) {
        return in.ConsumeIntegral<std::int32_t>();
    }
    return in.ConsumeIntegralInRange<std::int32_t>(-2 * side - 2, 3 * side + 2);
}

TColor Colour(FuzzedDataProvider& in) {
    return in.ConsumeIntegralInRange<TColor>(0, 0xFFFFFF);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    // The canvas measures and draws text: it needs an application object (offscreen) and
    // the program's face for its layout font.
    (void)argc;
    qputenv("QT_QPA_PLATFORM", "offscreen");
    static int qtArgc = 1;
    static QApplication* app = new QApplication(qtArgc, *argv);
    (void)app;
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const int w = in.ConsumeIntegralInRange(1, kMaxSide);
    const int h = in.ConsumeIntegralInRange(1, kMaxSide);
    Guarded g(w, h, Colour(in));
    TCanvas& c = g.Canvas();
    const int side = w > h ? w : h;
    for (int call = 0; call < kMaxCalls && in.remaining_bytes() > 0; ++call) {
        const std::vector<std::uint32_t> before = g.Pixels();
        switch (in.ConsumeIntegralInRange(0, 5)) {
        case 0: {
            c.MoveTo(Coordinate(in, side), Coordinate(in, side));
            break;
        }
        case 1: {
            // Mostly 1-pixel pens (checked against the rule), else any width.
            c.Pen.Width = in.ConsumeBool()   ? 1
                          : in.ConsumeBool() ? in.ConsumeIntegralInRange(2, 9)
                                             : in.ConsumeIntegral<int>();
            c.Pen.Color = Colour(in);
            const TPoint from = c.PenPos();
            const std::int32_t x = Coordinate(in, side);
            const std::int32_t y = Coordinate(in, side);
            c.LineTo(x, y);
            if (c.PenPos() != TPoint{x, y}) {
                Fail("LineTo left the pen elsewhere", x, y);
            }
            if (c.Pen.Width == 1) {
                const LineRule rule{from.X, from.Y, std::int64_t{x} - from.X,
                                    std::int64_t{y} - from.Y};
                CheckOnePixelLine(g, before, rule, 0xFF000000u | c.Pen.Color);
            }
            break;
        }
        case 2: {
            TRect r;
            r.Left = Coordinate(in, side);
            r.Top = Coordinate(in, side);
            r.Right = Coordinate(in, side);
            r.Bottom = Coordinate(in, side);
            c.Brush.Color = Colour(in);
            c.FillRect(r);
            CheckOnlyInside(g, before, r.Left, r.Top, r.Right, r.Bottom,
                            "FillRect changed a pixel outside its rectangle");
            break;
        }
        case 3: {
            const std::string text = in.ConsumeRandomLengthString(12);
            const std::int32_t x = Coordinate(in, side);
            const std::int32_t y = Coordinate(in, side);
            c.Brush.Color = Colour(in);
            c.Font.Color = Colour(in);
            c.TextOut(x, y, text);
            const std::int64_t right = std::int64_t{x} + c.TextWidth(text);
            const std::int64_t bottom = std::int64_t{y} + c.TextHeight(text);
            CheckOnlyInside(g, before, x, y, right, bottom,
                            "TextOut changed a pixel outside its cell");
            break;
        }
        case 4: {
            // A whole frame, for a size that need not be the bitmap's.
            const int p = in.ConsumeIntegralInRange(1, 10);
            const int fw = in.ConsumeBool() ? w : in.ConsumeIntegralInRange(1, 1000);
            const int fh = in.ConsumeBool() ? h : in.ConsumeIntegralInRange(1, 1000);
            RysujRamke(c, p, fw, fh);
            break;
        }
        case 5: {
            // Another font: the canvas must drop the text cells of the old one.
            TFontSpec spec;
            spec.Height = in.ConsumeIntegralInRange(1, 40);
            spec.Style = in.ConsumeBool() ? TFontStyle::Bold : TFontStyle::Regular;
            c.Font.SetSpec(spec);
            break;
        }
        }
        // Whatever the call changed lies in the area the canvas reports for repainting
        // (and for putting a kept frame back).
        const TRect area = c.TakeChangedArea();
        CheckOnlyInside(g, before, area.Left, area.Top, area.Right, area.Bottom,
                        "a pixel changed outside the reported area");
        g.CheckGuard();
    }
    return 0;
}
