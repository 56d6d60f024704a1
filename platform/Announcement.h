#pragma once
// A short message for assistive technology, spoken without a dialog and without moving
// the focus (e.g. "no sound device"). The one place such messages go through, so that the
// way they reach the screen reader can change in one place.

#include <QString>

class QWidget;

namespace orvanta {

// Tells assistive technology `text` about `source`'s window: the window's accessible
// description becomes the text, with the description-changed event the toolkit sends.
void Announce(QWidget* source, const QString& text);

} // namespace orvanta
