/*
 * Keeps one set of hooks, created at first use, and shows a modal error box when no hook takes a
 * handler's error.
 */
#include "ComponentHooks.h"

#include <QApplication>
#include <QMessageBox>

namespace orvanta {

TComponentHooks& ComponentHooks() {
    static TComponentHooks hooks;
    return hooks;
}

void ReportHandlerError(const QString& message) {
    if (ComponentHooks().HandlerFailed) {
        ComponentHooks().HandlerFailed(message);
        return;
    }
    QMessageBox box(QMessageBox::Critical, QApplication::applicationName(), message,
                    QMessageBox::Ok);
    box.exec();
}

} // namespace orvanta
