#include "platform/Announcement.h"

#include <QWidget>

namespace orvanta {

void Announce(QWidget* source, const QString& text) {
    if (source == nullptr) {
        return;
    }
    // The toolkit sends QAccessible::DescriptionChanged (while assistive technology
    // listens) when the description changes; the same text again is announced again.
    QWidget* window = source->window();
    window->setAccessibleDescription(QString());
    window->setAccessibleDescription(text);
}

} // namespace orvanta
