#pragma once
// What the components tell the layers above them, which fill these in at start-up: the
// screen reader's layer (desktop/accessibility) hears when a user's action on a slider
// begins and ends, when a label's caption changes and when a page control is made; the
// system layer (desktop/system) hears when a window is shown and takes the errors that
// escape a handler. A hook left empty does nothing, and an error then goes to a plain
// error box, so the components work alone (in a test, a tool).

#include <QString>
#include <functional>

class QObject;
class QTabWidget;
class QWindow;

namespace orvanta {

struct TComponentHooks {
    std::function<void()> UserActionBegan;
    std::function<void()> UserActionEnded;
    std::function<void(QObject* label)> CaptionChanged;
    std::function<void(QTabWidget* pages)> PagesCreated;
    std::function<void(QWindow* window)> FormShown;
    std::function<void(const QString& message)> HandlerFailed;
};

TComponentHooks& ComponentHooks();

// Runs `hook` with `args` when it is set.
template <class Hook, class... Args> void Tell(const Hook& hook, Args&&... args) {
    if (hook) {
        hook(std::forward<Args>(args)...);
    }
}

// An error that escaped a handler: the error box of the layer above, or a plain one.
void ReportHandlerError(const QString& message);

} // namespace orvanta
