#pragma once
// Accessibility events of the texts that follow a slider (its value label, the formula,
// the graph's name and description) while the user moves the slider: during one action
// (a key pressed or held, a drag, a press on the track) they are held back and go out
// once, when the action settles. A screen reader needs only the slider's own value
// change at each step; more events per step than it can take make it drop the last value
// of a held key.
//
// Outside an action, a change is told at once. Nothing is sent while no assistive
// technology listens.

class QObject;

namespace orvanta {

// Begins a user's action; nested calls count.
void BeginUserAction();
// Ends it: the outermost end sends each change held back once, in the order first told.
void EndUserAction();

void TellNameChanged(QObject* object);
void TellDescriptionChanged(QObject* object);

} // namespace orvanta
