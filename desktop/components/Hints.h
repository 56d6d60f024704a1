#pragma once
// Hints: a short text shown below the pointer after it has rested on a control.
//
// The deciding control is the innermost component under the pointer whose effective
// ShowHint is true; the text is the nearest non-empty Hint from it up its parent chain.
// The hint appears the core's pause after the pointer comes to rest, or the short pause
// after it when the pointer moves on from a control whose hint is showing (also when it
// moves a little more inside the new control), and disappears after the core's time, or at
// once when the pointer leaves the control (layout/Podpowiedzi.h). When it shows and hides
// is the core's rule (form/CzasPodpowiedzi.h), driven here with the toolkit's timers.

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QString>
#include <QTimer>

#include "form/CzasPodpowiedzi.h"
#include "layout/Podpowiedzi.h"

namespace orvanta {

class TControl;

class THintController : public QObject {
    Q_OBJECT
public:
    static constexpr int PauseMs = PauzaPodpowiedziMs;
    static constexpr int ShortPauseMs = KrotkaPauzaPodpowiedziMs;
    static constexpr int HidePauseMs = CzasPodpowiedziMs;

    THintController();

    // The control that decides the hint for a pointer over `w`, and its text; nullptr
    // and an empty text when no hint is to be shown there.
    static TControl* DecidingControl(QWidget* w);
    static QString HintText(const TControl* deciding);

    bool Enabled = true;       // the application's ShowHint
    bool IsShowing() const;    // a hint is on the screen
    QString ShownText() const; // its text

    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PointerAt(QWidget* w, const QPoint& globalPos);
    void Show(const void* target, const std::string& text);
    // The toolkit may have taken the hint off the screen itself: the timing hears so.
    void NoteHidden();

    QTimer showTimer_;
    QTimer hideTimer_;
    QPointer<QWidget> target_; // widget of the deciding control
    QPoint globalPos_;
    CzasPodpowiedzi timing_;
};

} // namespace orvanta
