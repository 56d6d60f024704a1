#include "StdCtrls.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>

#include "ComponentHooks.h"

namespace orvanta {

TLabel::TLabel(QWidget* parent) : QWidget(parent), TControl(this) {
    setFocusPolicy(Qt::NoFocus);
    text_.setTextFormat(Qt::PlainText);
}

void TLabel::SetCaption(const QString& caption) {
    if (caption == caption_) {
        return;
    }
    caption_ = caption;
    laidOut_ = false;
    AdjustBounds();
    update();
    // Only while assistive technology listens, and once per slider action: the captions
    // change at every notification.
    Tell(ComponentHooks().CaptionChanged, this);
}

void TLabel::SetFont(const TFontSpec& font) {
    TControl::SetFont(font);
    AdjustBounds();
}

void TLabel::LayOut() {
    laidOut_ = true;
    laidOutFor_ = Alignment;
    text_.setText(caption_);
    text_.prepare(QTransform(), font());
    // The caption's advance, measured only where the alignment needs it: unrounded for
    // the right edge, rounded half up to whole pixels (as the integer metrics round it)
    // for the centring.
    naturalWidth_ = Alignment == TAlignment::LeftJustify
                        ? 0.0
                        : QFontMetricsF(font()).horizontalAdvance(caption_);
    textWidth_ = qRound(naturalWidth_);
    // Control characters are laid out differently by a single-line drawText (a line
    // break becomes a space): such captions keep the toolkit's text layout.
    plain_ = std::none_of(caption_.cbegin(), caption_.cend(),
                          [](QChar c) { return c.category() == QChar::Other_Control; });
}

void TLabel::AdjustBounds() {
    if (AutoSize) {
        const QFontMetrics fm(font());
        resize(fm.horizontalAdvance(caption_), fm.height());
    }
}

void TLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        laidOut_ = false;
        AdjustBounds();
    }
    QWidget::changeEvent(event);
}

bool TLabel::event(QEvent* event) {
    if (event->type() == QEvent::Polish) {
        // An opaque label fills its whole box: nothing beneath it needs painting first.
        setAttribute(Qt::WA_OpaquePaintEvent, !Transparent);
    }
    return QWidget::event(event);
}

void TLabel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    if (!Transparent) {
        p.fillRect(rect(), palette().color(QPalette::Window));
    }
    p.setPen(palette().color(QPalette::WindowText));
    p.setFont(font());
    if (!laidOut_ || laidOutFor_ != Alignment) {
        LayOut(); // once per caption, font or alignment, at its first paint
    }
    if (Alignment == TAlignment::Center) {
        // Centred on a whole pixel: the text starts at (box width − text width) / 2,
        // truncated, in pixels. Left to the toolkit, the offset keeps its half pixel and
        // the glyphs are placed between pixels. A text wider than the box starts left of
        // it and is cut at both edges by the widget's clip. The text was laid out and
        // measured when the caption or font changed; its top-left corner is given here.
        const int x = (width() - textWidth_) / 2;
        if (plain_) {
            p.drawStaticText(QPoint(x, 0), text_);
        } else {
            p.drawText(QPoint(x, QFontMetrics(font()).ascent()), caption_);
        }
        return;
    }
    if (plain_) {
        // One line from the box's top edge, flush left or right, cut at the box's edges
        // by the widget's clip; x in pixels, fractional as the toolkit's own layout has it.
        const qreal x = Alignment == TAlignment::RightJustify ? width() - naturalWidth_ : 0.0;
        p.drawStaticText(QPointF(x, 0), text_);
        return;
    }
    // One line only, cut at the box's edges by the widget's clip.
    const Qt::Alignment align =
        Qt::AlignTop | (Alignment == TAlignment::RightJustify ? Qt::AlignRight : Qt::AlignLeft);
    p.drawText(rect(), static_cast<int>(align | Qt::TextSingleLine) | Qt::TextDontClip, caption_);
}

void TGroupBox::SetCaption(const QString& caption) {
    setTitle(caption);
    Measure();
}

void TGroupBox::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) {
        Measure();
    }
    QGroupBox::changeEvent(event);
}

void TGroupBox::Measure() {
    const QFontMetrics fm(font());
    measured_ = title();
    lineHeight_ = fm.height();
    ascent_ = fm.ascent();
    captionWidth_ = fm.horizontalAdvance(measured_);
}

void TGroupBox::paintEvent(QPaintEvent* event) {
    if (measured_ != title() || lineHeight_ == 0) {
        Measure(); // the title was set past SetCaption
    }
    QPainter p(this);
    const int top = lineHeight_ / 2; // the frame's top edge, through the caption
    const int w = width();
    const int h = height();
    // Etched: a shadow rectangle with a highlight rectangle one pixel below and right,
    // in the two outermost columns and rows on each side; a paint inside them (beneath a
    // slider's thumb, say) has no frame to draw.
    const QRect inside(QPoint(2, top + 2), QPoint(w - 3, h - 3));
    if (!inside.contains(event->region().boundingRect())) {
        p.setPen(palette().color(QPalette::Dark));
        p.drawRect(0, top, w - 2, h - top - 2);
        p.setPen(palette().color(QPalette::Light));
        p.drawRect(1, top + 1, w - 2, h - top - 2);
    }
    if (measured_.isEmpty()) {
        return;
    }
    const int textLeft = 8;
    const QRect caption(textLeft - 2, 0, captionWidth_ + 4, lineHeight_);
    if (!event->region().intersects(caption)) {
        return; // a paint beneath a child below the caption
    }
    p.fillRect(caption, palette().color(QPalette::Window));
    p.setPen(palette().color(QPalette::WindowText));
    p.drawText(QPoint(textLeft, ascent_), measured_);
}

TButton::TButton(QWidget* parent) : QPushButton(parent), TControl(this) {
    setAutoDefault(false);
    connect(this, &QPushButton::clicked, this, [this] { Dispatch(OnClick, this); });
}

void TButton::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter arrives with KeypadModifier; it clicks like the main Enter key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) &&
        (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}

TPanel::TPanel(QWidget* parent) : QWidget(parent), TControl(this) {
    QPalette pal = palette();
    pal.setColor(QPalette::Window, pal.color(QPalette::Button));
    setPalette(pal);
}

void TPanel::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QRect r = rect();
    p.fillRect(r, palette().color(QPalette::Button));
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(r.left(), r.top(), r.right(), r.top());
    p.drawLine(r.left(), r.top(), r.left(), r.bottom());
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    p.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

} // namespace orvanta
