#include "TrackBar.h"

#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QWheelEvent>
#include <algorithm>
#include <cstdlib>

#include "ComponentHooks.h"
#include "TrackBarPainter.h"

namespace orvanta {

TTrackBar::TTrackBar(QWidget* parent) : QWidget(parent), TControl(this) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_Hover);
    connect(&pageTimer_, &QTimer::timeout, this, [this] {
        if (notifying_) {
            return; // a handler is still running (an error box, say)
        }
        if (!(QApplication::mouseButtons() & Qt::LeftButton)) {
            // The release went elsewhere (to a modal box): the action ends here.
            pageTimer_.stop();
            mouse_ = Mouse::None;
            EndAction(false);
            return;
        }
        pageTimer_.setInterval(RepeatIntervalMs);
        PageTowardsPointer();
    });
}

void TTrackBar::SetPosition(int position) {
    position_ = std::clamp(position, min_, max_);
    update();
}

void TTrackBar::SetMin(int min) {
    SetRange(min, std::max(min, max_));
}

void TTrackBar::SetMax(int max) {
    SetRange(std::min(min_, max), max);
}

void TTrackBar::SetRange(int min, int max) {
    min_ = min;
    max_ = std::max(min, max);
    SetPosition(position_);
}

bool TTrackBar::MoveTo(int position) {
    const int clamped = std::clamp(position, min_, max_);
    if (clamped == position_) {
        return false;
    }
    // Only the thumb moves: its old and its new cell are repainted, not the groove, the
    // ticks or the labels that touch the control's edges.
    position_ = clamped;
    UpdateThumbMove();
    // Every change of position by the user, told to assistive technology while it listens.
    if (QAccessible::isActive()) {
        QAccessibleValueChangeEvent changed(this, position_);
        QAccessible::updateAccessibility(&changed);
    }
    return true;
}

void TTrackBar::UpdateThumbMove() {
    if (paintedThumb_.isNull()) {
        update(); // nothing painted yet
        return;
    }
    // The outline's one-pixel pen may reach a pixel beyond the cell.
    constexpr QMargins pen(1, 1, 1, 1);
    update(paintedThumb_ + pen);
    update(ThumbRect() + pen);
}

void TTrackBar::Notify() {
    notifying_ = true;
    Dispatch(OnChange, this);
    notifying_ = false;
}

void TTrackBar::NotifyActionEnd() {
    endingAction_ = true;
    Notify();
    endingAction_ = false;
}

void TTrackBar::BeginAction() {
    if (!acting_) {
        acting_ = true;
        Tell(ComponentHooks().UserActionBegan);
    }
}

void TTrackBar::EndAction(bool settled) {
    if (!acting_) {
        return;
    }
    acting_ = false;
    Tell(ComponentHooks().UserActionEnded);
    if (settled) {
        notifying_ = true;
        Dispatch(OnSettle, this);
        notifying_ = false;
    }
}

void TTrackBar::focusOutEvent(QFocusEvent* event) {
    // A key-up or release that goes elsewhere ends the action all the same.
    EndAction(false);
    QWidget::focusOutEvent(event);
}

void TTrackBar::InitStyleOption(QStyleOptionSlider* opt) const {
    opt->initFrom(this);
    opt->subControls =
        QStyle::SC_SliderGroove | QStyle::SC_SliderHandle | QStyle::SC_SliderTickmarks;
    opt->orientation = Qt::Horizontal;
    opt->minimum = min_;
    opt->maximum = max_;
    opt->sliderPosition = position_;
    opt->sliderValue = position_;
    opt->singleStep = LineSize;
    opt->pageStep = PageSize;
    opt->tickPosition = QSlider::TicksBelow;
    opt->tickInterval = std::max(Frequency, 1);
    opt->upsideDown = false;
    if (mouse_ == Mouse::Dragging) {
        opt->activeSubControls = QStyle::SC_SliderHandle;
        opt->state |= QStyle::State_Sunken;
    }
}

QRect TTrackBar::ThumbRect() const {
    QStyleOptionSlider opt;
    InitStyleOption(&opt);
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
}

QPoint TTrackBar::PointOfPosition(int position) const {
    QStyleOptionSlider opt;
    InitStyleOption(&opt);
    opt.sliderPosition = std::clamp(position, min_, max_);
    return style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this).center();
}

int TTrackBar::PositionAt(int x) const {
    QStyleOptionSlider opt;
    InitStyleOption(&opt);
    const QRect groove =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    const QRect handle =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderHandle, this);
    const int span = groove.width() - handle.width();
    const int offset = x - groove.x() - handle.width() / 2;
    return QStyle::sliderValueFromPosition(min_, max_, std::clamp(offset, 0, std::max(span, 0)),
                                           std::max(span, 0));
}

QSize TTrackBar::sizeHint() const {
    return {184, 33};
}

void TTrackBar::paintEvent(QPaintEvent* event) {
    // The style places the groove and the thumb (as everywhere in this class); the look
    // is the track bar's own, with no selection range filled in.
    QStyleOptionSlider opt;
    InitStyleOption(&opt);
    TTrackBarLook look;
    look.groove = style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this);
    look.thumb = ThumbRect();
    // Any change of position marks the whole new cell for repainting, so the thumb
    // on the screen is the one painted last.
    paintedThumb_ = look.thumb;
    // The tick marks lie below the thumb's cell: a repaint of the thumb's path alone (a
    // movement) does not reach them and needs no columns for them.
    if (event->rect().bottom() >= TickTop(look.thumb)) {
        look.ticks = TickColumns();
    }
    look.focused = hasFocus();
    look.repainted = event->rect();
    QPainter p(this);
    PaintTrackBar(p, palette(), rect(), look);
}

QList<int> TTrackBar::TickColumns() const {
    // A tick every Frequency positions and one at each end; more ticks than the groove
    // has columns would only fill it, so a huge range shows its two ends.
    QList<int> ticks;
    QStyleOptionSlider opt;
    InitStyleOption(&opt);
    const int grooveWidth =
        style()->subControlRect(QStyle::CC_Slider, &opt, QStyle::SC_SliderGroove, this).width();
    const long long step = std::max(Frequency, 1);
    const long long span = static_cast<long long>(max_) - min_;
    if (span / step < grooveWidth) {
        for (long long v = min_; v <= max_; v += step) {
            ticks.append(PointOfPosition(static_cast<int>(v)).x());
        }
    } else {
        ticks.append(PointOfPosition(min_).x());
    }
    if (ticks.last() != PointOfPosition(max_).x()) {
        ticks.append(PointOfPosition(max_).x());
    }
    return ticks;
}

bool TTrackBar::IsNavigationKey(int key) {
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
    case Qt::Key_Right:
    case Qt::Key_Down:
    case Qt::Key_PageUp:
    case Qt::Key_PageDown:
    case Qt::Key_Home:
    case Qt::Key_End:
        return true;
    default:
        return false;
    }
}

void TTrackBar::keyPressEvent(QKeyEvent* event) {
    const int key = event->key();
    if (!IsNavigationKey(key) || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    int target = position_;
    switch (key) {
    case Qt::Key_Left:
    case Qt::Key_Up:
        target = position_ - LineSize;
        break;
    case Qt::Key_Right:
    case Qt::Key_Down:
        target = position_ + LineSize;
        break;
    case Qt::Key_PageUp:
        target = position_ - PageSize;
        break;
    case Qt::Key_PageDown:
        target = position_ + PageSize;
        break;
    case Qt::Key_Home:
        target = min_;
        break;
    case Qt::Key_End:
        target = max_;
        break;
    default:
        break;
    }
    BeginAction();
    MoveByKey(target);
}

void TTrackBar::MoveByKey(int target) {
    if (MoveTo(target)) {
        Notify();
    }
}

void TTrackBar::EndKeyAction() {
    BeginAction(); // a key-up whose press went elsewhere still settles
    NotifyActionEnd();
    EndAction(true);
}

void TTrackBar::MoveAsKey(int position) {
    BeginAction();
    MoveByKey(position);
    EndKeyAction();
}

void TTrackBar::keyReleaseEvent(QKeyEvent* event) {
    // Auto-repeat arrives as release/press pairs flagged as repeats; only the real
    // key-up ends the action.
    if (IsNavigationKey(event->key()) && !event->isAutoRepeat()) {
        EndKeyAction();
        return;
    }
    QWidget::keyReleaseEvent(event);
}

void TTrackBar::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    pageTimer_.stop();
    setFocus(Qt::MouseFocusReason);
    const QPoint pos = event->position().toPoint();
    const QRect thumb = ThumbRect();
    BeginAction();
    if (thumb.contains(pos)) {
        mouse_ = Mouse::Dragging;
        dragOffset_ = pos.x() - thumb.center().x();
        update();
        return;
    }
    mouse_ = Mouse::Paging;
    pagePointer_ = pos;
    PageTowardsPointer();
    pageTimer_.start(RepeatDelayMs);
}

void TTrackBar::PageTowardsPointer() {
    const QRect thumb = ThumbRect();
    if (pagePointer_.x() >= thumb.left() && pagePointer_.x() <= thumb.right()) {
        return; // the thumb has reached the pointer
    }
    const int direction = pagePointer_.x() < thumb.left() ? -1 : 1;
    if (MoveTo(position_ + direction * PageSize)) {
        Notify();
    }
}

void TTrackBar::mouseMoveEvent(QMouseEvent* event) {
    const QPoint pos = event->position().toPoint();
    if (mouse_ == Mouse::Dragging) {
        if (MoveTo(PositionAt(pos.x() - dragOffset_))) {
            Notify();
        }
    } else if (mouse_ == Mouse::Paging) {
        pagePointer_ = pos;
    } else {
        QWidget::mouseMoveEvent(event);
    }
}

void TTrackBar::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || mouse_ == Mouse::None) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    pageTimer_.stop();
    mouse_ = Mouse::None;
    update();
    NotifyActionEnd();
    EndAction(true);
}

void TTrackBar::wheelEvent(QWheelEvent* event) {
    if (!isVisible() || !isEnabled()) {
        event->ignore();
        return;
    }
    // The slider takes the wheel even when it cannot move: nothing behind it scrolls.
    event->accept();
    if (mouse_ != Mouse::None) {
        return; // the thumb follows the pointer until the button is released
    }
    // Beyond the whole range more notches cannot move the thumb: an extreme delta stays a
    // bounded number of runs.
    const long long span = static_cast<long long>(max_) - min_;
    const int notches =
        wheel_.Add(event->angleDelta(), static_cast<int>(std::clamp(span, 1LL, 1000LL)));
    const long long step = notches < 0 ? -LineSize : LineSize;
    for (int i = 0; i < std::abs(notches) && isVisible() && isEnabled(); ++i) {
        // As a key press and its key-up, from the position a handler left behind.
        MoveAsKey(static_cast<int>(std::clamp(position_ + step, static_cast<long long>(min_),
                                              static_cast<long long>(max_))));
    }
}

} // namespace orvanta
