/*
 * Gives components their shared behaviour: guarded handler calls, the search for parent
 * components, inherited hint settings, hiding and fonts. Parent lookups go through Of(), so plain
 * toolkit widgets in the parent chain are passed over.
 */
#include "Control.h"

#include <QApplication>
#include <QPalette>

#include "ComponentHooks.h"

namespace orvanta {

void Dispatch(const TNotifyEvent& handler, TObject* sender) {
    if (!handler) {
        return;
    }
    try {
        handler(sender);
    } catch (const std::exception& e) {
        ReportHandlerError(QString::fromUtf8(e.what()));
    } catch (...) {
        ReportHandlerError(QStringLiteral("Unknown error"));
    }
}

TControl* TControl::Of(const QWidget* w) {
    // A cast across to the other base class; null for a null widget or one that is no component.
    return dynamic_cast<TControl*>(const_cast<QWidget*>(w));
}

TControl* TControl::ParentControl() const {
    for (QWidget* w = self_->parentWidget(); w != nullptr; w = w->parentWidget()) {
        if (TControl* c = Of(w)) {
            return c;
        }
    }
    return nullptr;
}

bool TControl::EffectiveShowHint() const {
    // With no component above it, a control falls back to its own ShowHint.
    if (ParentShowHint) {
        if (const TControl* parent = ParentControl()) {
            return parent->EffectiveShowHint();
        }
    }
    return ShowHint;
}

void TControl::SetVisible(bool visible) {
    if (!visible) {
        // Cleared before hiding, since the toolkit would otherwise hand the focus to another
        // widget.
        QWidget* focus = QApplication::focusWidget();
        if (focus != nullptr && (focus == self_ || self_->isAncestorOf(focus))) {
            focus->clearFocus();
        }
    }
    self_->setVisible(visible);
}

void TControl::SetFont(const TFontSpec& font) {
    font_ = font;
    self_->setFont(ToQFont(font));
    QPalette pal = self_->palette();
    const QColor colour = ToQColor(font.Color);
    pal.setColor(QPalette::WindowText, colour);
    pal.setColor(QPalette::Text, colour);
    pal.setColor(QPalette::ButtonText, colour);
    self_->setPalette(pal);
}

} // namespace orvanta
