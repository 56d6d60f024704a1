/*
 * Turns a graph's state into a picture, a PNG or WAV file, or clipboard data. ObrazWykresu draws
 * the bitmap that RunWithoutWindow encodes for Render, and Write sends the finished bytes to a
 * file or standard output and turns the outcome into an exit code. KopiujDoSchowka stands apart
 * from these and takes a picture that is already drawn.
 */
#include "Eksport.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "Png.h"
#include "graph/RysunekWykresu.h"
#include "graph/SladWykresu.h"
#include "raster/Canvas.h"

namespace orvanta {

// The buffer starts as opaque white, and the canvas draws straight into its pixels, so the buffer
// has to outlive the canvas.
TPixelBuffer ObrazWykresu(const StanWykresu& stan, TGdiTextCells& komorki) {
    TPixelBuffer bitmapa(SzerokoscWykresu, WysokoscWykresu, 0xFFFFFFFFu);
    TCanvas canvas(bitmapa.Surface(), komorki);
    RysujWykres(canvas, stan, bitmapa.Width(), bitmapa.Height());
    return bitmapa;
}

namespace {

using Action = CommandLine::Action;

// An empty reason means success. An output of "-" selects standard output; if that fails, the
// reason is filled in, the message goes to stderr and the result is 2.
int Write(const CommandLine& command, const std::vector<std::uint8_t>& bajty, const char* what) {
    std::string reason;
    if (command.output == "-") {
        reason = ZapiszNaWyjscie(bajty) ? "" : "could not be written in full";
    } else {
        reason = ZapiszCalosc(Szeroki(command.output), bajty);
    }
    if (reason.empty()) {
        return EXIT_SUCCESS;
    }
    std::fprintf(stderr, "orvanta: %s\n", CannotWrite(command.output, what, reason).c_str());
    return 2;
}

} // namespace

int RunWithoutWindow(const CommandLine& command) {
    switch (command.action) {
    case Action::Help:
    case Action::Version: {
        const std::string text = command.action == Action::Help
                                     ? UsageText()
                                     : std::string("orvanta ") + ORVANTA_VERSION + "\n";
        // The flush is part of the test, because output is buffered and a full disk may show only
        // when the buffer is written out.
        const bool written = std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0;
        return written ? EXIT_SUCCESS : EXIT_FAILURE;
    }
    case Action::Error:
        std::fprintf(stderr, "orvanta: %s\n", command.error.c_str());
        return 2;
    case Action::Render: {
        TGdiTextCells komorki;
        const TPixelBuffer obraz = ObrazWykresu(command.graph, komorki);
        const std::vector<std::uint8_t> png = PlikPng(obraz.View());
        // An empty vector is how PlikPng reports failure, so it is caught before Write could make
        // an empty file.
        if (png.empty()) {
            std::fprintf(stderr, "orvanta: cannot make the PNG: the system's encoder failed\n");
            return 2;
        }
        return Write(command, png, "PNG");
    }
    case Action::Sound:
        return Write(command, PlikWavWykresu(command.graph), "WAV");
    case Action::Pdf: // not parsed here: this program has no PDF writer
    case Action::Window:
        break;
    }
    return EXIT_SUCCESS;
}

bool KopiujDoSchowka(HWND okno, const raster::View& obraz, const std::string& przepis) {
    if (OpenClipboard(okno) == 0) {
        return false;
    }
    // Makes okno the clipboard's owner and drops the old formats; it has to come before the first
    // SetClipboardData.
    EmptyClipboard();
    // CF_DIB: a bottom-up 32-bit bitmap after its header.
    const std::size_t bajtyObrazu = static_cast<std::size_t>(obraz.width) * obraz.height * 4;
    // SetClipboardData needs movable memory. The size has no row padding, since 32-bit rows are
    // always whole DWORDs: 100 by 50 pixels take 20000 bytes after the header.
    if (HGLOBAL dib = GlobalAlloc(GMEM_MOVEABLE, sizeof(BITMAPINFOHEADER) + bajtyObrazu)) {
        auto* header = static_cast<BITMAPINFOHEADER*>(GlobalLock(dib));
        *header = BITMAPINFOHEADER{};
        header->biSize = sizeof(BITMAPINFOHEADER);
        header->biWidth = obraz.width;
        header->biHeight = obraz.height;
        header->biPlanes = 1;
        header->biBitCount = 32;
        header->biCompression = BI_RGB;
        header->biSizeImage = static_cast<DWORD>(bajtyObrazu);
        auto* rows = reinterpret_cast<std::uint32_t*>(header + 1);
        // The rows are turned over: with a height of 3, row 0 is copied to place 2 and row 2 to
        // place 0.
        for (int y = 0; y < obraz.height; ++y) {
            std::memcpy(rows + static_cast<std::size_t>(obraz.height - 1 - y) * obraz.width,
                        obraz.Row(y), static_cast<std::size_t>(obraz.width) * 4);
        }
        GlobalUnlock(dib);
        // Once this succeeds the system owns the block, so it is unlocked before and not freed
        // here.
        SetClipboardData(CF_DIB, dib);
    }
    const std::wstring tekst = Szeroki(przepis);
    // The extra character is the terminating zero, by which readers of CF_UNICODETEXT find the
    // end.
    if (HGLOBAL text = GlobalAlloc(GMEM_MOVEABLE, (tekst.size() + 1) * sizeof(wchar_t))) {
        std::memcpy(GlobalLock(text), tekst.c_str(), (tekst.size() + 1) * sizeof(wchar_t));
        GlobalUnlock(text);
        SetClipboardData(CF_UNICODETEXT, text);
    }
    CloseClipboard();
    return true;
}

} // namespace orvanta
