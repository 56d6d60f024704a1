#include "Announcement.h"

#include <QWidget>

#include "Announcer.h"

namespace orvanta {

void AnnounceInWindow(QWidget* source, const QString& text) {
    if (source == nullptr) {
        return;
    }
    // The toolkit sends QAccessible::DescriptionChanged (while assistive technology
    // listens) when the description changes; the same text again is announced again.
    QWidget* window = source->window();
    window->setAccessibleDescription(QString());
    window->setAccessibleDescription(text);
    Announce(window->focusWidget(), text);
}

} // namespace orvanta
