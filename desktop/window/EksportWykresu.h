#pragma once
// Graphs out of the window. The shown page's graph goes to the clipboard (the image's
// bitmap as an image, the formula as plain text with "x²"), into a PNG file chosen in
// the desktop's file dialog, which opens in the user's Pictures folder with a name built
// from the function and the graph size, or onto paper as the printed sheet through the
// system's print dialog. All are actions attached to the window from here: Ctrl+C, Ctrl+S
// and Ctrl+P anywhere in it, and a context menu "Kopiuj wykres" / "Zapisz wykres jako…" /
// "Drukuj wykres…" on either graph image (right click, or the Menu key or Shift+F10 while
// the window has the focus). On the about page there is no graph: the keys do nothing.

#include <QObject>
#include <QPoint>
#include <QString>
#include <optional>
#include <string>

#include "graph/StanWykresu.h"

class QAction;
class QMenu;
class QPrinter;

namespace orvanta {

class TfrmOrvanta;
class TImage;

// The graph on the page shown: its image and the sliders' state; none on the about page.
struct PokazanyWykres {
    TImage* obraz = nullptr;
    StanWykresu stan;
};
std::optional<PokazanyWykres> WykresNaStronie(const TfrmOrvanta& okno);

class EksportWykresu : public QObject {
public:
    // Attaches the actions, the shortcuts and the context menu to `okno`, which owns them.
    explicit EksportWykresu(TfrmOrvanta& okno);

    // The shown graph to the clipboard; nothing on the about page (the window's model
    // decides, as for Ctrl+C, and the window's binding calls KopiujDoSchowka).
    void KopiujWykres();
    // The file dialog, then the PNG (ZapiszDoPliku), as Ctrl+S.
    void ZapiszWykresJako();
    // The print dialog, then the sheet on the printer chosen; a printer that cannot take
    // the job shows the error box with the reason.
    void DrukujWykres();
    // Opens the context menu at a point in global screen coordinates; with none, at the
    // shown graph image's top-left corner (the Menu key and Shift+F10). Nothing on the
    // about page.
    void PokazMenu(std::optional<QPoint> global = std::nullopt);

    QMenu* Menu() const { return menu_; }
    QAction* Kopiuj() const { return kopiuj_; }
    QAction* Zapisz() const { return zapisz_; }
    QAction* Drukuj() const { return drukuj_; }

private:
    TfrmOrvanta& okno_;
    QMenu* menu_ = nullptr;
    QAction* kopiuj_ = nullptr;
    QAction* zapisz_ = nullptr;
    QAction* drukuj_ = nullptr;
};

// Prints the sheet of `stan` on `printer` (already set up, e.g. by the print dialog): the
// paper it has (Letter, otherwise A4) at its resolution. Returns an empty string, or the
// reason the printer could not take it.
QString DrukujArkusz(QPrinter& printer, const StanWykresu& stan);

// The picture of `obraz` as an image and `przepis` as plain text, on the clipboard.
void KopiujDoSchowka(const TImage& obraz, const std::string& przepis);
// The desktop's save dialog offering `nazwa`, then the PNG of `obraz`; a failed write shows
// the error box with the reason.
void ZapiszDoPliku(TfrmOrvanta& okno, const TImage& obraz, const std::string& nazwa);

// The folder the save dialog opens in: the user's Pictures folder (XDG), or the home
// folder while that does not exist.
QString KatalogObrazow();

} // namespace orvanta
