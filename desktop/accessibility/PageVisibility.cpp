#include "PageVisibility.h"

#include <QAccessible>
#include <QTabWidget>
#include <QTimer>

#include "AtspiEvents.h"

namespace orvanta {
namespace {

void TellVisible(QAccessibleInterface* iface, int depth) {
    if (iface == nullptr || !iface->isValid() || depth > 64) {
        return;
    }
    if (!SendVisibleChanged(iface, !iface->state().invisible)) {
        return;
    }
    for (int i = 0; i < iface->childCount(); ++i) {
        TellVisible(iface->child(i), depth + 1);
    }
}

} // namespace

void TellVisibleStatesOnPageChange(QTabWidget* pages) {
    QObject::connect(pages, &QTabWidget::currentChanged, pages, [pages] {
        // Once the pages have been shown and hidden.
        QTimer::singleShot(0, pages, [pages] {
            if (!QAccessible::isActive()) {
                return;
            }
            // The page now shown: its objects were last read hidden. (The page left is
            // told "not showing" by the toolkit, which flat review heeds.)
            TellVisible(QAccessible::queryAccessibleInterface(pages->currentWidget()), 0);
        });
    });
}

} // namespace orvanta
