#pragma once
// The components as assistive technology (a screen reader on the accessibility bus) sees
// them, through the toolkit's accessibility interfaces:
//   TTrackBar  a slider named by its label (a TLabel whose FocusControl it is) or else by
//              its group box, described by its hint, with value, minimum, maximum and
//              step; assistive technology sets the value along the path of a key;
//   TLabel     static text: its spoken caption as name and text;
//   TImage     a graphic with the name and description its describer gives;
//   TTabSheet  a pane named by its page caption; TPanel a pane; TForm a frame.
// Group boxes, buttons, the page control and the window keep the toolkit's interfaces.
//
// Nothing here costs anything while no assistive technology listens: interfaces are made
// when one asks, and events are sent only while QAccessible::isActive().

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

} // namespace orvanta
