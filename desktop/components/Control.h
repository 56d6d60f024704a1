#pragma once
// The part every component shares: hint settings, tab order, visibility and its own font.
// Components derive from a Qt widget and from TControl; TControl::Of finds the component
// behind any widget.

#include <QString>
#include <QWidget>
#include <functional>

#include "QtGraphics.h"

namespace orvanta {

using TObject = QObject;
// An event handler: takes the sender, returns nothing.
using TNotifyEvent = std::function<void(TObject* Sender)>;

// Runs a handler; an exception escaping it is shown in the application's error box and
// the program goes on.
void Dispatch(const TNotifyEvent& handler, TObject* sender);

class TControl {
public:
    explicit TControl(QWidget* self) : self_(self) {}
    virtual ~TControl() = default;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    QWidget* Widget() const { return self_; }
    // A windowed control can hold the keyboard focus, also without being a tab stop, and
    // has a place in the window's tab order; labels and images are drawn on their parent
    // and have neither.
    virtual bool Windowed() const { return true; }
    static TControl* Of(const QWidget* w);
    TControl* ParentControl() const; // nearest component up the widget chain

    QString Hint;
    bool ShowHint = false;
    bool ParentShowHint = true;
    int TabOrder = -1; // -1: not set (creation order)

    // ShowHint, or the parent's effective value while ParentShowHint is true.
    bool EffectiveShowHint() const;

    bool Visible() const { return self_->isVisibleTo(self_->parentWidget()); }
    // Hiding a control that holds the keyboard focus leaves no control focused.
    void SetVisible(bool visible);

    const TFontSpec& Font() const { return font_; }
    virtual void SetFont(const TFontSpec& font);

private:
    QWidget* self_;
    TFontSpec font_;
};

} // namespace orvanta
