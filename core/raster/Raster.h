#pragma once
// Pure raster operations on a 32-bit pixel buffer, with the line rule of the drawing
// surface: a segment paints its start pixel and never its end pixel, one pixel per step
// along its longer axis. Every coordinate is clipped by the buffer, however far outside.

#include <cstddef>
#include <cstdint>

namespace orvanta::raster {

struct Surface {
    std::uint32_t* pixels = nullptr; // row-major, `stride` pixels per row
    int width = 0;
    int height = 0;
    int stride = 0;
};

// A read-only view of such a buffer. Two views are equal when they have the same size and
// the same pixels, wherever they lie.
struct View {
    const std::uint32_t* pixels = nullptr; // row-major, `stride` pixels per row
    int width = 0;
    int height = 0;
    int stride = 0;

    const std::uint32_t* Row(int y) const {
        return pixels + static_cast<std::ptrdiff_t>(y) * stride;
    }
    std::uint32_t At(int x, int y) const { return Row(y)[x]; }
    friend bool operator==(const View& a, const View& b);
};

// Paints the pixels of the segment (x0, y0) → (x1, y1), end excluded, with a square brush
// of `penWidth` pixels (1 paints single pixels; a wider pen covers the pixels from
// -(w-1)/2 to w/2 around each one). A segment to its own start paints nothing.
void Line(const Surface& s, std::int32_t x0, std::int32_t y0, std::int32_t x1, std::int32_t y1,
          std::uint32_t colour, int penWidth = 1);

// Fills [left, right) × [top, bottom), clipped by the surface.
void FillRect(const Surface& s, std::int64_t left, std::int64_t top, std::int64_t right,
              std::int64_t bottom, std::uint32_t colour);

} // namespace orvanta::raster
