/*
 * Reopens stdout and stderr on the parent's console where they have no usable handle, leaving a
 * redirected stream on its file or pipe.
 */
#include "Konsola.h"

#include <windows.h>

#include <cstdio>

namespace orvanta {
namespace {

bool MaUchwyt(DWORD which) {
    HANDLE h = GetStdHandle(which);
    return h != nullptr && h != INVALID_HANDLE_VALUE && GetFileType(h) != FILE_TYPE_UNKNOWN;
}

} // namespace

bool PolaczZKonsola() {
    const bool out = MaUchwyt(STD_OUTPUT_HANDLE);
    const bool err = MaUchwyt(STD_ERROR_HANDLE);
    if (out && err) {
        return true;
    }
    if (AttachConsole(ATTACH_PARENT_PROCESS) == 0) {
        // Without a parent console, only an existing stderr counts.
        return err;
    }
    if (!out) {
        std::freopen("CONOUT$", "w", stdout);
    }
    if (!err) {
        std::freopen("CONOUT$", "w", stderr);
    }
    return true;
}

} // namespace orvanta
