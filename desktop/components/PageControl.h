#pragma once
// TPageControl with its TTabSheet pages: one row of tabs along the top, each sized to its
// caption. OnChange runs only after the user has selected another page (a click on its
// tab, Left/Right on the focused tab strip, Ctrl+Tab / Ctrl+Shift+Tab from anywhere in
// the window, with wrap-around) and that page has become ActivePage; never when
// ActivePage is assigned, nor for a click on the tab already shown. The mouse wheel over
// the tab strip does not change the page (the page control it stands for has no wheel).

#include <QTabWidget>
#include <QWidget>

#include "Control.h"

class QShortcut;

namespace orvanta {

class TTabSheet : public QWidget, public TControl {
public:
    // A page is filled with the window colour, like the controls on it.
    explicit TTabSheet(QWidget* parent = nullptr) : QWidget(parent), TControl(this) {
        setAutoFillBackground(true);
    }
    QString Caption;
};

class TPageControl : public QTabWidget, public TControl {
public:
    explicit TPageControl(QWidget* parent = nullptr);

    void AddPage(TTabSheet* page);
    int PageCount() const { return count(); }
    TTabSheet* Page(int index) const;

    TTabSheet* ActivePage() const;
    void SetActivePage(TTabSheet* page); // from code: no OnChange

    // User selection of the next (+1) or previous (−1) page, with wrap-around.
    void SelectNextPage(int direction);
    // User selection of `page` (a key of the window's that chooses it): OnChange runs as
    // for a click on its tab.
    void SelectPage(TTabSheet* page) { setCurrentWidget(page); }

    TNotifyEvent OnChange;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PageSelected();

    bool assigning_ = false;
};

} // namespace orvanta
