#pragma once
// The look of a horizontal track bar, in the system colours: a plain sunken channel with
// no fill of its own (no selection range is shown, so nothing reads as "filled up to
// here"), a thumb pointing down at the tick marks, and one tick mark below the channel
// for every Frequency positions. All rectangles and columns are in the control's pixels.

#include <QList>
#include <QRect>

class QPainter;
class QPalette;

namespace orvanta {

struct TTrackBarLook {
    QRect groove;     // where the thumb travels: the channel's length
    QRect thumb;      // the thumb's cell at the current position
    QList<int> ticks; // the tick marks' columns (the thumb's centre at those positions)
    bool focused = false;
    QRect repainted; // the part being repainted (all when empty): parts outside are skipped
};

void PaintTrackBar(QPainter& p, const QPalette& palette, const QRect& bounds,
                   const TTrackBarLook& look);

// The first row of the tick marks below a thumb's cell.
int TickTop(const QRect& thumb);

} // namespace orvanta
