#pragma once
// TTrackBar: a horizontal slider with the notification model of the classic trackbar.
//
// OnChange runs once for every movement notification, with Position already holding the
// thumb's new place, and again when the user action ends (key-up, mouse release), also
// when the position did not change. It never runs when Position, Min or Max is assigned.
//   keys:  Left/Up −LineSize, Right/Down +LineSize, Page Up −PageSize, Page Down
//          +PageSize, Home to Min, End to Max (with auto-repeat; a key that cannot move
//          the thumb sends no movement notification, its key-up still notifies);
//   mouse: a press on the track beside the thumb moves PageSize towards the pointer and
//          repeats while held, until the thumb reaches the pointer; a drag of the thumb
//          follows the pointer in whole steps, notifying at each new position;
//   wheel: each whole notch is a key press and its key-up: up (away from the user) or a
//          tilt to the left as Up/Left, down or a tilt to the right as Down/Right; a
//          touchpad's fine deltas add up to whole notches (WheelNotches.h). A hidden or
//          disabled slider, or one whose thumb the mouse is moving, takes no wheel.
// OnSettle runs once when such an action ends, after its last OnChange. While an action
// goes on, assistive technology hears one value change per movement and nothing else
// (desktop/accessibility/SettledChanges.h, through ComponentHooks.h).

#include <QList>
#include <QTimer>
#include <QWidget>

#include "Control.h"
#include "WheelNotches.h"
#include "graph/Suwak.h"

class QStyleOptionSlider;

namespace orvanta {

class TTrackBar : public QWidget, public TControl {
public:
    static constexpr int RepeatDelayMs = OpoznieniePowtarzaniaMs;
    static constexpr int RepeatIntervalMs = OdstepPowtarzaniaMs;

    explicit TTrackBar(QWidget* parent = nullptr);

    int Position() const { return position_; }
    int Min() const { return min_; }
    int Max() const { return max_; }
    // Assignments from code: clamp, repaint, never notify.
    void SetPosition(int position);
    void SetMin(int min);
    void SetMax(int max);
    void SetRange(int min, int max);

    int LineSize = KrokKlawisza;
    int PageSize = KrokStrony;
    int Frequency = 1; // a tick mark every Frequency positions, below the track

    TNotifyEvent OnChange;
    TNotifyEvent OnSettle;
    // During OnChange: true for the notification that ends an action (key-up, release),
    // false for a movement.
    bool NotifiesActionEnd() const { return endingAction_; }

    QRect ThumbRect() const;
    // The point of the track that stands for `position` (the thumb's centre there).
    QPoint PointOfPosition(int position) const;

    QSize sizeHint() const override;

    // A movement by assistive technology to `position` (clamped): the same path as a key
    // that moves the thumb there, its key-up included.
    void MoveAsKey(int position);

protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    void InitStyleOption(QStyleOptionSlider* opt) const;
    void UpdateThumbMove(); // repaints the thumb's cell on the screen and its new cell
    QList<int> TickColumns() const;
    int PositionAt(int x) const; // position whose thumb centre is nearest pixel column x
    bool MoveTo(int position);   // clamps; true when the position changed
    void MoveByKey(int target);  // a key press's movement: notifies when the thumb moved
    void EndKeyAction();         // the key-up notification
    void Notify();
    void NotifyActionEnd(); // the notification at key-up or release
    void BeginAction();
    void EndAction(bool settled); // ends the action begun; OnSettle when settled
    void PageTowardsPointer();
    static bool IsNavigationKey(int key);

    int min_ = 0;
    int max_ = 10;
    int position_ = 0;
    enum class Mouse { None, Dragging, Paging } mouse_ = Mouse::None;
    int dragOffset_ = 0; // pointer x minus thumb centre when the drag began
    QPoint pagePointer_;
    bool notifying_ = false;
    bool endingAction_ = false;
    bool acting_ = false;
    QTimer pageTimer_;
    TWheelNotches wheel_;
    QRect paintedThumb_; // the thumb's cell at the last paint
};

} // namespace orvanta
