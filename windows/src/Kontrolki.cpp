/*
 * Builds the window's controls as native child windows from the layout's rows and places them
 * again when the scale changes. ZarejestrujKlasy has to run first, because pages, images and the
 * panel use the classes it registers. Zbuduj then makes each row's control through Utworz, and
 * Przeloz repeats only the placing; both rely on Rozmiesc for font, position and label size.
 * kontrolki_ finds a control by name, while kolejnosc_ keeps the order of creation, on which ids,
 * stacking and placing depend.
 */
#include "Kontrolki.h"

#include <commctrl.h>

#include <algorithm>
#include <stdexcept>

#include "graph/StanWykresu.h"
#include "graph/Suwak.h"
#include "layout/Podpowiedzi.h"

namespace orvanta {
namespace {

constexpr wchar_t KlasaStrony[] = L"OrvantaStrona";
constexpr wchar_t KlasaObrazu[] = L"OrvantaObraz";
constexpr wchar_t KlasaPanelu[] = L"OrvantaPanel";

// Pages, group boxes and the panel pass their children's notifications (trackbar moves,
// button clicks, label colours) to the window, where the handlers are.
LRESULT Przekaz(HWND okno, UINT msg, WPARAM w, LPARAM l) {
    // GA_ROOT climbs straight to the top-level window, however deeply the control is nested. The
    // answer is returned as it comes, since WM_CTLCOLORSTATIC expects a brush and WM_NOTIFY may
    // expect a result.
    return SendMessageW(GetAncestor(okno, GA_ROOT), msg, w, l);
}

// WM_HSCROLL is enough for the trackbars, as they are made with TBS_HORZ.
bool DlaOkna(UINT msg) {
    return msg == WM_HSCROLL || msg == WM_COMMAND || msg == WM_NOTIFY || msg == WM_CTLCOLORSTATIC ||
           msg == WM_CTLCOLORBTN;
}

LRESULT CALLBACK ProceduraStrony(HWND okno, UINT msg, WPARAM w, LPARAM l) {
    if (DlaOkna(msg)) {
        return Przekaz(okno, msg, w, l);
    }
    // The class has no background brush, so the page fills itself here; returning 1 tells Windows
    // that the erasing is done.
    if (msg == WM_ERASEBKGND) {
        RECT r;
        GetClientRect(okno, &r);
        FillRect(reinterpret_cast<HDC>(w), &r, GetSysColorBrush(COLOR_BTNFACE));
        return 1;
    }
    return DefWindowProcW(okno, msg, w, l);
}

LRESULT CALLBACK ProceduraPanelu(HWND okno, UINT msg, WPARAM w, LPARAM l) {
    if (DlaOkna(msg)) {
        return Przekaz(okno, msg, w, l);
    }
    switch (msg) {
    case WM_PAINT: {
        // BeginPaint and EndPaint validate the window; without them WM_PAINT would keep coming
        // back.
        PAINTSTRUCT ps;
        HDC dc = BeginPaint(okno, &ps);
        RECT r;
        GetClientRect(okno, &r);
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        DrawEdge(dc, &r, BDR_RAISEDOUTER, BF_RECT); // the 1-pixel raised outer bevel
        EndPaint(okno, &ps);
        return 0;
    }
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    default:
        return DefWindowProcW(okno, msg, w, l);
    }
}

// An image: its bitmap painted one to one (each graph pixel a square of whole screen
// pixels when the layout is scaled), or its picture unscaled from the top-left corner.
LRESULT CALLBACK ProceduraObrazu(HWND okno, UINT msg, WPARAM w, LPARAM l) {
    // Utworz stores this pointer only after CreateWindowExW has returned, so messages sent during
    // creation find null and take the default path.
    auto* k = reinterpret_cast<TKontrolka*>(GetWindowLongPtrW(okno, GWLP_USERDATA));
    if (msg != WM_PAINT || k == nullptr) {
        // Claiming the background as erased without painting it avoids flicker, because WM_PAINT
        // covers the picture's area itself.
        return msg == WM_ERASEBKGND ? 1 : DefWindowProcW(okno, msg, w, l);
    }
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(okno, &ps);
    RECT r;
    GetClientRect(okno, &r);
    if (k->Bitmapa) {
        const TPixelBuffer& b = *k->Bitmapa;
        BITMAPINFO info{};
        info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
        info.bmiHeader.biWidth = b.Width();
        // A negative height means the top row comes first, the order in which TPixelBuffer holds
        // its rows.
        info.bmiHeader.biHeight = -b.Height();
        info.bmiHeader.biPlanes = 1;
        info.bmiHeader.biBitCount = 32;
        info.bmiHeader.biCompression = BI_RGB;
        // Whole factors only: a 640-pixel bitmap is drawn at 2 in a window 1280 wide and at 1 in
        // one 900 wide. The inner max avoids dividing by zero for an empty bitmap.
        const int n = std::max<int>(1, (r.right - r.left) / std::max(1, b.Width()));
        if (n == 1) {
            SetDIBitsToDevice(dc, 0, 0, b.Width(), b.Height(), 0, 0, 0, b.Height(), b.Data(), &info,
                              DIB_RGB_COLORS);
        } else {
            // COLORONCOLOR does not blend neighbouring pixels, so each one becomes a sharp square
            // of n by n.
            SetStretchBltMode(dc, COLORONCOLOR);
            StretchDIBits(dc, 0, 0, b.Width() * n, b.Height() * n, 0, 0, b.Width(), b.Height(),
                          b.Data(), &info, DIB_RGB_COLORS, SRCCOPY);
        }
    } else if (k->Obrazek != nullptr) {
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        HDC pamiec = CreateCompatibleDC(dc);
        HGDIOBJ stary = SelectObject(pamiec, k->Obrazek);
        BITMAP bm{};
        GetObjectW(k->Obrazek, sizeof bm, &bm);
        // The source is the bitmap's own size and the target the whole client area, so the picture
        // follows the size Rozmiesc gave the window.
        StretchBlt(dc, 0, 0, r.right, r.bottom, pamiec, 0, 0, bm.bmWidth, bm.bmHeight, SRCCOPY);
        // The bitmap is taken out of the memory DC before that is deleted, as it can be selected
        // into only one DC at a time and is needed at the next paint.
        SelectObject(pamiec, stary);
        DeleteDC(pamiec);
    }
    EndPaint(okno, &ps);
    return 0;
}

LRESULT CALLBACK ProceduraRamki(HWND okno, UINT msg, WPARAM w, LPARAM l, UINT_PTR, DWORD_PTR) {
    if (DlaOkna(msg)) {
        return Przekaz(okno, msg, w, l);
    }
    if (msg == WM_PAINT) { // a group box draws its frame and caption, not its inside
        RECT r;
        GetClientRect(okno, &r);
        // GetDC is used instead of BeginPaint because it leaves the update region alone, and the
        // button's own WM_PAINT below still needs it. WS_CLIPCHILDREN on the group box keeps this
        // fill off the controls inside.
        HDC dc = GetDC(okno);
        FillRect(dc, &r, GetSysColorBrush(COLOR_BTNFACE));
        ReleaseDC(okno, dc);
    }
    return DefSubclassProc(okno, msg, w, l);
}

// No background brush is set, so each procedure registered here has to paint or claim its own
// background.
void Zarejestruj(HINSTANCE instance, const wchar_t* nazwa, WNDPROC procedura) {
    WNDCLASSW klasa{};
    klasa.lpfnWndProc = procedura;
    klasa.hInstance = instance;
    klasa.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    klasa.lpszClassName = nazwa;
    RegisterClassW(&klasa);
}

} // namespace

// Needed before Zbuduj, with the same instance that TKontrolki is given, or creating the first
// page, image or panel fails.
void ZarejestrujKlasy(HINSTANCE instance) {
    Zarejestruj(instance, KlasaStrony, ProceduraStrony);
    Zarejestruj(instance, KlasaObrazu, ProceduraObrazu);
    Zarejestruj(instance, KlasaPanelu, ProceduraPanelu);
}

TKontrolki::TKontrolki(HWND okno, HINSTANCE instance, TGdiTextCells& komorki, TSkala skala)
    : okno_(okno), instance_(instance), komorki_(komorki), skala_(skala) {}

// An unknown name throws instead of adding an empty entry, so a misspelt control name shows at its
// first use.
TKontrolka& TKontrolki::operator[](const std::string& nazwa) {
    const auto it = kontrolki_.find(nazwa);
    if (it == kontrolki_.end()) {
        throw std::logic_error("the layout has no control " + nazwa);
    }
    return it->second;
}

// Searches all the controls one by one; null means the window is not one made from the layout, as
// with the hint window.
const TKontrolka* TKontrolki::PoOknie(HWND okno) const {
    for (const auto& [nazwa, k] : kontrolki_) {
        if (k.Okno == okno) {
            return &k;
        }
    }
    return nullptr;
}

// Gives the window to create the control in, which is not always the parent named in the layout.
// The at call throws if that parent has not been created yet.
HWND TKontrolki::Rodzic(const TKontrolka& k) const {
    if (k.Nadrzedna.empty()) {
        return okno_;
    }
    const TKontrolka& rodzic = kontrolki_.at(k.Nadrzedna);
    // The pages lie over the page control's area as the window's own children.
    return rodzic.Wiersz->Kind == TKind::PageControl ? okno_ : rodzic.Okno;
}

// The right and bottom edges are scaled as positions, not as sizes, so neighbours that touch in
// the layout still touch. At 1.25, a control at 10 with width 10 ends at the scaled 20, exactly
// where a neighbour at 20 begins; rounding 12.5 twice might not add up to that.
RECT TKontrolki::Miejsce(const TLayoutRow& w) const {
    return {skala_(w.Left), skala_(w.Top), skala_(w.Left + w.Width), skala_(w.Top + w.Height)};
}

// The layout has to list a parent before its children, since Utworz looks the parent up among the
// controls already made.
void TKontrolki::Zbuduj() {
    for (const TLayoutRow& wiersz : UkladOkna()) {
        Utworz(wiersz);
    }
    // Stacking: a control made later lies above one made earlier.
    for (const std::string& nazwa : kolejnosc_) {
        SetWindowPos(kontrolki_.at(nazwa).Okno, HWND_TOP, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
}

// Going in creation order places parents first, which Rozmiesc needs: children inherit the
// parent's new font, and a page is measured from its tab control. Fonts are set without a redraw,
// so the whole window is repainted once at the end.
void TKontrolki::Przeloz(TSkala skala) {
    skala_ = skala;
    for (const std::string& nazwa : kolejnosc_) {
        Rozmiesc(kontrolki_.at(nazwa));
    }
    RedrawWindow(okno_, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

// The control's font and place by the layout's scale; a label with AutoSize then takes the
// size of its text.
void TKontrolki::Rozmiesc(TKontrolka& k) {
    const TLayoutRow& w = *k.Wiersz;
    const TKontrolka* rodzic = k.Nadrzedna.empty() ? nullptr : &kontrolki_.at(k.Nadrzedna);
    TFontSpec czcionka = w.Font ? *w.Font : rodzic ? rodzic->Czcionka : CzcionkaOkna();
    // A font inherited from a parent is already scaled. At double scale a parent's height of 11
    // becomes 22, and scaling it again would give the child 44.
    if (w.Font || !rodzic) {
        czcionka.Height = skala_(czcionka.Height);
    }
    k.Czcionka = czcionka;
    // The control does not own the font; komorki_ does, so it has to outlive the controls.
    SendMessageW(k.Okno, WM_SETFONT, reinterpret_cast<WPARAM>(komorki_.Font(k.Czcionka)), FALSE);
    RECT m = Miejsce(w);
    if (w.Kind == TKind::TabSheet) {
        // The page over the tab control's display area.
        const HWND zakladki = rodzic->Okno;
        // The rectangle comes in screen coordinates and is turned into those of okno_, the page's
        // real parent, before the tab row is cut off. The row's height depends on the tabs and
        // their font, so the tab control has to be complete and placed by then.
        GetWindowRect(zakladki, &m);
        MapWindowPoints(HWND_DESKTOP, okno_, reinterpret_cast<POINT*>(&m), 2);
        TabCtrl_AdjustRect(zakladki, FALSE, &m);
    }
    if (w.Kind == TKind::Image && w.Picture == nullptr) {
        // A graph: its bitmap shown N times in each direction, centred in its place (which
        // the layout's scale can make larger than the bitmap at N = 1).
        const int szer = SzerokoscWykresu * skala_.Obraz;
        const int wys = WysokoscWykresu * skala_.Obraz;
        // With a place 700 wide starting at 10 and a graph 640 wide, the left edge moves by 30 to
        // 40 and the right one lands at 680.
        m.left += (m.right - m.left - szer) / 2;
        m.top += (m.bottom - m.top - wys) / 2;
        m.right = m.left + szer;
        m.bottom = m.top + wys;
    }
    SetWindowPos(k.Okno, nullptr, m.left, m.top, m.right - m.left, m.bottom - m.top,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // This comes after the layout's full rectangle has been set, because a right-aligned label is
    // fitted against that right edge. Fitting the previous, already shrunk rectangle would let the
    // label drift.
    DopasujRozmiar(k);
}

// Makes one control, then records, places and hints it, in that order. The control keeps a pointer
// to its row, so the layout's rows have to outlive it.
void TKontrolki::Utworz(const TLayoutRow& w) {
    TKontrolka k;
    k.Wiersz = &w;
    k.Nadrzedna = w.Parent != nullptr ? w.Parent : "";
    const TKontrolka* rodzic = k.Nadrzedna.empty() ? nullptr : &kontrolki_.at(k.Nadrzedna);
    const std::wstring napis = Szeroki(w.Caption != nullptr ? w.Caption : "");
    const HWND rodzicOkno = Rodzic(k);
    const RECT miejsce = Miejsce(w); // then placed with its font by Rozmiesc
    const DWORD dziecko = WS_CHILD | WS_VISIBLE | WS_CLIPSIBLINGS;
    const wchar_t* klasa = WC_STATICW;
    DWORD styl = dziecko;
    DWORD rozszerzony = 0;
    switch (w.Kind) {
    case TKind::PageControl:
        klasa = WC_TABCONTROLW;
        styl |= WS_TABSTOP | TCS_FOCUSONBUTTONDOWN;
        break;
    case TKind::TabSheet: {
        klasa = KlasaStrony;
        // Replaces the common style, leaving out WS_VISIBLE, so a page starts hidden unless it is
        // the first one.
        styl = WS_CHILD | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
        // Lets Tab navigation go into the page and reach its controls instead of stopping at the
        // container.
        rozszerzony = WS_EX_CONTROLPARENT;
        // A tab for the page, then the page over the tab control's display area.
        const HWND zakladki = rodzic->Okno;
        TCITEMW tab{};
        tab.mask = TCIF_TEXT;
        // TCITEMW wants a writable buffer, hence the copy; it only has to last until the tab is
        // inserted.
        std::wstring tekst = napis;
        tab.pszText = tekst.data();
        TabCtrl_InsertItem(zakladki, TabCtrl_GetItemCount(zakladki), &tab);
        break;
    }
    case TKind::GroupBox:
        klasa = WC_BUTTONW;
        styl |= BS_GROUPBOX | WS_CLIPCHILDREN;
        rozszerzony = WS_EX_CONTROLPARENT;
        break;
    case TKind::TrackBar:
        klasa = TRACKBAR_CLASSW;
        styl |= WS_TABSTOP | TBS_HORZ | TBS_BOTTOM | TBS_AUTOTICKS;
        break;
    case TKind::Image:
        klasa = KlasaObrazu;
        break;
    case TKind::Button:
        klasa = WC_BUTTONW;
        styl |= WS_TABSTOP | BS_PUSHBUTTON;
        break;
    case TKind::Panel:
        klasa = KlasaPanelu;
        styl |= WS_CLIPCHILDREN;
        rozszerzony = WS_EX_CONTROLPARENT;
        break;
    case TKind::Label:
        // SS_NOPREFIX shows an ampersand in the text as it is, instead of underlining the next
        // letter.
        styl |= SS_NOPREFIX | (w.Alignment == TAlignment::Center         ? SS_CENTER
                               : w.Alignment == TAlignment::RightJustify ? SS_RIGHT
                                                                         : SS_LEFT);
        break;
    }
    // The tab was inserted above, so the count is 1 for the first page, which becomes visible, and
    // 2 for the second, which stays hidden.
    if (w.Kind == TKind::TabSheet && rodzic->Wiersz->TabOrder >= 0 &&
        TabCtrl_GetItemCount(rodzic->Okno) == 1) {
        styl |= WS_VISIBLE; // the first page is the active one
    }
    // The id follows from the number of controls made so far: the first gets 1000, the next 1001.
    // For a child window the menu argument carries this id.
    const auto id = static_cast<UINT_PTR>(1000 + kolejnosc_.size());
    k.Okno = CreateWindowExW(rozszerzony, klasa, napis.c_str(), styl, miejsce.left, miejsce.top,
                             miejsce.right - miejsce.left, miejsce.bottom - miejsce.top, rodzicOkno,
                             reinterpret_cast<HMENU>(id), instance_, nullptr);
    if (k.Okno == nullptr && GetLastError() == ERROR_CANNOT_FIND_WND_CLASS) {
        // A common control's class not yet registered in this activation context: the
        // common controls are initialised again, and the control made once more.
        INITCOMMONCONTROLSEX ic{sizeof ic,
                                ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
        InitCommonControlsEx(&ic);
        k.Okno = CreateWindowExW(rozszerzony, klasa, napis.c_str(), styl, miejsce.left, miejsce.top,
                                 miejsce.right - miejsce.left, miejsce.bottom - miejsce.top,
                                 rodzicOkno, reinterpret_cast<HMENU>(id), instance_, nullptr);
    }
    if (k.Okno == nullptr) {
        throw std::runtime_error("the control " + std::string(w.Name) +
                                 " cannot be created (error " + std::to_string(GetLastError()) +
                                 ")");
    }
    if (w.Kind == TKind::GroupBox) {
        SetWindowSubclass(k.Okno, ProceduraRamki, 1, 0);
    }
    if (w.Kind == TKind::TrackBar) {
        // The range first, then the position: no notification is sent for either.
        SendMessageW(k.Okno, TBM_SETRANGEMIN, FALSE, w.Min.value_or(0));
        SendMessageW(k.Okno, TBM_SETRANGEMAX, FALSE, w.Max.value_or(10));
        SendMessageW(k.Okno, TBM_SETLINESIZE, 0, KrokKlawisza);
        SendMessageW(k.Okno, TBM_SETPAGESIZE, 0, KrokStrony);
        SendMessageW(k.Okno, TBM_SETTICFREQ, 1, 0);
        // A position is clamped to the range in force: with -50 to 50 already set, -20 stays, but
        // against a range starting at 0 it would become 0.
        SendMessageW(k.Okno, TBM_SETPOS, TRUE, w.Position.value_or(0));
    }
    if (w.Kind == TKind::Image && w.Picture != nullptr) {
        // Zero sizes without LR_DEFAULTSIZE load the bitmap in its own size; ProceduraObrazu does
        // the stretching.
        k.Obrazek = static_cast<HBITMAP>(
            LoadImageW(instance_, L"EMBLEMAT", IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION));
    }
    const std::string nazwa = w.Name;
    kolejnosc_.push_back(nazwa);
    auto [it, nowy] = kontrolki_.emplace(nazwa, std::move(k));
    // The window keeps the address of the stored entry, not of the local k that was just moved
    // from. That entry therefore must not move or be erased while the window can still paint.
    SetWindowLongPtrW(it->second.Okno, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&it->second));
    Rozmiesc(it->second);
    DodajPodpowiedz(it->second);
}

// A label with AutoSize (the default) takes the size of its text; a right-aligned one
// keeps its right edge.
void TKontrolki::DopasujRozmiar(TKontrolka& k) {
    const TLayoutRow& w = *k.Wiersz;
    if (w.Kind != TKind::Label || !w.AutoSize.value_or(true)) {
        return;
    }
    wchar_t tekst[256] = {};
    // The text is read back from the window, so the label is fitted to whatever UstawNapis or the
    // layout set last.
    GetWindowTextW(k.Okno, tekst, 256);
    const int szer = komorki_.Width(k.Czcionka, Utf8(tekst));
    const int wys = komorki_.Height(k.Czcionka);
    RECT r;
    GetWindowRect(k.Okno, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(k.Okno), reinterpret_cast<POINT*>(&r), 2);
    // With edges at 100 and 200 and a text 60 wide, a right-aligned label moves to 140 and still
    // ends at 200; the others stay at 100.
    const int lewa = w.Alignment == TAlignment::RightJustify ? r.right - szer : r.left;
    SetWindowPos(k.Okno, nullptr, lewa, r.top, szer, wys, SWP_NOZORDER | SWP_NOACTIVATE);
}

// Hints: the control that decides is the innermost one whose ShowHint is True (a control
// with ParentShowHint takes its parent's; the window's is False), showing the nearest
// non-empty Hint up its parent chain.
void TKontrolki::DodajPodpowiedz(TKontrolka& k) {
    const auto rodzic = [this](const TKontrolka* c) {
        return c->Nadrzedna.empty() ? nullptr : &kontrolki_.at(c->Nadrzedna);
    };
    // A std::function, because the lambda calls itself up the parent chain. An explicit ShowHint
    // decides at once; without one, a ParentShowHint of False ends the search with no hint, and
    // otherwise the parent is asked.
    const std::function<bool(const TKontrolka*)> pokazuje = [&](const TKontrolka* c) {
        if (c == nullptr) {
            return false; // the window's own ShowHint
        }
        if (c->Wiersz->ShowHint.has_value()) {
            return *c->Wiersz->ShowHint;
        }
        return c->Wiersz->ParentShowHint.value_or(true) && pokazuje(rodzic(c));
    };
    std::string podpowiedz;
    // The text is looked for separately from the permission, starting at the control itself: a
    // label without a Hint inside a group box that has one shows the group's. An empty Hint counts
    // as none.
    for (const TKontrolka* c = &k; c != nullptr && podpowiedz.empty(); c = rodzic(c)) {
        podpowiedz = c->Wiersz->Hint != nullptr ? c->Wiersz->Hint : "";
    }
    if (!pokazuje(&k) || podpowiedz.empty()) {
        return;
    }
    k.Podpowiedz = podpowiedz;
    // One hint window serves all controls and is made for the first one that needs it.
    if (podpowiedzi_ == nullptr) {
        podpowiedzi_ =
            CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr,
                            WS_POPUP | TTS_ALWAYSTIP | TTS_NOPREFIX, CW_USEDEFAULT, CW_USEDEFAULT,
                            CW_USEDEFAULT, CW_USEDEFAULT, okno_, nullptr, instance_, nullptr);
        SendMessageW(podpowiedzi_, TTM_SETDELAYTIME, TTDT_INITIAL, PauzaPodpowiedziMs);
        SendMessageW(podpowiedzi_, TTM_SETDELAYTIME, TTDT_RESHOW, KrotkaPauzaPodpowiedziMs);
        SendMessageW(podpowiedzi_, TTM_SETDELAYTIME, TTDT_AUTOPOP, CzasPodpowiedziMs);
    }
    std::wstring tekst = Szeroki(podpowiedz);
    TTTOOLINFOW tool{};
    tool.cbSize = sizeof tool;
    // TTF_IDISHWND says that uId is a window handle, and TTF_SUBCLASS lets the hint window watch
    // that control's mouse messages itself, so nothing has to be relayed.
    tool.uFlags = TTF_IDISHWND | TTF_SUBCLASS;
    tool.hwnd = okno_;
    tool.uId = reinterpret_cast<UINT_PTR>(k.Okno);
    tool.lpszText = tekst.data();
    SendMessageW(podpowiedzi_, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
}

int TKontrolki::Pozycja(const std::string& suwak) {
    return static_cast<int>(SendMessageW((*this)[suwak].Okno, TBM_GETPOS, 0, 0));
}

void TKontrolki::UstawNapis(const std::string& etykieta, const std::string& tekst) {
    // An unknown name throws here. The text has to be set before the label is fitted, because
    // DopasujRozmiar measures what the window holds.
    TKontrolka& k = (*this)[etykieta];
    SetWindowTextW(k.Okno, Szeroki(tekst).c_str());
    DopasujRozmiar(k);
}

// An empty name gives the controls lying directly on the window, as Utworz stores "" for a row
// without a parent. The result is in creation order, and a name with no children gives an empty
// list.
std::vector<std::string> TKontrolki::Dzieci(const std::string& nadrzedna) const {
    std::vector<std::string> dzieci;
    for (const std::string& nazwa : kolejnosc_) {
        if (kontrolki_.at(nazwa).Nadrzedna == nadrzedna) {
            dzieci.push_back(nazwa);
        }
    }
    return dzieci;
}

// Flattens the layout's nested tab orders into one list. With a button at 0, a group box at 1
// holding two trackbars, and a button at 2, the result is button, both trackbars, button.
std::vector<std::string> TKontrolki::PrzystankiTab(const std::string& nadrzedna) const {
    std::vector<std::string> dzieci;
    for (const std::string& nazwa : Dzieci(nadrzedna)) {
        // A negative TabOrder leaves a control out, and for a group box or page everything inside
        // it too.
        if (kontrolki_.at(nazwa).Wiersz->TabOrder >= 0) {
            dzieci.push_back(nazwa);
        }
    }
    // The sort is stable, so controls with equal TabOrder keep their creation order.
    std::stable_sort(dzieci.begin(), dzieci.end(), [this](const auto& a, const auto& b) {
        return kontrolki_.at(a).Wiersz->TabOrder < kontrolki_.at(b).Wiersz->TabOrder;
    });
    std::vector<std::string> przystanki;
    for (const std::string& nazwa : dzieci) {
        switch (kontrolki_.at(nazwa).Wiersz->Kind) {
        case TKind::TrackBar:
        case TKind::Button:
        // A page control is a single stop and its pages are not entered from here; the stops of a
        // page come from calling this method with that page's name.
        case TKind::PageControl:
            przystanki.push_back(nazwa);
            break;
        case TKind::GroupBox:
        case TKind::TabSheet:
            for (const std::string& wewnatrz : PrzystankiTab(nazwa)) {
                przystanki.push_back(wewnatrz);
            }
            break;
        default: // labels, images and the panel are not tab stops
            break;
        }
    }
    return przystanki;
}

} // namespace orvanta
