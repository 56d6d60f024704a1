#include "Png.h"

#include <windows.h>

#include <array>
#include <cstdio>
#include <fcntl.h>
#include <io.h>

#include "GdiTextCells.h"

namespace orvanta {
namespace {

std::uint32_t Crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    static const std::array<std::uint32_t, 256> table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) {
                c = (c & 1u) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            }
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) {
        crc = table[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    }
    return ~crc;
}

void Put32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(v >> shift));
    }
}

void Chunk(std::vector<std::uint8_t>& out, const char* type,
           const std::vector<std::uint8_t>& data) {
    Put32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    Put32(out, Crc32(out.data() + start, out.size() - start));
}

std::string SystemReason(DWORD code) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = text != nullptr ? text : L"";
    LocalFree(text);
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                               reason.back() == L'.' || reason.back() == L' ')) {
        reason.pop_back();
    }
    return reason.empty() ? "error " + std::to_string(code) : Utf8(reason);
}

} // namespace

std::vector<std::uint8_t> PlikPng(const raster::View& obraz) {
    std::vector<std::uint8_t> raw; // filter byte 0, then R, G, B per pixel, row by row
    raw.reserve(static_cast<std::size_t>(obraz.height) * (1 + 3 * obraz.width));
    for (int y = 0; y < obraz.height; ++y) {
        raw.push_back(0);
        for (int x = 0; x < obraz.width; ++x) {
            const std::uint32_t p = obraz.At(x, y);
            raw.push_back(static_cast<std::uint8_t>(p >> 16));
            raw.push_back(static_cast<std::uint8_t>(p >> 8));
            raw.push_back(static_cast<std::uint8_t>(p));
        }
    }
    std::vector<std::uint8_t> z{0x78, 0x01}; // zlib: deflate, 32 KB window, no dictionary
    std::uint32_t s1 = 1;
    std::uint32_t s2 = 0;
    for (const std::uint8_t b : raw) {
        s1 = (s1 + b) % 65521u;
        s2 = (s2 + s1) % 65521u;
    }
    for (std::size_t at = 0; at < raw.size() || at == 0;) {
        const std::size_t n = std::min<std::size_t>(65535, raw.size() - at);
        const bool last = at + n == raw.size();
        z.push_back(last ? 1 : 0); // a stored block
        z.push_back(static_cast<std::uint8_t>(n));
        z.push_back(static_cast<std::uint8_t>(n >> 8));
        z.push_back(static_cast<std::uint8_t>(~n));
        z.push_back(static_cast<std::uint8_t>(~n >> 8));
        z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(at),
                 raw.begin() + static_cast<std::ptrdiff_t>(at + n));
        at += n;
        if (last) {
            break;
        }
    }
    Put32(z, (s2 << 16) | s1);

    std::vector<std::uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    std::vector<std::uint8_t> header;
    Put32(header, static_cast<std::uint32_t>(obraz.width));
    Put32(header, static_cast<std::uint32_t>(obraz.height));
    header.insert(header.end(), {8, 2, 0, 0, 0}); // 8 bits, RGB, deflate, filter 0, no interlace
    Chunk(png, "IHDR", header);
    Chunk(png, "IDAT", z);
    Chunk(png, "IEND", {});
    return png;
}

std::string ZapiszCalosc(const std::wstring& sciezka, const std::vector<std::uint8_t>& bajty) {
    const std::wstring tymczasowy =
        sciezka + L".tmp-" + std::to_wstring(GetCurrentProcessId()) + L"~";
    HANDLE file = CreateFileW(tymczasowy.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        return SystemReason(GetLastError());
    }
    DWORD written = 0;
    const bool ok =
        WriteFile(file, bajty.data(), static_cast<DWORD>(bajty.size()), &written, nullptr) != 0 &&
        written == bajty.size() && FlushFileBuffers(file) != 0;
    const DWORD error = GetLastError();
    CloseHandle(file);
    if (!ok) {
        DeleteFileW(tymczasowy.c_str());
        return SystemReason(error);
    }
    if (MoveFileExW(tymczasowy.c_str(), sciezka.c_str(),
                    MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH) == 0) {
        const DWORD moveError = GetLastError();
        DeleteFileW(tymczasowy.c_str());
        return SystemReason(moveError);
    }
    return {};
}

bool ZapiszNaWyjscie(const std::vector<std::uint8_t>& bajty) {
    _setmode(_fileno(stdout), _O_BINARY);
    return std::fwrite(bajty.data(), 1, bajty.size(), stdout) == bajty.size() &&
           std::fflush(stdout) == 0;
}

} // namespace orvanta
