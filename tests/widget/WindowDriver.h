#pragma once
// Helpers shared by the widget tests: the real window shown offscreen and activated,
// handler runs recorded by wrapping the bound handlers, real mouse input through the
// window system, and names of widgets for failure messages.

#include <QApplication>
#include <QKeyEvent>
#include <QTabBar>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>
#include <utility>

#include "Main.h"

namespace orvanta::test {

// Creates the window as the entry point does (frmOrvanta points at it), shows it and
// waits until it is the active window. Returns nullptr when activation failed.
inline std::unique_ptr<TfrmOrvanta> ShowActiveWindow(int measuredZeroHeight = 0) {
    auto form = std::make_unique<TfrmOrvanta>(measuredZeroHeight);
    frmOrvanta = form.get();
    form->Show();
    form->activateWindow();
    if (!QTest::qWaitForWindowActive(form.get())) {
        frmOrvanta = nullptr;
        return nullptr;
    }
    return form;
}

// Replaces `handler` by one that calls `before`, the original handler, then `after`
// (skipped when the original throws). The original stays in use.
inline void WrapHandler(TNotifyEvent& handler, std::function<void(TObject*)> before,
                        std::function<void(TObject*)> after = {}) {
    handler = [original = handler, before = std::move(before),
               after = std::move(after)](TObject* sender) {
        if (before) {
            before(sender);
        }
        original(sender);
        if (after) {
            after(sender);
        }
    };
}

// Records, for every run of a slider's handler, the slider's Position at that moment.
inline void RecordPositions(TTrackBar* slider, QList<int>& log) {
    WrapHandler(slider->OnChange, [slider, &log](TObject*) { log.append(slider->Position()); });
}

// Counts the runs of a handler.
inline void CountRuns(TNotifyEvent& handler, int& runs) {
    WrapHandler(handler, [&runs](TObject*) { ++runs; });
}

inline QString NameOf(const QWidget* w) {
    if (w == nullptr) {
        return QStringLiteral("(none)");
    }
    if (qobject_cast<const QTabBar*>(w) != nullptr) {
        return QStringLiteral("tab strip");
    }
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className())
                                     : w->objectName();
}

// A key event with an explicit auto-repeat flag, delivered like one from the keyboard.
inline void SendKey(QWidget* to, QEvent::Type type, int key, bool autoRepeat,
                    Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent event(type, key, modifiers, QString(), autoRepeat);
    QApplication::sendEvent(to, &event);
}

// Sends a key click to the widget that has the keyboard focus, or to the window when no
// widget has it (as the window system does).
inline void KeyToFocus(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers = {}) {
    QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : window;
    QTest::keyClick(target, key, modifiers);
}

// Mouse input through the window system, so that the pointer position, the buttons held
// (QApplication::mouseButtons) and enter/leave are those of a real pointer. `pos` is in
// the coordinates of `w`.
inline QPoint InWindow(const QWidget* w, QPoint pos) {
    return w->window()->windowHandle()->mapFromGlobal(w->mapToGlobal(pos));
}
inline void MousePress(const QWidget* w, QPoint pos) {
    QTest::mousePress(w->window()->windowHandle(), Qt::LeftButton, {}, InWindow(w, pos));
}
inline void MouseRelease(const QWidget* w, QPoint pos) {
    QTest::mouseRelease(w->window()->windowHandle(), Qt::LeftButton, {}, InWindow(w, pos));
}
inline void MouseMove(const QWidget* w, QPoint pos) {
    QTest::mouseMove(w->window()->windowHandle(), InWindow(w, pos));
}

} // namespace orvanta::test
