#pragma once
// The components as assistive technology (a screen reader on the accessibility bus) sees
// them, through the toolkit's accessibility interfaces:
//   TTrackBar  a slider named by its label (a TLabel whose FocusControl it is) or else by
//              its group box, described by its hint and the key it answers to (or by an
//              announcement, Announcer.h), with value, minimum, maximum and
//              step; assistive technology sets the value along the path of a key;
//   TLabel     static text (or a heading): its spoken caption as name and text;
//   TImage     a graphic with the name and description its describer gives;
//   TTabSheet  a pane named by its page caption; TPanel a pane when it has a name (its
//              accessible name) or labels (LabelWith), otherwise a filler the screen
//              reader passes over, as it does the page control's stack of pages; TForm a
//              frame.
// Group boxes, buttons, the page control and the window keep the toolkit's interfaces.
//
// Nothing here costs anything while no assistive technology listens: interfaces are made
// when one asks, and events are sent only while QAccessible::isActive().

#include <QList>
#include <QString>
#include <functional>

class QWidget;

namespace orvanta {

// Registers the interfaces with the toolkit; repeated calls do nothing.
void InstallAccessibility();

struct TAccessibleText {
    QString Name;
    QString Description;
};
// Builds an image's name and description at the moment assistive technology reads them.
using TDescribeImage = std::function<TAccessibleText()>;

// Gives an image its describer (kept until the image goes) and, while assistive
// technology listens, tells it that the name and description changed: the graph
// routines call this after every redraw.
void DescribeImage(QWidget* image, TDescribeImage describe);

// `label` (a TLabel) is the heading of the page it stands on: flat review reads it, but
// a screen reader entering the page does not read it as a loose text of the page.
void ShowAsHeading(QWidget* label);

// `labels` (TLabels, in reading order) label `control` (a panel): the panel is named by
// them, and they are read with it rather than as loose texts of the page.
void LabelWith(QWidget* control, const QList<QWidget*>& labels);

// A sentence said after a control's hint in its accessible description (a key it
// answers to); an empty text removes it.
void DescribeKey(QWidget* control, const QString& sentence);

} // namespace orvanta
