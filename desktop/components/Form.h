#pragma once
// TForm: a top-level window of fixed client size, with the system menu, minimise and
// close in its caption bar and no maximise. Shown for the first time, it is placed once
// in the middle of the primary screen (looking again while the window manager builds its
// frame, until that has settled or the user has moved the window), except on Wayland,
// where the compositor places every window; closing it always succeeds.

#include <QMargins>
#include <QPoint>
#include <QSize>
#include <QWidget>

#include "Control.h"

namespace orvanta {

class TForm : public QWidget, public TControl {
    Q_OBJECT
public:
    explicit TForm(QWidget* parent = nullptr);

    QString Caption() const { return windowTitle(); }
    void SetCaption(const QString& caption) { setWindowTitle(caption); }
    void SetClientSize(int width, int height);

    void Show();
    void Close() { close(); }

    // Top-left corner of an outer window size centred on a screen: each coordinate
    // rounded down, a negative result becomes 0.
    static QPoint CentredPosition(const QRect& screen, const QSize& outer);

    TNotifyEvent OnCreate;

signals:
    void Closed();

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool event(QEvent* event) override;

private:
    void Centre();
    void CentreForNewFrame();
    void SettleIfDue();
    bool centred_ = false;
    bool settleDue_ = false;          // the window manager's time to build the frame is over
    bool placed_ = false;             // centred once for good: never again
    QMargins centredFor_;             // the frame edges the last centring used
    QPoint placedAt_;                 // where the last centring put the client area (screen pixels)
    bool placedByCompositor_ = false; // Wayland: the window never moves itself
};

} // namespace orvanta
