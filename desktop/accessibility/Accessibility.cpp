#include "Accessibility.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QStackedWidget>
#include <QWidget>
#include <algorithm>

#include "Announcer.h"
#include "ComponentHooks.h"
#include "Form.h"
#include "Image.h"
#include "PageControl.h"
#include "PageVisibility.h"
#include "SettledChanges.h"
#include "StdCtrls.h"
#include "TrackBar.h"

namespace orvanta {
namespace {

QHash<const QWidget*, TDescribeImage>& Describers() {
    static QHash<const QWidget*, TDescribeImage> describers;
    return describers;
}

// Panels named by labels, and the panel each such label names.
QHash<const QWidget*, QList<QPointer<QWidget>>>& PanelLabels() {
    static QHash<const QWidget*, QList<QPointer<QWidget>>> labels;
    return labels;
}

QHash<const QWidget*, QPointer<QWidget>>& LabelledPanel() {
    static QHash<const QWidget*, QPointer<QWidget>> panels;
    return panels;
}

QSet<const QWidget*>& Headings() {
    static QSet<const QWidget*> headings;
    return headings;
}

QHash<const QWidget*, QString>& KeySentences() {
    static QHash<const QWidget*, QString> sentences;
    return sentences;
}

QString SpokenText(const TLabel* label) {
    return label->SpokenCaption != nullptr ? label->SpokenCaption(label->Caption())
                                           : label->Caption();
}

// The label that names `control`: a TLabel of the same window whose FocusControl it is.
TLabel* LabelOf(const QWidget* control) {
    for (QWidget* w : control->window()->findChildren<QWidget*>()) {
        auto* label = dynamic_cast<TLabel*>(w);
        if (label != nullptr && label->FocusControl == control) {
            return label;
        }
    }
    return nullptr;
}

class AccessibleTrackBar : public QAccessibleWidget, public QAccessibleValueInterface {
public:
    explicit AccessibleTrackBar(TTrackBar* w) : QAccessibleWidget(w, QAccessible::Slider) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::ValueInterface) {
            return static_cast<QAccessibleValueInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QString text(QAccessible::Text t) const override {
        switch (t) {
        case QAccessible::Name:
            if (!widget()->accessibleName().isEmpty()) {
                return widget()->accessibleName();
            }
            if (const TLabel* label = LabelOf(widget())) {
                return SpokenText(label);
            }
            // No label of its own: the group box around it names it.
            for (QWidget* p = widget()->parentWidget(); p != nullptr; p = p->parentWidget()) {
                if (auto* box = dynamic_cast<TGroupBox*>(p)) {
                    return box->Caption();
                }
            }
            return {};
        case QAccessible::Description: {
            const QString announcement = AnnouncementOf(widget());
            if (!announcement.isEmpty()) {
                return announcement;
            }
            const QString key = KeySentences().value(widget());
            if (key.isEmpty()) {
                return Track()->Hint;
            }
            // The hint is a phrase without a full stop; the key's sentence follows it.
            return Track()->Hint.isEmpty() ? key : Track()->Hint + QStringLiteral(". ") + key;
        }
        case QAccessible::Value:
            NoteValueRead(widget());
            return QString::number(Track()->Position());
        default:
            return QAccessibleWidget::text(t);
        }
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        // Each pair says how the other object relates to this one: its label is its Label.
        auto rels = QAccessibleWidget::relations(match);
        if (match & QAccessible::Label) {
            if (TLabel* label = LabelOf(widget())) {
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label)) {
                    rels.append({iface, QAccessible::Label});
                }
            }
        }
        return rels;
    }

    QVariant currentValue() const override {
        NoteValueRead(widget());
        return Track()->Position();
    }
    void setCurrentValue(const QVariant& value) override { Track()->MoveAsKey(value.toInt()); }
    QVariant maximumValue() const override { return Track()->Max(); }
    QVariant minimumValue() const override { return Track()->Min(); }
    QVariant minimumStepSize() const override { return Track()->LineSize; }

private:
    TTrackBar* Track() const { return static_cast<TTrackBar*>(widget()); }
};

class AccessibleLabel : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleLabel(TLabel* w) : QAccessibleWidget(w, QAccessible::StaticText) {}

    void* interface_cast(QAccessible::InterfaceType t) override {
        if (t == QAccessible::TextInterface) {
            return static_cast<QAccessibleTextInterface*>(this);
        }
        return QAccessibleWidget::interface_cast(t);
    }

    QAccessible::Role role() const override {
        return Headings().contains(widget()) ? QAccessible::Heading : QAccessible::StaticText;
    }

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) {
            return Spoken();
        }
        return QAccessibleWidget::text(t);
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto rels = QAccessibleWidget::relations(match);
        const TLabel* label = static_cast<const TLabel*>(widget());
        if ((match & QAccessible::Labelled) && label->FocusControl != nullptr) {
            if (QAccessibleInterface* iface =
                    QAccessible::queryAccessibleInterface(label->FocusControl.data())) {
                rels.append({iface, QAccessible::Labelled});
            }
        }
        if (match & QAccessible::Labelled) {
            const QPointer<QWidget> panel = LabelledPanel().value(label);
            if (panel != nullptr) {
                if (QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(panel)) {
                    rels.append({iface, QAccessible::Labelled});
                }
            }
        }
        return rels;
    }

    // Read-only text without a caret or selection; offsets are in UTF-16 code units.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString s = Spoken();
        start = std::clamp(start, 0, static_cast<int>(s.size()));
        end = end < 0 ? static_cast<int>(s.size())
                      : std::clamp(end, start, static_cast<int>(s.size()));
        return s.mid(start, end - start);
    }
    int characterCount() const override { return static_cast<int>(Spoken().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return {};
    }

private:
    QString Spoken() const { return SpokenText(static_cast<const TLabel*>(widget())); }
};

class AccessibleImage : public QAccessibleWidget {
public:
    explicit AccessibleImage(TImage* w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    QString text(QAccessible::Text t) const override {
        if (t != QAccessible::Name && t != QAccessible::Description) {
            return QAccessibleWidget::text(t);
        }
        const auto it = Describers().constFind(widget());
        if (it == Describers().constEnd() || !*it) {
            return QAccessibleWidget::text(t);
        }
        const TAccessibleText described = (*it)();
        return t == QAccessible::Name ? described.Name : described.Description;
    }
};

// A pane, named by a fixed text (a page's caption), by its labels or by nothing. A pane
// named by its labels reports no label relation of its own: Orca would read its first
// label and then the name again; the labels report whom they label, so they are not read
// again as loose texts.
class AccessiblePane : public QAccessibleWidget {
public:
    AccessiblePane(QWidget* w, QString name)
        : QAccessibleWidget(w, QAccessible::Pane), name_(std::move(name)) {}

    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            if (name_.isEmpty()) {
                QStringList texts;
                for (const QPointer<QWidget>& label : PanelLabels().value(widget())) {
                    if (auto* l = dynamic_cast<const TLabel*>(label.data())) {
                        texts << SpokenText(l);
                    }
                }
                return texts.join(QLatin1Char(' '));
            }
            return name_;
        }
        return QAccessibleWidget::text(t);
    }

private:
    QString name_;
};

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* w = static_cast<QWidget*>(object);
    if (auto* track = dynamic_cast<TTrackBar*>(w)) {
        return new AccessibleTrackBar(track);
    }
    if (auto* label = dynamic_cast<TLabel*>(w)) {
        return new AccessibleLabel(label);
    }
    if (auto* image = dynamic_cast<TImage*>(w)) {
        return new AccessibleImage(image);
    }
    if (auto* page = dynamic_cast<TTabSheet*>(w)) {
        return new AccessiblePane(page, page->Caption);
    }
    if (dynamic_cast<TPanel*>(w) != nullptr) {
        if (w->accessibleName().isEmpty() && !PanelLabels().contains(w)) {
            return new QAccessibleWidget(w, QAccessible::Client);
        }
        return new AccessiblePane(w, {});
    }
    if (qobject_cast<QStackedWidget*>(w) != nullptr &&
        dynamic_cast<TPageControl*>(w->parentWidget()) != nullptr) {
        // The stack holding the pages says nothing a page's own name does not.
        return new QAccessibleWidget(w, QAccessible::Client);
    }
    if (dynamic_cast<TForm*>(w) != nullptr && w->isWindow()) {
        // A frame named by its caption, where a plain widget would be a nameless filler.
        return new QAccessibleWidget(w, QAccessible::Window);
    }
    return nullptr;
}

} // namespace

void InstallAccessibility() {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(&Factory);
        // What the components tell: actions that settle, captions, page changes.
        TComponentHooks& hooks = ComponentHooks();
        hooks.UserActionBegan = BeginUserAction;
        hooks.UserActionEnded = EndUserAction;
        hooks.CaptionChanged = TellNameChanged;
        hooks.PagesCreated = TellVisibleStatesOnPageChange;
        installed = true;
    }
}

void DescribeImage(QWidget* image, TDescribeImage describe) {
    auto& describers = Describers();
    auto it = describers.find(image);
    if (it == describers.end()) {
        it = describers.insert(image, {});
        QObject::connect(image, &QObject::destroyed, [image] { Describers().remove(image); });
    }
    *it = std::move(describe);
    TellNameChanged(image);
    TellDescriptionChanged(image);
}

void LabelWith(QWidget* control, const QList<QWidget*>& labels) {
    QList<QPointer<QWidget>> kept;
    for (QWidget* label : labels) {
        kept.append(label);
        LabelledPanel().insert(label, control);
        QObject::connect(label, &QObject::destroyed, [label] { LabelledPanel().remove(label); });
    }
    if (!PanelLabels().contains(control)) {
        QObject::connect(control, &QObject::destroyed,
                         [control] { PanelLabels().remove(control); });
    }
    PanelLabels().insert(control, kept);
}

void ShowAsHeading(QWidget* label) {
    if (!Headings().contains(label)) {
        Headings().insert(label);
        QObject::connect(label, &QObject::destroyed, [label] { Headings().remove(label); });
    }
}

void DescribeKey(QWidget* control, const QString& sentence) {
    auto& sentences = KeySentences();
    if (sentence.isEmpty()) {
        sentences.remove(control);
        return;
    }
    if (!sentences.contains(control)) {
        QObject::connect(control, &QObject::destroyed,
                         [control] { KeySentences().remove(control); });
    }
    sentences.insert(control, sentence);
}

} // namespace orvanta
