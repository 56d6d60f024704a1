#include "GdiTextCells.h"

#include <algorithm>
#include <vector>

namespace orvanta {

std::wstring Szeroki(std::string_view utf8) {
    if (utf8.empty()) {
        return {};
    }
    const int n =
        MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring text(static_cast<std::size_t>(std::max(n, 0)), L'\0');
    MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), text.data(), n);
    return text;
}

std::string Utf8(std::wstring_view utf16) {
    if (utf16.empty()) {
        return {};
    }
    const int n = WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()),
                                      nullptr, 0, nullptr, nullptr);
    std::string text(static_cast<std::size_t>(std::max(n, 0)), '\0');
    WideCharToMultiByte(CP_UTF8, 0, utf16.data(), static_cast<int>(utf16.size()), text.data(), n,
                        nullptr, nullptr);
    return text;
}

TGdiTextCells::TGdiTextCells() : dc_(CreateCompatibleDC(nullptr)) {}

TGdiTextCells::~TGdiTextCells() {
    for (auto& [key, font] : fonts_) {
        DeleteObject(font);
    }
    DeleteDC(dc_);
}

namespace {

int CALLBACK Znaleziona(const LOGFONTW*, const TEXTMETRICW*, DWORD, LPARAM znaleziona) {
    *reinterpret_cast<bool*>(znaleziona) = true;
    return 0;
}

int CALLBACK Rozmiar(const LOGFONTW*, const TEXTMETRICW* tm, DWORD typ, LPARAM wysokosci) {
    if ((typ & RASTER_FONTTYPE) != 0) {
        reinterpret_cast<std::vector<int>*>(wysokosci)->push_back(tm->tmHeight);
    }
    return 1;
}

} // namespace

// The Polish letters are right whatever the system's code page: a face that has the
// Central European character set is asked for in it (a raster face such as "MS Sans
// Serif" is made per code page, and the system's own one may lack ś, ł, ż, ć); a face
// without it in the system's default set.
int TGdiTextCells::Charset(const std::string& face) {
    if (auto it = charsets_.find(face); it != charsets_.end()) {
        return it->second;
    }
    LOGFONTW lf{};
    lf.lfCharSet = EASTEUROPE_CHARSET;
    lstrcpynW(lf.lfFaceName, Szeroki(face).c_str(), LF_FACESIZE);
    bool ma = false;
    EnumFontFamiliesExW(dc_, &lf, Znaleziona, reinterpret_cast<LPARAM>(&ma), 0);
    if (!ma && face == "MS Sans Serif") {
        // The system registers only its own code page's file of this raster face; the
        // Central European one (in the Fonts folder beside it) is loaded for this program
        // alone: its files per density as the system's own choice of file (96 dpi, or 120
        // dpi and more).
        wchar_t folder[MAX_PATH] = {};
        GetWindowsDirectoryW(folder, MAX_PATH);
        HDC ekran = GetDC(nullptr);
        const int dpi = GetDeviceCaps(ekran, LOGPIXELSY);
        ReleaseDC(nullptr, ekran);
        const std::wstring plik = std::wstring(folder) + (dpi >= 120 ? L"\\Fonts\\sseriffe.fon"
                                                                     : L"\\Fonts\\sserifee.fon");
        if (AddFontResourceExW(plik.c_str(), FR_PRIVATE, nullptr) > 0) {
            EnumFontFamiliesExW(dc_, &lf, Znaleziona, reinterpret_cast<LPARAM>(&ma), 0);
        }
    }
    const int charset = ma ? EASTEUROPE_CHARSET : DEFAULT_CHARSET;
    charsets_.emplace(face, charset);
    return charset;
}

HFONT TGdiTextCells::Font(const TFontSpec& spec) {
    const bool bold = spec.Style == TFontStyle::Bold;
    const int charset = Charset(spec.Name);
    const Key key{spec.Name, spec.Height, bold, charset};
    if (auto it = fonts_.find(key); it != fonts_.end()) {
        return it->second;
    }
    // A negative height asks for the character height (the layout's Font.Height), and the
    // glyphs are unsmoothed, as on the drawing surface everywhere else.
    const auto utworz = [&](BYTE precyzja, const std::string& twarz, BYTE rodzina) {
        return CreateFontW(-spec.Height, 0, 0, 0, bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                           static_cast<BYTE>(charset), precyzja, CLIP_DEFAULT_PRECIS,
                           NONANTIALIASED_QUALITY, DEFAULT_PITCH | rodzina, Szeroki(twarz).c_str());
    };
    HFONT font = utworz(OUT_DEFAULT_PRECIS, spec.Name, FF_DONTCARE);
    // A raster face asked for a height it has no size for is stretched by whole factors
    // into blocky (under Wine broken) glyphs: such a font is asked again as an outline
    // font. The sizes the face has keep their pixels.
    HGDIOBJ stara = SelectObject(dc_, font);
    TEXTMETRICW tm{};
    GetTextMetricsW(dc_, &tm);
    SelectObject(dc_, stara);
    if ((tm.tmPitchAndFamily & (TMPF_VECTOR | TMPF_TRUETYPE)) == 0) {
        LOGFONTW lf{};
        lf.lfCharSet = static_cast<BYTE>(charset);
        lstrcpynW(lf.lfFaceName, Szeroki(spec.Name).c_str(), LF_FACESIZE);
        std::vector<int> wysokosci;
        EnumFontFamiliesExW(dc_, &lf, Rozmiar, reinterpret_cast<LPARAM>(&wysokosci), 0);
        if (!wysokosci.empty() &&
            std::find(wysokosci.begin(), wysokosci.end(), tm.tmHeight) == wysokosci.end()) {
            DeleteObject(font);
            // the outline form of the raster face ("Microsoft Sans Serif" for "MS Sans
            // Serif"), or the system's nearest outline face
            font = utworz(OUT_TT_ONLY_PRECIS,
                          "Microsoft " + spec.Name.substr(spec.Name.rfind("MS ") == 0 ? 3 : 0),
                          FF_SWISS);
        }
    }
    fonts_.emplace(key, font);
    return font;
}

std::wstring TGdiTextCells::FaceOf(const TFontSpec& spec) {
    SelectObject(dc_, Font(spec));
    wchar_t face[LF_FACESIZE] = {};
    GetTextFaceW(dc_, LF_FACESIZE, face);
    return face;
}

int TGdiTextCells::Height(const TFontSpec& spec) {
    SelectObject(dc_, Font(spec));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return metrics.tmHeight;
}

int TGdiTextCells::Overhang(const TFontSpec& spec) {
    SelectObject(dc_, Font(spec));
    TEXTMETRICW metrics{};
    GetTextMetricsW(dc_, &metrics);
    return metrics.tmOverhang;
}

int TGdiTextCells::Width(const TFontSpec& spec, std::string_view text) {
    SelectObject(dc_, Font(spec));
    const std::wstring wide = Szeroki(text);
    SIZE size{};
    GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
    return size.cx;
}

namespace {

COLORREF Colorref(std::uint32_t pixel) {
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

} // namespace

void TGdiTextCells::DrawCell(const TFontSpec& spec, std::string_view text, std::uint32_t ink,
                             std::uint32_t paper, const raster::Surface& cell) {
    if (cell.width <= 0 || cell.height <= 0) {
        return;
    }
    // A top-down 32-bit section: its pixels are 0x00RRGGBB words, as the surface's without
    // the alpha byte.
    BITMAPINFO info{};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = cell.width;
    info.bmiHeader.biHeight = -cell.height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP section = CreateDIBSection(dc_, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (section == nullptr || bits == nullptr) {
        return;
    }
    HGDIOBJ old = SelectObject(dc_, section);
    SelectObject(dc_, Font(spec));
    SetTextColor(dc_, Colorref(ink));
    SetBkColor(dc_, Colorref(paper));
    SetBkMode(dc_, OPAQUE);
    SetTextAlign(dc_, TA_LEFT | TA_TOP | TA_NOUPDATECP);
    const RECT box{0, 0, cell.width, cell.height};
    const std::wstring wide = Szeroki(text);
    ExtTextOutW(dc_, 0, 0, ETO_OPAQUE | ETO_CLIPPED, &box, wide.c_str(),
                static_cast<UINT>(wide.size()), nullptr);
    GdiFlush();
    const auto* from = static_cast<const std::uint32_t*>(bits);
    for (int y = 0; y < cell.height; ++y) {
        for (int x = 0; x < cell.width; ++x) {
            cell.pixels[y * cell.stride + x] = 0xFF000000u | (from[y * cell.width + x] & 0xFFFFFFu);
        }
    }
    SelectObject(dc_, old);
    DeleteObject(section);
}

std::uint32_t TGdiTextCells::WindowTextPixel() {
    const COLORREF c = GetSysColor(COLOR_WINDOWTEXT);
    return 0xFF000000u | (static_cast<std::uint32_t>(GetRValue(c)) << 16) |
           (static_cast<std::uint32_t>(GetGValue(c)) << 8) | GetBValue(c);
}

} // namespace orvanta
