#pragma once
// Words for the screen reader at a moment the program chooses. The toolkit has no
// announcement call; what Orca presents for the control that has the focus is a change of
// its accessible description, and it speaks the new description it receives with the
// event. So an announcement becomes the description of the focused control, for as long
// as the control keeps the focus, and a description-change event carrying the text tells
// the screen reader (AtspiEvents.h: the toolkit's own event carries no text).
// When the focus leaves, the control's own description comes back, with an event the
// screen reader does not speak: the control is no longer its focus then.
//
// Orca speaks an announcement at once, cutting short what it is saying. An announcement
// that follows a value change therefore waits until the screen reader has read the value
// and had AfterValueMs to say it: every read of the control's value (NoteValueRead) while
// the announcement waits starts its wait again, and the wait grows by the length of the
// burst of key presses just ended (a held key): a screen reader falls behind a held key
// by about as long as it was held, and a key press it handles late cuts short whatever it
// is saying. A key or a mouse press on the
// control meanwhile, or the focus leaving it, drops the announcement.
//
// Controls whose accessible interface asks AnnouncementOf() for their description take
// part (the sliders). Nothing is sent while no assistive technology listens.

#include <QString>

#include "form/WidokOkna.h"

class QWidget;

namespace orvanta {

// The window's pause after a value (the core's, form/WidokOkna.h).
inline constexpr int AfterValueMs = PauzaPoWartosciMs;

// Watches `control`'s key presses from now on (for the wait after a held key).
void PrepareAnnouncements(QWidget* control);

// Speaks `text` through `control` if it has the focus, after `delayMs` (0: at once; more:
// after the value, as above). After a held key, `afterHold` (the final value) is said
// first: the screen reader, still working through the repeats, may have cut it short.
void Announce(QWidget* control, const QString& text, int delayMs = 0,
              const QString& afterHold = {});

// Assistive technology has just read `control`'s value.
void NoteValueRead(const QWidget* control);

// The announcement `control` carries now, or an empty string.
QString AnnouncementOf(const QWidget* control);

} // namespace orvanta
