#pragma once
// The x87 unit's precision. The graph arithmetic is 80-bit long double (64-bit
// significand), but Windows starts threads with the x87 precision control at 53 bits, so
// a long double sum or product would be rounded to a double's significand. Every thread
// that draws a graph sets the full 64 bits first.

namespace orvanta {

inline void UstawPelnaPrecyzjeX87() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned short slowo = 0;
    __asm__ volatile("fnstcw %0" : "=m"(slowo));
    slowo = static_cast<unsigned short>(slowo | 0x0300u); // precision control: 64 bits
    __asm__ volatile("fldcw %0" : : "m"(slowo));
#endif
}

// The precision control now in force: 64 when long double keeps its whole significand.
inline int PrecyzjaX87() {
#if defined(__x86_64__) || defined(__i386__)
    unsigned short slowo = 0;
    __asm__ volatile("fnstcw %0" : "=m"(slowo));
    switch ((slowo >> 8) & 3u) {
    case 0:
        return 24;
    case 2:
        return 53;
    default:
        return 64;
    }
#else
    return 64;
#endif
}

} // namespace orvanta
