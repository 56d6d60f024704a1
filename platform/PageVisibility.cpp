#include "platform/PageVisibility.h"

#include <QAccessible>
#include <QTabWidget>
#include <QTimer>

#include "platform/AtspiEvents.h"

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
            for (int i = 0; i < pages->count(); ++i) {
                TellVisible(QAccessible::queryAccessibleInterface(pages->widget(i)), 0);
            }
        });
    });
}

} // namespace orvanta
