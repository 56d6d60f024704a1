#pragma once
// Where the program's controls lie in its client area, as a user finds them on the screen.
//
// All rectangles are in client-area pixels. Controls on a page are placed relative to the
// page area, whose top-left corner (inside the tab widget's border, below the tab strip)
// is found once from a screenshot: it is the graph image's top-left corner minus (8, 40).
// The window's own controls (close button, graph-size group box) are placed relative to
// the client area itself.

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>
#include <optional>

namespace orvanta::test {

inline constexpr QSize kClientSize{696, 512};
inline constexpr QSize kGraphSize{465, 433};
inline constexpr QPoint kGraphInPage{8, 40};

enum class Page { Linear = 0, Quadratic = 1, About = 2 };
inline constexpr int kPageCount = 3;

enum class Slider { LinA, LinB, KwA, KwB, KwC, Size };

struct SliderRange {
    int min;
    int max;
};
SliderRange RangeOf(Slider s);
QString NameOf(Slider s);
Page PageOf(Slider s); // the page showing the slider (Size: shown on both function pages)

struct ScreenLayout {
    QPoint page; // the page area's top-left corner

    QRect Graph() const { return {page + kGraphInPage, kGraphSize}; }
    QRect SliderRect(Slider s) const;
    // The value label beside a coefficient slider, without its two last rows, which the
    // slider covers.
    QRect ValueLabel(Slider s) const;
    QRect Formula(Page p) const;
    QRect SizeGroupBox() const { return {484, 376, 201, 73}; }
    QRect CloseButton() const { return {486, 464, 200, 33}; }
    // A point on the caption of a page's tab (tabs sized to their captions, measured with
    // the DejaVu Sans window font; a missed click shows up as the wrong page).
    QPoint Tab(Page p) const;
};

// Finds the graph image in a client-area screenshot by its frame: white inside, the page
// background around it, the y axis's tip at (232, 5) and the x axis's ends at (5, 216)
// and (460, 216) black. Empty when no graph image is shown.
std::optional<QPoint> FindGraphImage(const QImage& client);

// The centre of a slider's thumb: the near-white run of 6…24 pixels, framed by darker
// pixels, on the slider's rows. Empty when no thumb is seen (e.g. the slider is hidden).
std::optional<QPoint> FindThumb(const QImage& client, QRect slider);

// True when every pixel of `area` has the same colour (a hidden control leaves only the
// page background there).
bool IsUniform(const QImage& client, QRect area);

} // namespace orvanta::test
