#pragma once
// The window as a blind pupil meets it with a screen reader: after every settled change of
// a coefficient the new formula is spoken (Announcer.h); one key, KlawiszOpisu,
// speaks the whole description of the graph from any slider of a function page; value
// labels read their numbers in words; the about page's panel is named and described by its
// texts, and its emblem has a name.

#include <QKeySequence>

namespace orvanta {

class TfrmOrvanta;

// Its name and sentence are the core's (texts/TekstyCzytnika.h).
inline constexpr auto KlawiszOpisu = Qt::Key_F2;

// Called once, when the window's controls exist.
void PrzygotujOknoDlaCzytnika(TfrmOrvanta& okno);

} // namespace orvanta
