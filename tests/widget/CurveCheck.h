#pragma once
// Judges a graph image after a redraw: the frame was drawn afresh (white background, the
// x axis's first pixel black) and the curve, in the colour the core names for its
// function (frame/KoloryWykresu.h), lies where the reference points say
// (tests/support/references/ReferenceGraph.h, computed without the program's routines).
//
// A segment paints its start pixel (and never its end), and nothing is drawn after the
// curve, so every segment start inside the bitmap must be in the curve's colour. When every
// point lies above the bitmap by two rows or more (or below it), the 2-pixel pen cannot
// reach the bitmap and no pixel may have that colour: a left-over curve of an earlier
// setting shows there.

#include <QImage>
#include <QString>
#include <cmath>
#include <span>

#include "ReferenceGraph.h"
#include "curves/PunktyWykresu.h"
#include "frame/KoloryWykresu.h"

namespace orvanta::test {

// A curve colour of the core (0xRRGGBB) as an opaque pixel.
inline constexpr QRgb Piksel(TColor kolor) {
    return 0xFF000000u | kolor;
}
inline constexpr QRgb Bialy = 0xFFFFFFFF;
inline constexpr QRgb Czarny = 0xFF000000;

inline int CountColour(const QImage& image, QRgb colour) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            count += (row[x] | 0xFF000000u) == colour ? 1 : 0;
        }
    }
    return count;
}

// Empty when the image agrees with the chain `points` drawn in `colour` over the frame of
// scale position p; otherwise what is wrong.
inline QString JudgeCurve(const QImage& image, int p, std::span<const Punkt> points, QRgb colour) {
    auto rgb = [&image](int x, int y) { return image.pixel(x, y) | 0xFF000000u; };
    auto hex = [](QRgb c) { return QStringLiteral("#%1").arg(c & 0xFFFFFFu, 6, 16, QChar('0')); };
    if (rgb(0, 0) != Bialy) {
        return QStringLiteral("top-left pixel is %1, not white").arg(hex(rgb(0, 0)));
    }
    const auto axisRow =
        static_cast<int>(RoundHalfEven(MakeExactFrame(p, image.width(), image.height()).Row(0)));
    if (rgb(5, axisRow) != Czarny) {
        return QStringLiteral("x axis start (5, %1) is %2, not black")
            .arg(axisRow)
            .arg(hex(rgb(5, axisRow)));
    }
    bool allAbove = true;
    bool allBelow = true;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const Punkt& pt = points[i];
        allAbove = allAbove && pt.y <= -2;
        allBelow = allBelow && pt.y >= image.height();
        if (i + 1 == points.size() || points[i + 1] == pt) {
            continue; // an end point, or a segment to itself: nothing painted there
        }
        if (pt.x >= 0 && pt.y >= 0 && pt.x < image.width() && pt.y < image.height() &&
            rgb(pt.x, pt.y) != colour) {
            return QStringLiteral("segment %1 starts at (%2, %3), which is %4, not %5")
                .arg(i)
                .arg(pt.x)
                .arg(pt.y)
                .arg(hex(rgb(pt.x, pt.y)))
                .arg(hex(colour));
        }
    }
    if (allAbove || allBelow) {
        if (const int shown = CountColour(image, colour); shown != 0) {
            return QStringLiteral("the curve lies outside the image, yet %1 pixels are %2")
                .arg(shown)
                .arg(hex(colour));
        }
    }
    return {};
}

// The line has only two points, so it is also sampled in between: at nine places along
// the ideal segment that lie inside the bitmap, a pixel of the line's colour must be within the 4 ×
// 4 block around the place (the stepped pixel is within one of the ideal line, and the 2-pixel pen
// covers it and the next one).
inline QString JudgeLinear(const QImage& image, int p, int a, int b) {
    const auto ends = ReferenceLineEnds(p, a, b, image.width(), image.height());
    const QRgb colour = Piksel(KolorProstej);
    if (QString why = JudgeCurve(image, p, ends, colour); !why.isEmpty()) {
        return why;
    }
    for (int k = 1; k <= 9; ++k) {
        const double t = k / 10.0;
        const int x = int(std::lround(ends[0].x + t * (double(ends[1].x) - ends[0].x)));
        const int y = int(std::lround(ends[0].y + t * (double(ends[1].y) - ends[0].y)));
        if (x < 1 || y < 1 || x > image.width() - 3 || y > image.height() - 3) {
            continue;
        }
        bool near = false;
        for (int dy = -1; dy <= 2 && !near; ++dy) {
            for (int dx = -1; dx <= 2 && !near; ++dx) {
                near = (image.pixel(x + dx, y + dy) | 0xFF000000u) == colour;
            }
        }
        if (!near) {
            return QStringLiteral("no pixel of the line near (%1, %2), %3/10 along the line")
                .arg(x)
                .arg(y)
                .arg(k);
        }
    }
    return {};
}

inline QString JudgeQuadratic(const QImage& image, int p, int a, int b, int c) {
    const auto points = ReferenceParabola(p, a, b, c, image.width(), image.height());
    return JudgeCurve(image, p, points, Piksel(KolorParaboli));
}

} // namespace orvanta::test
