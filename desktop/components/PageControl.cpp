#include "PageControl.h"

#include <QApplication>
#include <QEvent>
#include <QShortcut>
#include <QTabBar>

#include "ComponentHooks.h"

namespace orvanta {
namespace {

bool CanTakeFocus(const QWidget* w) {
    return w->isVisible() && w->isEnabled();
}

QWidget* FirstTabStop(QWidget* page) {
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        if (page->isAncestorOf(w) && (w->focusPolicy() & Qt::TabFocus) && CanTakeFocus(w)) {
            return w;
        }
    }
    return nullptr;
}

// A windowed control holds the focus also without being a tab stop; Tab and Shift+Tab
// then go on from its place in the focus chain.
QWidget* FirstWindowedControl(QWidget* page) {
    for (QWidget* w = page->nextInFocusChain(); w != page; w = w->nextInFocusChain()) {
        const TControl* c = TControl::Of(w);
        if (w->parentWidget() == page && c != nullptr && c->Windowed() && CanTakeFocus(w)) {
            return w;
        }
    }
    return nullptr;
}

} // namespace

TPageControl::TPageControl(QWidget* parent) : QTabWidget(parent), TControl(this) {
    setFocusPolicy(Qt::NoFocus); // the tab strip takes the focus, not the frame
    tabBar()->setFocusPolicy(Qt::TabFocus);
    tabBar()->setExpanding(false);
    tabBar()->setUsesScrollButtons(false);
    setDocumentMode(false);
    tabBar()->installEventFilter(this);
    connect(this, &QTabWidget::currentChanged, this, [this] { PageSelected(); });
    Tell(ComponentHooks().PagesCreated, this);

    // Ctrl+Tab and Ctrl+Shift+Tab work from anywhere in the window.
    auto* next = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Tab), this);
    next->setContext(Qt::WindowShortcut);
    connect(next, &QShortcut::activated, this, [this] { SelectNextPage(+1); });
    for (const QKeySequence& seq : {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Tab),
                                    QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Backtab),
                                    QKeySequence(Qt::CTRL | Qt::Key_Backtab)}) {
        auto* previous = new QShortcut(seq, this);
        previous->setContext(Qt::WindowShortcut);
        connect(previous, &QShortcut::activated, this, [this] { SelectNextPage(-1); });
        // Under X11 one Ctrl+Shift+Tab press matches several of these sequences (Tab and
        // Backtab, with and without Shift), which Qt reports as ambiguous to one of them.
        connect(previous, &QShortcut::activatedAmbiguously, this, [this] { SelectNextPage(-1); });
    }
}

bool TPageControl::eventFilter(QObject* watched, QEvent* event) {
    // The toolkit's tab strip turns the wheel into page changes; here it does nothing.
    if (watched == tabBar() && event->type() == QEvent::Wheel) {
        return true;
    }
    return QTabWidget::eventFilter(watched, event);
}

void TPageControl::AddPage(TTabSheet* page) {
    addTab(page, page->Caption);
}

TTabSheet* TPageControl::Page(int index) const {
    return static_cast<TTabSheet*>(widget(index));
}

TTabSheet* TPageControl::ActivePage() const {
    return static_cast<TTabSheet*>(currentWidget());
}

void TPageControl::SetActivePage(TTabSheet* page) {
    assigning_ = true;
    setCurrentWidget(page);
    assigning_ = false;
}

void TPageControl::SelectNextPage(int direction) {
    if (count() < 2) {
        return;
    }
    setCurrentIndex(((currentIndex() + direction) % count() + count()) % count());
}

void TPageControl::PageSelected() {
    if (assigning_) {
        return;
    }
    // If the focus was on the page left behind, the toolkit has moved it into the new
    // page; it goes to the new page's first tab stop, or, when the page has none, to its
    // first windowed control (a panel, say), else to the page itself.
    TTabSheet* page = ActivePage();
    QWidget* focus = QApplication::focusWidget();
    if (page != nullptr && focus != nullptr && page->isAncestorOf(focus)) {
        QWidget* first = FirstTabStop(page);
        if (first == nullptr) {
            first = FirstWindowedControl(page);
        }
        (first != nullptr ? first : page)->setFocus(Qt::TabFocusReason);
    }
    Dispatch(OnChange, this);
}

} // namespace orvanta
