/*
 * Takes the shown page's graph out of the window to the clipboard, a PNG file or a printer.
 * Copying and saving only hand their key to the window's model; the free functions KopiujDoSchowka
 * and ZapiszDoPliku do the work with the picture and text passed to them. Printing runs here from
 * the dialog to the finished sheet. WykresNaStronie settles which graph counts as shown, and
 * printing and the context menu stop when it returns none. Failures travel as a reason text, empty
 * for success, and end in the error box.
 */
#include "EksportWykresu.h"

#include <QAction>
#include <QClipboard>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTranslator>

#if ORVANTA_HAVE_CUPS
#include <cups/cups.h>
#endif

#include "Application.h"
#include "Main.h"
#include "ObrazWykresu.h"
#include "WydrukArkusza.h"
#include "texts/TekstyZapisu.h"

namespace orvanta {
namespace {

// The toolkit's own texts (the file dialog and its overwrite question) in the desktop's
// language while the dialog is open; removed afterwards, so that nothing else the window
// shows changes.
class TlumaczenieDialogu {
public:
    TlumaczenieDialogu() {
        // Looks for a qtbase catalogue that fits the locale, from the more specific name to the
        // shorter one. When none loads, nothing is installed and the dialog keeps the toolkit's
        // built-in texts.
        if (translator_.load(QLocale(), QStringLiteral("qtbase"), QStringLiteral("_"),
                             QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            installed_ = QCoreApplication::installTranslator(&translator_);
        }
    }
    ~TlumaczenieDialogu() {
        if (installed_) {
            QCoreApplication::removeTranslator(&translator_);
        }
    }
    // The application holds the address of translator_ while it is installed, so the object must
    // stay where it was made.
    TlumaczenieDialogu(const TlumaczenieDialogu&) = delete;
    TlumaczenieDialogu& operator=(const TlumaczenieDialogu&) = delete;

private:
    QTranslator translator_;
    bool installed_ = false;
};

// The file the user chose in the desktop's save dialog, or an empty string. The dialog
// asks itself before an existing file is overwritten.
QString WybierzPlik(QWidget* okno, const QString& nazwa) {
    // Declared before the dialog, so it is destroyed after it: the translated texts cover the
    // dialog's construction and its whole life.
    const TlumaczenieDialogu tlumaczenie;
    QFileDialog dialog(okno, QString::fromUtf8(NapisZapisuWykresu) + QStringLiteral(" jako"));
    dialog.setObjectName(QStringLiteral("dlgZapiszWykres"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setNameFilter(QStringLiteral("Obraz PNG (*.png)"));
    // Added when the typed name has no extension: "parabola" becomes "parabola.png".
    dialog.setDefaultSuffix(QStringLiteral("png"));
    dialog.setDirectory(KatalogObrazow());
    dialog.selectFile(nazwa);
    // The emptiness test also protects constFirst below, which needs a list with at least one
    // entry.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().constFirst();
}

} // namespace

// Compares the active page by pointer; a page that is neither of the two function pages yields
// nullopt. Slider positions are read at the call, so the result is a snapshot that later slider
// movements do not alter. The size slider serves both pages, and a line has no c: sliders at a =
// 2, b = -1 and size 3 give {Liniowa, 2, -1, 0, 3}.
std::optional<PokazanyWykres> WykresNaStronie(const TfrmOrvanta& okno) {
    const TTabSheet* strona = okno.pctOrvanta->ActivePage();
    if (strona == okno.tshFunkcjaLiniowa) {
        return PokazanyWykres{okno.imgWykresFunkcjiLiniowej,
                              {RodzajFunkcji::Liniowa, okno.tbrRegulacjaWspLinA->Position(),
                               okno.tbrRegulacjaWspLinB->Position(), 0,
                               okno.tbrRegulacjaSkaliWykresu->Position()}};
    }
    if (strona == okno.tshFunkcjaKwadratowa) {
        return PokazanyWykres{okno.imgWykresFunkcjiKwadratowej,
                              {RodzajFunkcji::Kwadratowa, okno.tbrRegulacjaWspKwA->Position(),
                               okno.tbrRegulacjaWspKwB->Position(),
                               okno.tbrRegulacjaWspKwC->Position(),
                               okno.tbrRegulacjaSkaliWykresu->Position()}};
    }
    return std::nullopt;
}

QString KatalogObrazow() {
    const QString pictures = QStandardPaths::writableLocation(QStandardPaths::PicturesLocation);
    // The empty path is tested first because QDir takes it for the working directory, which would
    // pass exists() and return an empty string.
    return !pictures.isEmpty() && QDir(pictures).exists() ? pictures : QDir::homePath();
}

// The window owns this object and the menu, and this object owns the actions. Both graph images
// must already be bound when it runs, since their context menu signals are connected here.
EksportWykresu::EksportWykresu(TfrmOrvanta& okno) : QObject(&okno), okno_(okno) {
    kopiuj_ = new QAction(QStringLiteral("Kopiuj wykres"), this);
    kopiuj_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    connect(kopiuj_, &QAction::triggered, this, [this] { KopiujWykres(); });

    zapisz_ = new QAction(QString::fromUtf8(NapisZapisuWykresu) + QStringLiteral(" jako…"), this);
    zapisz_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    connect(zapisz_, &QAction::triggered, this, [this] { ZapiszWykresJako(); });

    drukuj_ = new QAction(QStringLiteral("Drukuj wykres…"), this);
    drukuj_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
    connect(drukuj_, &QAction::triggered, this, [this] { DrukujWykres(); });

    // Carries the two menu keys only and is not an entry of the menu itself. It passes no point,
    // so PokazMenu falls back to the image's corner.
    auto* menuZKlawiatury = new QAction(this);
    menuZKlawiatury->setShortcuts(
        {QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    connect(menuZKlawiatury, &QAction::triggered, this, [this] { PokazMenu(); });

    // Window shortcuts: they work whichever control has the focus.
    for (QAction* action : {kopiuj_, zapisz_, drukuj_, menuZKlawiatury}) {
        action->setShortcutContext(Qt::WindowShortcut);
        // A shortcut works only for an action that has been added to a widget; menuZKlawiatury
        // would otherwise belong to none.
        okno_.addAction(action);
    }

    menu_ = new QMenu(&okno_);
    menu_->setObjectName(QStringLiteral("mnuWykres"));
    menu_->addAction(kopiuj_);
    menu_->addAction(zapisz_);
    menu_->addAction(drukuj_);

    for (TImage* obraz : {okno_.imgWykresFunkcjiLiniowej, okno_.imgWykresFunkcjiKwadratowej}) {
        // With this policy the image emits a signal instead of handling the menu itself. The
        // signal's point is relative to the image, while PokazMenu wants screen coordinates: a
        // click at (10, 20) in an image whose corner is at (300, 200) opens the menu at (310,
        // 220).
        obraz->setContextMenuPolicy(Qt::CustomContextMenu);
        connect(obraz, &QWidget::customContextMenuRequested, this,
                [this, obraz](QPoint pos) { PokazMenu(obraz->mapToGlobal(pos)); });
    }
}

// Does not look at the page itself, unlike DrukujWykres and PokazMenu, and gets no result back.
void EksportWykresu::KopiujWykres() {
    okno_.Model().KlawiszWcisniety(Klawisz::CtrlC);
}

void EksportWykresu::ZapiszWykresJako() {
    okno_.Model().KlawiszWcisniety(Klawisz::CtrlS);
}

void KopiujDoSchowka(const TImage& obraz, const std::string& przepis) {
    // One object carries both forms, because a second setMimeData call would replace the first.
    // The clipboard takes ownership, so nothing is deleted here.
    auto* dane = new QMimeData;
    dane->setImageData(obraz.Picture());
    dane->setText(QString::fromStdString(przepis));
    QGuiApplication::clipboard()->setMimeData(dane);
}

void ZapiszDoPliku(TfrmOrvanta& okno, const TImage& obraz, const std::string& nazwa) {
    // The picture as it is now: the dialog is modal, so it cannot change meanwhile.
    const QImage obrazek = obraz.Picture();
    const QString sciezka = WybierzPlik(&okno, QString::fromStdString(nazwa));
    // A cancelled dialog is not an error and ends silently.
    if (sciezka.isEmpty()) {
        return;
    }
    const QString powod = ZapiszObrazPng(obrazek, sciezka);
    if (!powod.isEmpty()) {
        // The two-argument arg() fills both places in one pass, so a path that itself contains
        // "%2" is not filled in by mistake.
        TApplication::HandleException(
            QStringLiteral("Nie udało się zapisać wykresu do pliku „%1”:\n%2")
                .arg(QDir::toNativeSeparators(sciezka), powod));
    }
}

QString DrukujArkusz(QPrinter& printer, const StanWykresu& stan) {
    // The sheet is portrait whatever the dialog was set to, and the painter's origin is
    // the paper's corner: the sheet's positions are from there.
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setFullPage(true);
    // Any size other than Letter is laid out as A4. The size and the resolution are read here,
    // after the dialog, so that they are the ones the user chose.
    const Papier papier =
        printer.pageLayout().pageSize().id() == QPageSize::Letter ? Papier::Letter : Papier::A4;
    const ArkuszWydruku arkusz = SkladArkusza(stan, papier, printer.resolution());
    // Printing to a file (the dialog's PDF printer) or to a printer of the system.
    const QString plik = QDir::toNativeSeparators(printer.outputFileName());
    // From here on an empty plik means a real printer, which decides whether a failure names the
    // printer or the file.
    QPainter painter;
    if (!painter.begin(&printer)) {
        return plik.isEmpty()
                   ? QStringLiteral("nie można otworzyć drukarki „%1”").arg(printer.printerName())
                   : QStringLiteral("nie można zapisać pliku „%1”").arg(plik);
    }
    // The picture is made from stan, not taken from the window, so the sheet depends on its
    // arguments alone.
    RysujArkusz(painter, arkusz, ObrazWykresu(stan));
    // end() comes first: it completes the output, and some failures appear only then, so the
    // printer's state is worth reading only afterwards.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        return plik.isEmpty()
                   ? QStringLiteral("drukarka „%1” zgłosiła błąd").arg(printer.printerName())
                   : QStringLiteral("nie można zapisać pliku „%1” w całości").arg(plik);
    }
#if ORVANTA_HAVE_CUPS
    // A system printer's job went to CUPS as the painter ended, in this thread: CUPS
    // keeps its answer for the thread (e.g. a queue that does not accept jobs).
    if (plik.isEmpty() && printer.outputFormat() == QPrinter::NativeFormat &&
        cupsLastError() > IPP_STATUS_OK_EVENTS_COMPLETE) {
        // Codes up to IPP_STATUS_OK_EVENTS_COMPLETE are forms of success; only a greater one
        // counts as a refusal.
        return QStringLiteral("drukarka „%1” nie przyjęła wydruku: %2")
            .arg(printer.printerName(), QString::fromUtf8(cupsLastErrorString()));
    }
#endif
    return {};
}

void EksportWykresu::DrukujWykres() {
    // Taken before the dialog opens: the sheet shows the graph as it was when printing was asked
    // for.
    const std::optional<PokazanyWykres> wykres = WykresNaStronie(okno_);
    if (!wykres) {
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(NazwaStrony(wykres->stan.rodzaj)));
    printer.setPageOrientation(QPageLayout::Portrait);
    {
        // The inner block ends the dialog and removes its translations before printing starts, so
        // the error box below appears without them. The printer lives outside the block because it
        // carries the dialog's choices to DrukujArkusz.
        const TlumaczenieDialogu tlumaczenie;
        QPrintDialog dialog(&printer, &okno_);
        dialog.setObjectName(QStringLiteral("dlgDrukujWykres"));
        if (dialog.exec() != QDialog::Accepted) {
            return;
        }
    }
    const QString powod = DrukujArkusz(printer, wykres->stan);
    if (!powod.isEmpty()) {
        TApplication::HandleException(
            QStringLiteral("Nie udało się wydrukować wykresu:\n%1").arg(powod));
    }
}

void EksportWykresu::PokazMenu(std::optional<QPoint> global) {
    const std::optional<PokazanyWykres> wykres = WykresNaStronie(okno_);
    if (!wykres) {
        return;
    }
    // popup() returns at once; the chosen entry then runs through its action's own triggered
    // connection.
    menu_->popup(global.value_or(wykres->obraz->mapToGlobal(QPoint(0, 0))));
}

} // namespace orvanta
