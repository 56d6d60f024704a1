// The drawing routines alone: a memset of the bytes of one graph-sized bitmap (the
// machine's floor, which every other figure is reported against), a plain fill through
// the canvas, the whole coordinate frame drawn and put in place, and each graph routine
// (frame plus curve).

#include <QTest>
#include <benchmark/benchmark.h>
#include <cstdint>
#include <cstring>
#include <vector>

#include "BenchWindow.h"
#include "Bitmap.h"
#include "frame/RysowanieRamki.h"

namespace orvanta::bench {
namespace {

// The graph images' size in pixels.
constexpr int Szerokosc = 465;
constexpr int Wysokosc = 433;

// The floor: std::memset of as many bytes as one graph-sized 32-bit bitmap holds. The
// byte alternates so no fill repeats the previous one.
void BM_Memset(benchmark::State& state) {
    std::vector<unsigned char> bytes(std::size_t{Szerokosc} * Wysokosc * 4);
    bool white = true;
    for (auto _ : state) {
        std::memset(bytes.data(), white ? 0xFF : 0x00, bytes.size());
        benchmark::DoNotOptimize(bytes.data());
        benchmark::ClobberMemory();
        white = !white;
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(bytes.size()));
}
BENCHMARK(BM_Memset);

// One solid fill of a whole graph-sized bitmap through the canvas: the least any redraw
// of an image can cost. The colour alternates so no fill repeats the previous one.
void BM_Fill(benchmark::State& state) {
    TBitmap bitmap(Szerokosc, Wysokosc);
    TCanvas& canvas = bitmap.Canvas();
    bool white = true;
    for (auto _ : state) {
        canvas.Brush.Color = white ? clWhite : clRed;
        canvas.FillRect(TRect{0, 0, Szerokosc, Wysokosc});
        benchmark::DoNotOptimize(bitmap.Image().constBits());
        benchmark::ClobberMemory();
        white = !white;
    }
    state.SetItemsProcessed(state.iterations() * Szerokosc * Wysokosc);
}
BENCHMARK(BM_Fill);

// One whole frame drawn: background, axes, ticks and labels, at the initial graph size
// (6), as on every step of the graph size.
void BM_RysujRamke(benchmark::State& state) {
    TBitmap bitmap(Szerokosc, Wysokosc);
    for (auto _ : state) {
        benchmark::DoNotOptimize(RysujRamke(bitmap.Canvas(), 6, Szerokosc, Wysokosc));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_RysujRamke);

// The frame routine of the window at the same size: the kept frame is put in place, and
// only what was drawn over it since (nothing, here) is copied back.
void BM_RysujUkladWspolrzednych(benchmark::State& state) {
    TfrmOrvanta& w = Window();
    for (auto _ : state) {
        w.RysujUkladWspolrzednych(w.imgWykresFunkcjiLiniowej);
        benchmark::DoNotOptimize(w.imgWykresFunkcjiLiniowej->Canvas().PenPos());
    }
}
BENCHMARK(BM_RysujUkladWspolrzednych);

// Each graph routine with a coefficient that alternates between two values (assigned
// from code, no handler runs), so every call draws a new picture.
void BM_RysujWykresFunkcjiLiniowej(benchmark::State& state) {
    TfrmOrvanta& w = Window();
    const int a = w.tbrRegulacjaWspLinA->Position();
    bool other = false;
    for (auto _ : state) {
        other = !other;
        w.tbrRegulacjaWspLinA->SetPosition(other ? a + 1 : a);
        w.RysujWykresFunkcjiLiniowej();
        benchmark::DoNotOptimize(w.imgWykresFunkcjiLiniowej->Canvas().PenPos());
    }
    w.tbrRegulacjaWspLinA->SetPosition(a);
}
BENCHMARK(BM_RysujWykresFunkcjiLiniowej);

void BM_RysujWykresFunkcjiKwadratowej(benchmark::State& state) {
    TfrmOrvanta& w = Window();
    const int a = w.tbrRegulacjaWspKwA->Position();
    bool other = false;
    for (auto _ : state) {
        other = !other;
        w.tbrRegulacjaWspKwA->SetPosition(other ? a + 1 : a);
        w.RysujWykresFunkcjiKwadratowej();
        benchmark::DoNotOptimize(w.imgWykresFunkcjiKwadratowej->Canvas().PenPos());
    }
    w.tbrRegulacjaWspKwA->SetPosition(a);
}
BENCHMARK(BM_RysujWykresFunkcjiKwadratowej);

} // namespace
} // namespace orvanta::bench
