#include "TrackBarPainter.h"

#include <QPainter>
#include <QPalette>
#include <QPolygon>
#include <algorithm>

namespace orvanta {
namespace {

constexpr int ChannelHeight = 4; // rows, edges included
constexpr int TickGap = 2;       // rows between the thumb's point and a tick mark
constexpr int TickLength = 3;    // rows

// The thumb's outline: a box whose lower half narrows to a point at its bottom centre.
QPolygon ThumbOutline(const QRect& t) {
    const int half = t.width() / 2;
    const int shoulder = std::max(t.top(), t.bottom() - half);
    const int centre = t.left() + half;
    return QPolygon({QPoint(t.left(), t.top()), QPoint(t.right(), t.top()),
                     QPoint(t.right(), shoulder), QPoint(centre, t.bottom()),
                     QPoint(t.left(), shoulder)});
}

} // namespace

void PaintTrackBar(QPainter& p, const QPalette& palette, const QRect& bounds,
                   const TTrackBarLook& look) {
    p.setRenderHint(QPainter::Antialiasing, false);
    const QRect& t = look.thumb;
    const int half = t.width() / 2;
    // The channel runs through the middle of the thumb's box (above its point): a
    // sunken edge, shadow on the top and left, highlight on the bottom and right, and
    // the face colour inside.
    const int bodyBottom = t.bottom() - half;
    const int channelTop = t.top() + (bodyBottom - t.top() + 1 - ChannelHeight) / 2;
    const QRect channel(look.groove.left(), channelTop, look.groove.width(), ChannelHeight);
    p.fillRect(channel, palette.color(QPalette::Button));
    p.setPen(palette.color(QPalette::Dark));
    p.drawLine(channel.topLeft(), channel.topRight());
    p.drawLine(channel.topLeft(), channel.bottomLeft());
    p.setPen(palette.color(QPalette::Light));
    p.drawLine(channel.bottomLeft(), channel.bottomRight());
    p.drawLine(channel.topRight(), channel.bottomRight());

    // Tick marks below the thumb's point, in the text colour.
    p.setPen(palette.color(QPalette::WindowText));
    const int tickTop = TickTop(t);
    for (const int x : look.ticks) {
        p.drawLine(x, tickTop, x, tickTop + TickLength - 1);
    }

    // The focus frame runs along the outermost columns and rows.
    if (look.focused && !bounds.adjusted(1, 1, -1, -1).contains(look.repainted)) {
        // The keyboard focus: a dotted rectangle just inside the control's edges, under
        // the thumb.
        QPen dotted(palette.color(QPalette::WindowText));
        dotted.setStyle(Qt::DotLine);
        p.setPen(dotted);
        p.drawRect(bounds.adjusted(0, 0, -1, -1));
    }

    // The thumb: a light face inside a shadow outline.
    p.setPen(palette.color(QPalette::Shadow));
    p.setBrush(palette.color(QPalette::Light));
    p.drawPolygon(ThumbOutline(t));
    p.setBrush(Qt::NoBrush);
}

int TickTop(const QRect& thumb) {
    return thumb.bottom() + 1 + TickGap;
}

} // namespace orvanta
