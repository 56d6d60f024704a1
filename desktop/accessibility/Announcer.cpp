#include "Announcer.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

#include "AtspiEvents.h"

namespace orvanta {
namespace {

QHash<const QWidget*, QString>& Announcements() {
    static QHash<const QWidget*, QString> announcements;
    return announcements;
}

// Per control: the announcement waiting for its moment, and the return of the control's
// own description once the focus has left it.
class AnnouncementWatch : public QObject {
public:
    explicit AnnouncementWatch(QWidget* control) : QObject(control), control_(control) {
        pending_.setSingleShot(true);
        connect(&pending_, &QTimer::timeout, this, [this] { Send(); });
        control->installEventFilter(this);
    }

    void Schedule(const QString& text, int delayMs, const QString& afterHold) {
        text_ = held_ && !afterHold.isEmpty() ? afterHold + QStringLiteral(", ") + text : text;
        delayMs_ = delayMs;
        if (delayMs > 0 && burst_.isValid()) {
            delayMs_ += static_cast<int>(std::min<qint64>(burstMs_, 10000));
        }
        pending_.start(delayMs_);
    }

    void ValueRead() {
        if (pending_.isActive() && delayMs_ > 0) {
            pending_.start(delayMs_);
        }
    }

    bool eventFilter(QObject*, QEvent* event) override {
        switch (event->type()) {
        case QEvent::KeyPress:
            // Presses less than BurstGapMs apart are one burst (a held key repeats).
            held_ = static_cast<QKeyEvent*>(event)->isAutoRepeat();
            if (!burst_.isValid() || sincePress_.elapsed() > BurstGapMs) {
                burst_.start();
            } else {
                held_ = true;
            }
            sincePress_.start();
            burstMs_ = burst_.elapsed();
            pending_.stop();
            break;
        case QEvent::MouseButtonPress:
            pending_.stop();
            break;
        case QEvent::FocusOut:
            pending_.stop();
            // After the toolkit has told the new focus: the screen reader then sees a change
            // of an object that is no longer its focus, and stays silent.
            QTimer::singleShot(0, this, [this] { GiveBack(); });
            break;
        default:
            break;
        }
        return false;
    }

private:
    void Send() {
        if (!control_->hasFocus()) {
            return;
        }
        Announcements().insert(control_, text_);
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(control_);
        if (!SendDescriptionChanged(iface, text_)) {
            // No bus of our own: the toolkit's event, for clients that read the text back.
            QAccessibleEvent changed(control_, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }

    void GiveBack() {
        if (!control_->hasFocus() && Announcements().remove(control_) > 0) {
            QAccessibleEvent changed(control_, QAccessible::DescriptionChanged);
            QAccessible::updateAccessibility(&changed);
        }
    }

    QWidget* control_;
    static constexpr qint64 BurstGapMs = 400;

    QTimer pending_;
    QString text_;
    int delayMs_ = 0;
    QElapsedTimer burst_;      // since the first press of the last burst
    QElapsedTimer sincePress_; // since the last press
    qint64 burstMs_ = 0;       // the last burst's length
    bool held_ = false;        // the last burst was a held key
};

QHash<const QWidget*, AnnouncementWatch*>& Watches() {
    static QHash<const QWidget*, AnnouncementWatch*> watches;
    return watches;
}

} // namespace

void PrepareAnnouncements(QWidget* control) {
    AnnouncementWatch*& watch = Watches()[control];
    if (watch == nullptr) {
        watch = new AnnouncementWatch(control);
        QObject::connect(control, &QObject::destroyed, [control] {
            Announcements().remove(control);
            Watches().remove(control);
        });
    }
}

void Announce(QWidget* control, const QString& text, int delayMs, const QString& afterHold) {
    if (control == nullptr || !control->hasFocus() || text.isEmpty() || !QAccessible::isActive()) {
        return;
    }
    PrepareAnnouncements(control);
    Watches().value(control)->Schedule(text, delayMs, afterHold);
}

void NoteValueRead(const QWidget* control) {
    if (AnnouncementWatch* watch = Watches().value(control)) {
        watch->ValueRead();
    }
}

QString AnnouncementOf(const QWidget* control) {
    return Announcements().value(control);
}

} // namespace orvanta
