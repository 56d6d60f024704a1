/*
 * Turns the known layout of the window into rectangles and points to aim at, and finds in a
 * screenshot the things whose place is not fixed. The caller first locates the graph image with
 * FindGraphImage and derives ScreenLayout::page from it; the page-relative rectangles are wrong
 * until that is set. FindThumb then searches inside a rectangle such as SliderRect gives, and
 * IsUniform tells whether anything stands out in an area. The pixel searches read through one
 * bounds-checked helper, so they may probe past the picture's edge.
 */
#include "OrvantaScreen.h"

#include <QColor>

namespace orvanta::test {

namespace {

constexpr QRgb kWhite = 0xffffffff;
constexpr QRgb kBlack = 0xff000000;

QRgb At(const QImage& image, int x, int y) {
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height()) {
        return 0; // outside: matches no colour
    }
    // Setting the alpha byte lets a pixel be compared with the opaque constants, and keeps a real
    // black pixel distinct from the 0 used for outside.
    return image.pixel(x, y) | 0xff000000;
}

bool NearWhite(QRgb c) {
    return qRed(c) >= 0xf5 && qGreen(c) >= 0xf5 && qBlue(c) >= 0xf5;
}
bool Darker(QRgb c) {
    return qGray(c) < 0xc8;
}

} // namespace

SliderRange RangeOf(Slider s) {
    switch (s) {
    case Slider::KwA:
        return {-5, 5};
    case Slider::Size:
        return {1, 10};
    default:
        return {-10, 10};
    }
}

QString NameOf(Slider s) {
    switch (s) {
    case Slider::LinA:
        return QStringLiteral("linear a");
    case Slider::LinB:
        return QStringLiteral("linear b");
    case Slider::KwA:
        return QStringLiteral("quadratic a");
    case Slider::KwB:
        return QStringLiteral("quadratic b");
    case Slider::KwC:
        return QStringLiteral("quadratic c");
    case Slider::Size:
        return QStringLiteral("graph size");
    }
    return {};
}

Page PageOf(Slider s) {
    switch (s) {
    case Slider::LinA:
    case Slider::LinB:
        return Page::Linear;
    case Slider::KwA:
    case Slider::KwB:
    case Slider::KwC:
        return Page::Quadratic;
    case Slider::Size:
        break;
    }
    return Page::Linear;
}

QRect ScreenLayout::SliderRect(Slider s) const {
    // Group boxes: linear coefficients at (480, 128), quadratic ones at (480, 96) in the page;
    // sliders at (9, 46) and (9, 134) (linear, 35 high) or (9, 46 / 118 / 190) (quadratic,
    // 28 high) in their box; the size slider at (8, 16) in its box at (484, 376).
    switch (s) {
    case Slider::LinA:
        // Box corner plus offset in the box: 480 + 9 = 489 and 128 + 46 = 174.
        return {page + QPoint(489, 174), QSize(184, 35)};
    case Slider::LinB:
        return {page + QPoint(489, 262), QSize(184, 35)};
    case Slider::KwA:
        return {page + QPoint(489, 142), QSize(184, 28)};
    case Slider::KwB:
        return {page + QPoint(489, 214), QSize(184, 28)};
    case Slider::KwC:
        return {page + QPoint(489, 286), QSize(184, 28)};
    case Slider::Size:
        // No page offset here: the size box is placed in the window itself, so 484 + 8 and 376 +
        // 16 are already client pixels.
        return {QPoint(492, 392), QSize(185, 33)};
    }
    return {};
}

QRect ScreenLayout::ValueLabel(Slider s) const {
    // 41 × 24 boxes at (144, 24 / 112) of the linear box and (144, 24 / 96 / 168) of the
    // quadratic one; the last two rows lie under the slider.
    const QSize size(41, 22);
    switch (s) {
    case Slider::LinA:
        return {page + QPoint(624, 152), size};
    case Slider::LinB:
        return {page + QPoint(624, 240), size};
    case Slider::KwA:
        return {page + QPoint(624, 120), size};
    case Slider::KwB:
        return {page + QPoint(624, 192), size};
    case Slider::KwC:
        return {page + QPoint(624, 264), size};
    case Slider::Size:
        break;
    }
    return {};
}

QRect ScreenLayout::Formula(Page p) const {
    // Formula labels at (8, 24) 185 × 33 and (8, 16) 185 × 25 in group boxes at (480, 33).
    switch (p) {
    case Page::Linear:
        return {page + QPoint(488, 57), QSize(185, 33)};
    case Page::Quadratic:
        return {page + QPoint(488, 49), QSize(185, 25)};
    case Page::About:
        break;
    }
    return {};
}

QPoint ScreenLayout::Tab(Page p) const {
    // Tab cells measured on this platform: columns 0…108, 108…245 and 245…357.
    static constexpr int centres[kPageCount] = {54, 176, 301};
    // The strip lies above the page area, so half of page.y() falls about its middle; the enum
    // values serve as indexes into centres.
    return {centres[static_cast<int>(p)], page.y() / 2};
}

std::optional<QPoint> FindGraphImage(const QImage& client) {
    // The page area lies within the client area's upper-left corner; search generously.
    for (int y = 1; y < 120; ++y) {
        for (int x = 1; x < 60; ++x) {
            // A candidate corner is white with non-white pixels to its left and above; the scan
            // starts at 1 so that both neighbours exist.
            if (At(client, x, y) != kWhite || At(client, x - 1, y) == kWhite ||
                At(client, x, y - 1) == kWhite) {
                continue;
            }
            const int right = x + kGraphSize.width() - 1;
            const int bottom = y + kGraphSize.height() - 1;
            // Many white corners could pass the first test, so the axis ends and the far edges
            // must fit too. The comparison with 0 demands that the image's full width lies inside
            // the screenshot.
            if (At(client, x + 232, y + 5) == kBlack && At(client, x + 5, y + 216) == kBlack &&
                At(client, x + 460, y + 216) == kBlack && At(client, right, y) != 0 &&
                At(client, right + 1, y) != kWhite && At(client, x, bottom) == kWhite &&
                At(client, x, bottom + 1) != kWhite) {
                return QPoint(x, y);
            }
        }
    }
    return std::nullopt;
}

std::optional<QPoint> FindThumb(const QImage& client, QRect slider) {
    long sumX = 0;
    long sumY = 0;
    int rows = 0;
    for (int y = slider.top(); y <= slider.bottom(); ++y) {
        int x = slider.left();
        while (x <= slider.right()) {
            if (!NearWhite(At(client, x, y))) {
                ++x;
                continue;
            }
            const int start = x;
            while (x <= slider.right() && NearWhite(At(client, x, y))) {
                ++x;
            }
            const int length = x - start;
            if (length >= 6 && length <= 24 && Darker(At(client, start - 1, y)) &&
                Darker(At(client, x, y))) {
                // Both sums hold doubled centres, so half pixels survive until the final division:
                // a run from 100 to 112 adds 212, which stands for 106.
                sumX += start + x - 1;
                sumY += 2 * y;
                ++rows;
                break;
            }
        }
    }
    // Fewer than four matching rows could be a stray light run rather than a thumb.
    if (rows < 4) {
        return std::nullopt;
    }
    return QPoint(static_cast<int>(sumX / (2 * rows)), static_cast<int>(sumY / (2 * rows)));
}

// Compares against the top-left pixel. An empty rectangle counts as uniform because the loops
// never run.
bool IsUniform(const QImage& client, QRect area) {
    const QRgb first = At(client, area.left(), area.top());
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (At(client, x, y) != first) {
                return false;
            }
        }
    }
    return true;
}

} // namespace orvanta::test
