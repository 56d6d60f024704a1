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

THintController::THintController()
    : timing_({
          .startPokazu = [this](int ms) { showTimer_.start(ms); },
          .stopPokazu = [this] { showTimer_.stop(); },
          .startUkrycia = [this](int ms) { hideTimer_.start(ms); },
          .stopUkrycia = [this] { hideTimer_.stop(); },
          .pokaz = [this](const void* target, const std::string& text) { Show(target, text); },
          .ukryj = [] { HideHintAtOnce(); },
      }) {
    showTimer_.setSingleShot(true);
    hideTimer_.setSingleShot(true);
    connect(&showTimer_, &QTimer::timeout, this, [this] { timing_.CzasPokazu(); });
    connect(&hideTimer_, &QTimer::timeout, this, [this] { timing_.CzasUkrycia(); });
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
    return QToolTip::isVisible() && !timing_.Tekst().empty();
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
        timing_.Nacisnieto();
        target_ = nullptr;
        break;
    case QEvent::Leave:
        if (watched == target_.data()) {
            // The toolkit sends the Leave before the move onto the next control: the timing
            // remembers whether a hint was showing, so that the next comes after the short
            // pause.
            NoteHidden();
            timing_.WskaznikOpuscil(target_.data());
            target_ = nullptr;
        }
        break;
    default:
        break;
    }
    return false;
}

void THintController::NoteHidden() {
    if (!QToolTip::isVisible()) {
        timing_.Ukryta();
    }
}

void THintController::PointerAt(QWidget* w, const QPoint& globalPos) {
    globalPos_ = globalPos;
    TControl* deciding = Enabled ? DecidingControl(w) : nullptr;
    QWidget* target = deciding != nullptr ? deciding->Widget() : nullptr;
    const QString text = HintText(deciding);
    if (target == nullptr || text.isEmpty()) {
        timing_.WskaznikNad(nullptr, {});
        target_ = nullptr;
        return;
    }
    NoteHidden();
    target_ = target;
    timing_.WskaznikNad(target, text.toStdString());
}

void THintController::Show(const void* target, const std::string& text) {
    if (target_ == nullptr || target != target_.data()) {
        return;
    }
    // QToolTip places the text just below and right of the given pointer position.
    QToolTip::showText(globalPos_, QString::fromStdString(text), target_, QRect(), HidePauseMs);
}

} // namespace orvanta
