/*
 * Queues name and description changes while a user's action is open, and passes them to the
 * toolkit when the outermost action ends. Tell() chooses by the depth: at 0 it sends, above 0 it
 * adds to the list that EndUserAction() empties. Depth and list are shared without a lock, so
 * calls belong on one thread.
 */
#include "SettledChanges.h"

#include <QAccessible>
#include <QList>
#include <QObject>
#include <QPointer>
#include <utility>

namespace orvanta {
namespace {

struct HeldChange {
    // Becomes null if the object is destroyed while its change waits; Send() then skips it.
    QPointer<QObject> object;
    QAccessible::Event kind;
};

int& Depth() {
    static int depth = 0;
    return depth;
}

QList<HeldChange>& Held() {
    static QList<HeldChange> held;
    return held;
}

void Send(QObject* object, QAccessible::Event kind) {
    if (object != nullptr && QAccessible::isActive()) {
        QAccessibleEvent changed(object, kind);
        QAccessible::updateAccessibility(&changed);
    }
}

void Tell(QObject* object, QAccessible::Event kind) {
    if (Depth() == 0) {
        Send(object, kind);
        return;
    }
    for (const HeldChange& change : Held()) {
        if (change.object == object && change.kind == kind) {
            return;
        }
    }
    Held().append({object, kind});
}

} // namespace

void BeginUserAction() {
    ++Depth();
}

void EndUserAction() {
    if (Depth() == 0 || --Depth() > 0) {
        return;
    }
    // Emptied before sending, so changes told during a send cannot alter the list being walked.
    const QList<HeldChange> held = std::exchange(Held(), {});
    for (const HeldChange& change : held) {
        Send(change.object, change.kind);
    }
}

void TellNameChanged(QObject* object) {
    Tell(object, QAccessible::NameChanged);
}

void TellDescriptionChanged(QObject* object) {
    Tell(object, QAccessible::DescriptionChanged);
}

} // namespace orvanta
