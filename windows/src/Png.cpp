/*
 * Turns a bitmap into PNG bytes in memory and puts bytes into a file or onto standard output. The
 * encoder copies the pixels into packed rows, runs them through Windows Imaging Component into a
 * memory stream and copies the result out; a failed COM step gives an empty vector. The file
 * writer takes finished bytes and reports failure as system message text, where an empty string
 * means success. The functions share no state, so encoding and writing are separate steps for the
 * caller.
 */
#include "Png.h"

#include <windows.h>

#include <objbase.h>
#include <wincodec.h>

#include <cstdio>
#include <fcntl.h>
#include <io.h>

#include "GdiTextCells.h"

namespace orvanta {
namespace {

// One COM interface pointer, released when it goes.
template <class T> struct Com {
    T* p = nullptr;
    Com() = default;
    // A copy would release the same reference twice.
    Com(const Com&) = delete;
    Com& operator=(const Com&) = delete;
    ~Com() {
        if (p != nullptr) {
            p->Release();
        }
    }
};

std::string SystemReason(DWORD code) {
    wchar_t* text = nullptr;
    FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM |
                       FORMAT_MESSAGE_IGNORE_INSERTS,
                   nullptr, code, 0, reinterpret_cast<wchar_t*>(&text), 0, nullptr);
    std::wstring reason = text != nullptr ? text : L"";
    LocalFree(text);
    // System messages usually end in a full stop and a line break, so "Access is denied.\r\n"
    // becomes "Access is denied". With no text for the code, the result is "error " and the
    // number.
    while (!reason.empty() && (reason.back() == L'\n' || reason.back() == L'\r' ||
                               reason.back() == L'.' || reason.back() == L' ')) {
        reason.pop_back();
    }
    return reason.empty() ? "error " + std::to_string(code) : Utf8(reason);
}

} // namespace

std::vector<std::uint8_t> PlikPng(const raster::View& obraz) {
    // The system's own PNG encoder (Windows Imaging Component): 8-bit RGB, rows handed over
    // as 24-bit BGR, written into a stream in memory.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    // Declared before the interface pointers, so it is destroyed after them: they must be released
    // while COM is still initialised.
    struct ComScope {
        bool owned;
        ~ComScope() {
            if (owned) {
                CoUninitialize();
            }
        }
    } scope{SUCCEEDED(com)};
    // RPC_E_CHANGED_MODE means the thread already runs COM in another mode. COM is usable then,
    // but this call owes no CoUninitialize.
    if (FAILED(com) && com != RPC_E_CHANGED_MODE) {
        return {};
    }
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(obraz.height) * 3 *
                                   static_cast<std::size_t>(obraz.width));
    std::size_t at = 0;
    for (int y = 0; y < obraz.height; ++y) {
        for (int x = 0; x < obraz.width; ++x) {
            const std::uint32_t p = obraz.At(x, y);
            // Lowest byte first: 0x00112233 is stored as 33 22 11, and the top byte is dropped.
            rows[at++] = static_cast<std::uint8_t>(p);
            rows[at++] = static_cast<std::uint8_t>(p >> 8);
            rows[at++] = static_cast<std::uint8_t>(p >> 16);
        }
    }
    Com<IWICImagingFactory> factory;
    Com<IStream> stream;
    Com<IWICBitmapEncoder> encoder;
    Com<IWICBitmapFrameEncode> frame;
    Com<IPropertyBag2> properties;
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    const auto width = static_cast<UINT>(obraz.width);
    const auto height = static_cast<UINT>(obraz.height);
    // Each step needs the pointers made by the earlier ones, and && stops at the first failure.
    // SetPixelFormat may substitute another format, so the GUID is compared before BGR rows are
    // written. The frame is committed before the encoder.
    const bool encoded =
        SUCCEEDED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                                   IID_PPV_ARGS(&factory.p))) &&
        SUCCEEDED(CreateStreamOnHGlobal(nullptr, TRUE, &stream.p)) &&
        SUCCEEDED(factory.p->CreateEncoder(GUID_ContainerFormatPng, nullptr, &encoder.p)) &&
        SUCCEEDED(encoder.p->Initialize(stream.p, WICBitmapEncoderNoCache)) &&
        SUCCEEDED(encoder.p->CreateNewFrame(&frame.p, &properties.p)) &&
        SUCCEEDED(frame.p->Initialize(properties.p)) &&
        SUCCEEDED(frame.p->SetSize(width, height)) && SUCCEEDED(frame.p->SetPixelFormat(&format)) &&
        IsEqualGUID(format, GUID_WICPixelFormat24bppBGR) &&
        SUCCEEDED(
            frame.p->WritePixels(height, width * 3, static_cast<UINT>(rows.size()), rows.data())) &&
        SUCCEEDED(frame.p->Commit()) && SUCCEEDED(encoder.p->Commit());
    HGLOBAL memory = nullptr;
    if (!encoded || FAILED(GetHGlobalFromStream(stream.p, &memory))) {
        return {};
    }
    // The stream's size is asked for because the memory block can be larger than the data written.
    STATSTG stat{};
    if (FAILED(stream.p->Stat(&stat, STATFLAG_NONAME))) {
        return {};
    }
    const auto size = static_cast<std::size_t>(stat.cbSize.QuadPart);
    const auto* bytes = static_cast<const std::uint8_t*>(GlobalLock(memory));
    if (bytes == nullptr) {
        return {};
    }
    // Copied while locked; the stream owns the block and frees it on release.
    std::vector<std::uint8_t> png(bytes, bytes + size);
    GlobalUnlock(memory);
    return png;
}

std::string ZapiszCalosc(const std::wstring& sciezka, const std::vector<std::uint8_t>& bajty) {
    // For process 1234, "a.png" is first written as "a.png.tmp-1234~".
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
    // Read before CloseHandle and DeleteFileW, which can overwrite the thread's last error. The
    // file was opened without sharing, so it must be closed before it can be deleted or renamed.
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
    // In text mode the runtime would expand each 0x0A byte to 0x0D 0x0A and corrupt the data.
    _setmode(_fileno(stdout), _O_BINARY);
    // The flush makes an error in writing out buffered bytes count as failure.
    return std::fwrite(bajty.data(), 1, bajty.size(), stdout) == bajty.size() &&
           std::fflush(stdout) == 0;
}

} // namespace orvanta
