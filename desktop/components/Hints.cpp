#include "Hints.h"

#include <QApplication>
#include <QMouseEvent>
#include <QToolTip>

#include "Control.h"

namespace orvanta {
namespace {

// Takes the hint off the screen now. The toolkit's own hiding waits a few hundred
// milliseconds, so a hint would linger after the pointer has left its control: its tip
// window is hidden here at once (the toolkit then finishes its own hiding unseen).
void HideHintAtOnce() {
    if (!QToolTip::isVisible()) {
        return;
    }
    QToolTip::hideText();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w->isVisible() &&
            (w->inherits("QTipLabel") || w->objectName() == QLatin1String("qtooltip_label"))) {
            w->hide();
        }
    }
}

} // namespace

THintController::THintController() {
    showTimer_.setSingleShot(true);
    connect(&showTimer_, &QTimer::timeout, this, &THintController::Show);
}

TControl* THintController::DecidingControl(QWidget* w) {
    for (; w != nullptr; w = w->parentWidget()) {
        TControl* c = TControl::Of(w);
        if (c != nullptr && c->EffectiveShowHint()) {
            return c;
        }
        if (w->isWindow()) {
            break;
        }
    }
    return nullptr;
}

QString THintController::HintText(const TControl* deciding) {
    for (const TControl* c = deciding; c != nullptr; c = c->ParentControl()) {
        if (!c->Hint.isEmpty()) {
            return c->Hint;
        }
    }
    return {};
}

bool THintController::IsShowing() const {
    return QToolTip::isVisible() && !text_.isEmpty();
}

QString THintController::ShownText() const {
    return IsShowing() ? QToolTip::text() : QString();
}

bool THintController::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::MouseMove: {
        auto* w = qobject_cast<QWidget*>(watched);
        if (w != nullptr && w->isVisible()) {
            PointerAt(w, static_cast<QMouseEvent*>(event)->globalPosition().toPoint());
        }
        break;
    }
    case QEvent::MouseButtonPress:
    case QEvent::KeyPress:
    case QEvent::Wheel:
        Cancel();
        target_ = nullptr;
        break;
    case QEvent::Leave:
        if (watched == target_.data()) {
            // The toolkit sends the Leave before the move onto the next control: remember
            // that a hint was showing, so that the next hint comes after the short pause.
            const bool showing = IsShowing();
            Cancel();
            target_ = nullptr;
            leftWhileShowing_ = showing;
        }
        break;
    default:
        break;
    }
    return false;
}

void THintController::PointerAt(QWidget* w, const QPoint& globalPos) {
    globalPos_ = globalPos;
    TControl* deciding = Enabled ? DecidingControl(w) : nullptr;
    QWidget* target = deciding != nullptr ? deciding->Widget() : nullptr;
    const QString text = HintText(deciding);
    if (target == nullptr || text.isEmpty()) {
        Cancel();
        target_ = nullptr;
        return;
    }
    if (target == target_.data()) {
        if (!shown_) {
            // Still moving: wait until the pointer rests, the short pause again when the
            // pointer came here from a control whose hint was showing.
            showTimer_.start(quick_ ? ShortPauseMs : PauseMs);
        }
        return;
    }
    const bool wasShowing = IsShowing() || leftWhileShowing_;
    Cancel();
    target_ = target;
    text_ = text;
    quick_ = wasShowing;
    showTimer_.start(quick_ ? ShortPauseMs : PauseMs);
}

void THintController::Cancel() {
    showTimer_.stop();
    text_.clear();
    shown_ = false;
    quick_ = false;
    leftWhileShowing_ = false;
    HideHintAtOnce();
}

void THintController::Show() {
    if (target_ == nullptr || text_.isEmpty()) {
        return;
    }
    shown_ = true;
    // QToolTip places the text just below and right of the given pointer position.
    QToolTip::showText(globalPos_, text_, target_, QRect(), HidePauseMs);
}

} // namespace orvanta
