#pragma once
// A short message for assistive technology about the window as a whole, spoken without a
// dialog and without moving the focus (e.g. "no sound device").

#include <QString>

class QWidget;

namespace orvanta {

// Tells assistive technology `text` about `source`'s window: the window's accessible
// description becomes the text (for clients that read it back), and the control that has
// the focus announces it (Announcer.h), which the screen reader speaks at once.
void AnnounceInWindow(QWidget* source, const QString& text);

} // namespace orvanta
