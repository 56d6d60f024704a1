#include "Okno.h"

#include <commctrl.h>
#include <commdlg.h>
#include <mmsystem.h>
#include <oleacc.h>
#include <oleauto.h>
#include <shlobj.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "Dostepnosc.h"
#include "Eksport.h"
#include "GdiTextCells.h"
#include "Kontrolki.h"
#include "Png.h"
#include "frame/Skala.h"
#include "graph/RysunekWykresu.h"
#include "graph/SladWykresu.h"
#include "layout/SkalaCalkowita.h"
#include "texts/OpisWykresuMowiony.h"
#include "texts/PrzepisFunkcji.h"
#include "texts/TekstyCzytnika.h"

namespace orvanta {
namespace {

constexpr wchar_t KlasaOkna[] = L"TfrmOrvanta";
// The application's own window: never seen itself, it holds the taskbar button and the
// window switcher's entry ("Orvanta" with the program's icon) and owns the main window,
// whose caption bar keeps the whole caption.
constexpr wchar_t KlasaAplikacji[] = L"OrvantaApplication";

// What the window did, for whoever listens (a debugger, DebugView, Wine's debug channel):
// one line per handler run and per announcement.
// A long line goes in pieces of 60 bytes, each after the first marked "orvanta+ " (a
// debugger may cut long lines short: Wine's channel keeps some 300 characters of each).
void Zapisz(const std::string& wiersz) {
    constexpr std::size_t Kawalek = 60;
    OutputDebugStringA(("orvanta: " + wiersz.substr(0, Kawalek) + "\n").c_str());
    for (std::size_t i = Kawalek; i < wiersz.size(); i += Kawalek) {
        OutputDebugStringA(("orvanta+ " + wiersz.substr(i, Kawalek) + "\n").c_str());
    }
}

// UI Automation notifications (Windows 10 1709 and later), looked up at run time so that
// the program also starts where they do not exist.
class TPowiadomienia {
public:
    // Has the screen reader speak `tekst` (UTF-8) for the control `okno`.
    void Oglos(HWND okno, const std::string& tekst) {
        Zaladuj();
        Wyslij(okno, tekst);
    }

private:
    // Loaded at the first announcement, not at start-up (the library pulls in COM).
    void Zaladuj() {
        if (zaladowane_) {
            return;
        }
        zaladowane_ = true;
        if (HMODULE uia = LoadLibraryW(L"uiautomationcore.dll")) {
            host_ = reinterpret_cast<Host>(
                reinterpret_cast<void*>(GetProcAddress(uia, "UiaHostProviderFromHwnd")));
            raise_ = reinterpret_cast<Raise>(
                reinterpret_cast<void*>(GetProcAddress(uia, "UiaRaiseNotificationEvent")));
        }
    }
    void Wyslij(HWND okno, const std::string& tekst) {
        HRESULT wynik = E_NOTIMPL;
        if (host_ != nullptr && raise_ != nullptr) {
            IUnknown* dostawca = nullptr;
            wynik = host_(okno, &dostawca);
            if (SUCCEEDED(wynik) && dostawca != nullptr) {
                BSTR napis = SysAllocString(Szeroki(tekst).c_str());
                BSTR id = SysAllocString(L"Orvanta");
                // NotificationKind_Other (4), NotificationProcessing_MostRecent (4)
                wynik = raise_(dostawca, 4, 4, napis, id);
                SysFreeString(napis);
                SysFreeString(id);
                dostawca->Release();
            }
        }
        char hr[16];
        wsprintfA(hr, "%08lx", static_cast<unsigned long>(wynik));
        Zapisz(std::string("announce ") + hr + " " + tekst);
    }

    using Host = HRESULT(WINAPI*)(HWND, IUnknown**);
    using Raise = HRESULT(WINAPI*)(IUnknown*, int, int, BSTR, BSTR);
    Host host_ = nullptr;
    Raise raise_ = nullptr;
    bool zaladowane_ = false;
};

TSkala SkalaUkladu(TGdiTextCells& komorki, int dpi);

class TfrmOrvanta {
public:
    TfrmOrvanta(HINSTANCE instance, HWND aplikacja, TSkala skala);
    HWND Okno() const { return okno_; }
    // The application minimised (its taskbar button pressed, or the window's minimise box):
    // the window hidden, its focus kept; restored: shown again as it was.
    void Zminimalizowana();
    void Przywrocona();
    // The focus back on the control that had it when the window was last deactivated.
    void PrzywrocFokus() {
        SetFocus(fokus_ != nullptr && IsWindowVisible(fokus_) ? fokus_ : k_["pctOrvanta"].Okno);
    }
    // Shows the window; the focus goes to the first tab stop, the tab strip.
    void Pokaz(int show) {
        ShowWindow(okno_, show);
        UpdateWindow(okno_);
        SetFocus(k_["pctOrvanta"].Okno);
        ZapiszUklad();
    }
    bool Klawisz(const MSG& msg);
    LRESULT Procedura(UINT msg, WPARAM w, LPARAM l);

private:
    // The handlers and routines of the window.
    void FormCreate();
    void btnKoniecPracyClick();
    void tbrChange(const std::string& suwak, int kod);
    void pctOrvantaChange();
    void RysujWykresFunkcjiLiniowej();
    void RysujWykresFunkcjiKwadratowej();
    void PokazPrzepisFunkcjiLiniowej();
    void PokazPrzepisFunkcjiKwadratowej();

    void Rysuj(const char* obraz, const StanWykresu& stan);
    void PrzygotujDostepnosc();
    void UstawRozmiar(const RECT* proponowany);
    void UmiescWykladnik();
    void ZmienGestosc(int dpi, const RECT* proponowany);
    void ZapiszUklad();
    StanWykresu Stan(RodzajFunkcji rodzaj);
    int StronaAktywna() const { return TabCtrl_GetCurSel(k_["pctOrvanta"].Okno); }
    bool NaStronieAutora() const;
    void ZmienStrone(int strona);
    void PrzejdzTab(bool wstecz);
    void Kopiuj();
    void ZapiszJako();
    void Odtworz();
    void Opisz();

    HINSTANCE instance_;
    HWND aplikacja_;
    HWND okno_ = nullptr;
    HWND fokus_ = nullptr; // the focus when the application was minimised
    bool zminimalizowana_ = false;
    TGdiTextCells komorki_;
    mutable TKontrolki k_;
    std::vector<std::string> strony_;
    TPowiadomienia powiadomienia_;
    std::vector<std::uint8_t> dzwiek_; // the WAV being played (PlaySound reads it)
};

TfrmOrvanta* oknoGlowne = nullptr;

LRESULT CALLBACK ProceduraOkna(HWND okno, UINT msg, WPARAM w, LPARAM l) {
    if (oknoGlowne != nullptr && oknoGlowne->Okno() == okno) {
        return oknoGlowne->Procedura(msg, w, l);
    }
    return DefWindowProcW(okno, msg, w, l);
}

// The application window: the taskbar button and the switcher's entry are its own. It is
// shown but has no size, so nothing of it appears on the screen; activated, it hands the
// activation to the main window; minimised, it hides the main window; restored, it shows
// it again; closed (from the taskbar), it closes the main window.
LRESULT CALLBACK ProceduraAplikacji(HWND aplikacja, UINT msg, WPARAM w, LPARAM l) {
    switch (msg) {
    case WM_SIZE:
        if (oknoGlowne != nullptr && w == SIZE_MINIMIZED) {
            oknoGlowne->Zminimalizowana();
        } else if (oknoGlowne != nullptr && w == SIZE_RESTORED) {
            oknoGlowne->Przywrocona();
        }
        return 0;
    case WM_ACTIVATE:
        if (oknoGlowne != nullptr && LOWORD(w) != WA_INACTIVE && !IsIconic(aplikacja) &&
            IsWindowVisible(oknoGlowne->Okno())) {
            SetActiveWindow(oknoGlowne->Okno());
            return 0;
        }
        break;
    case WM_CLOSE:
        if (oknoGlowne != nullptr) {
            PostMessageW(oknoGlowne->Okno(), WM_CLOSE, 0, 0);
        }
        return 0;
    default:
        break;
    }
    return DefWindowProcW(aplikacja, msg, w, l);
}

TfrmOrvanta::TfrmOrvanta(HINSTANCE instance, HWND aplikacja, TSkala skala)
    : instance_(instance), aplikacja_(aplikacja),
      // owned by the application window: no taskbar button of its own
      okno_(CreateWindowExW(
          WS_EX_CONTROLPARENT, KlasaOkna, Szeroki(NapisOkna).c_str(),
          WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX | WS_CLIPCHILDREN, CW_USEDEFAULT,
          CW_USEDEFAULT, 100, 100, aplikacja, nullptr, instance, nullptr)),
      k_(okno_, instance, komorki_, skala) {
    if (okno_ == nullptr) {
        Zapisz("the window cannot be created (error " + std::to_string(GetLastError()) + ")");
    }
    UstawRozmiar(nullptr);
    HICON ikona = LoadIconW(instance, L"MAINICON");
    SendMessageW(okno_, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(ikona));
    SendMessageW(okno_, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ikona));

    k_.Zbuduj();
    UmiescWykladnik();
    for (const std::string& nazwa : k_.Kolejnosc()) {
        if (k_[nazwa].Wiersz->Kind == TKind::TabSheet) {
            strony_.push_back(nazwa);
        }
        if (k_[nazwa].Wiersz->Kind == TKind::Image && k_[nazwa].Wiersz->Picture == nullptr) {
            TKontrolka& obraz = k_[nazwa];
            obraz.Bitmapa =
                std::make_unique<TPixelBuffer>(SzerokoscWykresu, WysokoscWykresu, 0xFFFFFFFFu);
            obraz.Canvas = std::make_unique<TCanvas>(obraz.Bitmapa->Surface(), komorki_);
        }
        if (k_[nazwa].Wiersz->Kind == TKind::Panel) {
            // The panel's name is what the screen reader says when it takes the focus.
            std::string napis;
            for (const std::string& linia : k_.Dzieci(nazwa)) {
                const char* tekst = k_[linia].Wiersz->Caption;
                napis += (napis.empty() ? "" : ", ") + std::string(tekst ? tekst : "");
            }
            SetWindowTextW(k_[nazwa].Okno, Szeroki(napis).c_str());
        }
    }
    PrzygotujDostepnosc();
    FormCreate();
}

// The client size by the layout's scale. The first time the window is centred on the
// primary screen; after a change of density it takes the place the system proposes, or
// keeps its own top-left corner.
void TfrmOrvanta::UstawRozmiar(const RECT* proponowany) {
    const TSkala& skala = k_.Skala();
    TFontSpec czcionka = CzcionkaOkna();
    czcionka.Height = skala(czcionka.Height);
    SendMessageW(okno_, WM_SETFONT, reinterpret_cast<WPARAM>(komorki_.Font(czcionka)), 0);
    RECT r{0, 0, skala(SzerokoscOkna), skala(WysokoscOkna)};
    AdjustWindowRectEx(&r, WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, FALSE,
                       WS_EX_CONTROLPARENT);
    const int szer = r.right - r.left;
    const int wys = r.bottom - r.top;
    int lewa = std::max(0, (GetSystemMetrics(SM_CXSCREEN) - szer) / 2);
    int gora = std::max(0, (GetSystemMetrics(SM_CYSCREEN) - wys) / 2);
    if (proponowany != nullptr) {
        lewa = proponowany->left;
        gora = proponowany->top;
    } else if (IsWindowVisible(okno_)) {
        // Its own top-left corner, moved in as far as needed to keep it on its monitor.
        RECT teraz;
        GetWindowRect(okno_, &teraz);
        MONITORINFO monitor{};
        monitor.cbSize = sizeof monitor;
        GetMonitorInfoW(MonitorFromWindow(okno_, MONITOR_DEFAULTTONEAREST), &monitor);
        const RECT& praca = monitor.rcWork;
        lewa = std::max<int>(praca.left, std::min<int>(teraz.left, praca.right - szer));
        gora = std::max<int>(praca.top, std::min<int>(teraz.top, praca.bottom - wys));
    }
    SetWindowPos(okno_, nullptr, lewa, gora, szer, wys, SWP_NOZORDER | SWP_NOACTIVATE);
}

// The exponent of "y = ax² + bx + c" stands just after the formula's "ax", measured in
// the formula's font (whose widths differ from face to face); it keeps its top.
void TfrmOrvanta::UmiescWykladnik() {
    const TKontrolka& wzor = k_["lblWzorFunkcjiKwadratowej"];
    const TKontrolka& wykladnik = k_["lblKwadrat"];
    const std::string tekst = wzor.Wiersz->Caption != nullptr ? wzor.Wiersz->Caption : "";
    const std::size_t x = tekst.find('x');
    if (x == std::string::npos) {
        return;
    }
    RECT w;
    RECT e;
    GetWindowRect(wzor.Okno, &w);
    GetWindowRect(wykladnik.Okno, &e);
    MapWindowPoints(HWND_DESKTOP, GetParent(wzor.Okno), reinterpret_cast<POINT*>(&w), 2);
    MapWindowPoints(HWND_DESKTOP, GetParent(wykladnik.Okno), reinterpret_cast<POINT*>(&e), 2);
    // (A bold face the system makes from a regular one draws its ink one overhang beyond
    // the advance.)
    const int lewa = w.left + komorki_.Width(wzor.Czcionka, tekst.substr(0, x + 1)) +
                     komorki_.Overhang(wzor.Czcionka);
    SetWindowPos(wykladnik.Okno, nullptr, lewa, e.top, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// WM_DPICHANGED: the window laid out again by the rule it was made with, at the new density.
void TfrmOrvanta::ZmienGestosc(int dpi, const RECT* proponowany) {
    k_.Przeloz(SkalaUkladu(komorki_, dpi));
    UmiescWykladnik();
    UstawRozmiar(proponowany);
    // painted at the new scale before anything else happens
    RedrawWindow(okno_, nullptr, nullptr,
                 RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    ZapiszUklad();
}

// Where every control lies (client pixels of the window), with the size of its text in
// its font, and where the graph images lie on the screen: for whoever checks the layout.
void TfrmOrvanta::ZapiszUklad() {
    const TSkala& skala = k_.Skala();
    RECT klient;
    GetClientRect(okno_, &klient);
    Zapisz("layout dpi " + std::to_string(skala.Dpi) + " scale " + std::to_string(skala.Obraz) +
           " client " + std::to_string(klient.right) + " " + std::to_string(klient.bottom));
    for (const std::string& nazwa : k_.Kolejnosc()) {
        const TKontrolka& k = k_[nazwa];
        RECT r;
        GetWindowRect(k.Okno, &r);
        MapWindowPoints(HWND_DESKTOP, okno_, reinterpret_cast<POINT*>(&r), 2);
        wchar_t tekst[256] = {};
        GetWindowTextW(k.Okno, tekst, 256);
        const std::string napis = k.Wiersz->Kind == TKind::Panel ? "" : Utf8(tekst);
        const int tw = napis.empty() ? 0 : komorki_.Width(k.Czcionka, napis);
        const int th = napis.empty() ? 0 : komorki_.Height(k.Czcionka);
        Zapisz("control " + nazwa + " " + (k.Nadrzedna.empty() ? "-" : k.Nadrzedna) +
               (IsWindowVisible(k.Okno) ? " shown " : " hidden ") + std::to_string(r.left) + " " +
               std::to_string(r.top) + " " + std::to_string(r.right - r.left) + " " +
               std::to_string(r.bottom - r.top) + " text " + std::to_string(tw) + " " +
               std::to_string(th));
    }
    for (const char* obraz : {"imgWykresFunkcjiLiniowej", "imgWykresFunkcjiKwadratowej"}) {
        POINT p{0, 0};
        ClientToScreen(k_[obraz].Okno, &p);
        Zapisz(std::string("image ") + obraz + " " + std::to_string(p.x) + " " +
               std::to_string(p.y));
    }
    Zapisz("laid out");
}

bool TfrmOrvanta::NaStronieAutora() const {
    return StronaAktywna() == static_cast<int>(strony_.size()) - 1;
}

StanWykresu TfrmOrvanta::Stan(RodzajFunkcji rodzaj) {
    StanWykresu stan;
    stan.rodzaj = rodzaj;
    stan.rozmiar = k_.Pozycja("tbrRegulacjaSkaliWykresu");
    if (rodzaj == RodzajFunkcji::Liniowa) {
        stan.a = k_.Pozycja("tbrRegulacjaWspLinA");
        stan.b = k_.Pozycja("tbrRegulacjaWspLinB");
    } else {
        stan.a = k_.Pozycja("tbrRegulacjaWspKwA");
        stan.b = k_.Pozycja("tbrRegulacjaWspKwB");
        stan.c = k_.Pozycja("tbrRegulacjaWspKwC");
    }
    return stan;
}

void TfrmOrvanta::Rysuj(const char* obraz, const StanWykresu& stan) {
    TKontrolka& k = k_[obraz];
    RysujWykres(*k.Canvas, stan, k.Bitmapa->Width(), k.Bitmapa->Height());
    InvalidateRect(k.Okno, nullptr, FALSE);
}

void TfrmOrvanta::RysujWykresFunkcjiLiniowej() {
    Rysuj("imgWykresFunkcjiLiniowej", Stan(RodzajFunkcji::Liniowa));
}

void TfrmOrvanta::RysujWykresFunkcjiKwadratowej() {
    Rysuj("imgWykresFunkcjiKwadratowej", Stan(RodzajFunkcji::Kwadratowa));
}

void TfrmOrvanta::PokazPrzepisFunkcjiLiniowej() {
    k_.UstawNapis("lblPrzepisFunkcjiLiniowej",
                  PrzepisFunkcjiLiniowej(k_.Pozycja("tbrRegulacjaWspLinA"),
                                         k_.Pozycja("tbrRegulacjaWspLinB")));
    RysujWykresFunkcjiLiniowej();
}

void TfrmOrvanta::PokazPrzepisFunkcjiKwadratowej() {
    k_.UstawNapis("lblPrzepisFunkcjiKwadratowej",
                  PrzepisFunkcjiKwadratowej(k_.Pozycja("tbrRegulacjaWspKwA"),
                                            k_.Pozycja("tbrRegulacjaWspKwB"),
                                            k_.Pozycja("tbrRegulacjaWspKwC")));
    RysujWykresFunkcjiKwadratowej();
}

// What a screen reader reads from the controls (Active Accessibility): each slider named
// by its label (or its group box) with its value and range in words, each page by its tab,
// the formulas and the graphs in words, as the Linux desktop speaks them.
void TfrmOrvanta::PrzygotujDostepnosc() {
    const auto napis = [](HWND okno) {
        wchar_t tekst[256] = {};
        GetWindowTextW(okno, tekst, 256);
        return Utf8(tekst);
    };
    for (const std::string& nazwa : k_.Kolejnosc()) {
        const TLayoutRow& w = *k_[nazwa].Wiersz;
        const HWND okno = k_[nazwa].Okno;
        switch (w.Kind) {
        case TKind::TrackBar: {
            std::string etykieta;
            for (const std::string& inna : k_.Kolejnosc()) {
                const char* cel = k_[inna].Wiersz->FocusControl;
                if (cel != nullptr && nazwa == cel) {
                    etykieta = k_[inna].Wiersz->Caption;
                }
            }
            if (etykieta.empty() && !k_[nazwa].Nadrzedna.empty()) {
                const char* ramka = k_[k_[nazwa].Nadrzedna].Wiersz->Caption;
                etykieta = ramka != nullptr ? ramka : "";
            }
            const std::string opis = (w.Hint != nullptr ? std::string(w.Hint) + ". " : "") +
                                     ZdaniaKlawiszySuwaka() + " Zakres od " +
                                     MowaLiczby(w.Min.value_or(0)) + " do " +
                                     MowaLiczby(w.Max.value_or(10)) + ".";
            UdostepnijTeksty(okno, [this, nazwa, etykieta, opis] {
                return TTekstyDostepnosci{ROLE_SYSTEM_SLIDER, etykieta,
                                          MowaLiczby(k_.Pozycja(nazwa)), opis};
            });
            break;
        }
        case TKind::TabSheet:
            UdostepnijTeksty(okno, [w] {
                return TTekstyDostepnosci{ROLE_SYSTEM_PROPERTYPAGE, w.Caption, {}, {}};
            });
            break;
        case TKind::Image:
            if (w.Picture != nullptr) {
                UdostepnijTeksty(okno, [] {
                    return TTekstyDostepnosci{ROLE_SYSTEM_GRAPHIC, OpisGodla, {}, {}};
                });
            } else {
                const bool liniowa = nazwa == "imgWykresFunkcjiLiniowej";
                UdostepnijTeksty(okno, [this, liniowa] {
                    const StanWykresu s =
                        Stan(liniowa ? RodzajFunkcji::Liniowa : RodzajFunkcji::Kwadratowa);
                    const int zakres = ZakresOsi[static_cast<std::size_t>(s.rozmiar)];
                    return TTekstyDostepnosci{
                        ROLE_SYSTEM_GRAPHIC,
                        NazwaWykresuMowiona(PrzepisWykresu(s)),
                        {},
                        liniowa ? OpisFunkcjiLiniowejMowiony(s.a, s.b, zakres)
                                : OpisFunkcjiKwadratowejMowiony(s.a, s.b, s.c, zakres)};
                });
            }
            break;
        case TKind::Label:
            // the general formulas (whose exponent is a label of its own) and the formulas
            // of the graphs shown, in words
            if (nazwa == "lblWzorFunkcjiLiniowej" || nazwa == "lblWzorFunkcjiKwadratowej") {
                const std::string wzor = nazwa == "lblWzorFunkcjiLiniowej" ? WzorFunkcjiLiniowej
                                                                           : WzorFunkcjiKwadratowej;
                UdostepnijTeksty(okno, [wzor] {
                    return TTekstyDostepnosci{ROLE_SYSTEM_STATICTEXT, PrzepisMowiony(wzor), {}, {}};
                });
            } else if (nazwa.rfind("lblPrzepis", 0) == 0) {
                UdostepnijTeksty(okno, [okno, napis] {
                    return TTekstyDostepnosci{
                        ROLE_SYSTEM_STATICTEXT, PrzepisMowiony(napis(okno)), {}, {}};
                });
            }
            break;
        default:
            break;
        }
    }
}

void TfrmOrvanta::Zminimalizowana() {
    if (zminimalizowana_) {
        return;
    }
    zminimalizowana_ = true;
    const HWND fokus = GetFocus();
    if (fokus != nullptr && IsChild(okno_, fokus)) {
        fokus_ = fokus;
    }
    ShowWindow(okno_, SW_HIDE);
    Zapisz("minimised");
}

void TfrmOrvanta::Przywrocona() {
    if (!zminimalizowana_) {
        return;
    }
    zminimalizowana_ = false;
    ShowWindow(okno_, SW_SHOW);
    SetForegroundWindow(okno_);
    SetActiveWindow(okno_);
    PrzywrocFokus();
    Zapisz("restored");
}

void TfrmOrvanta::FormCreate() {
    RysujWykresFunkcjiLiniowej();
    RysujWykresFunkcjiKwadratowej();
}

void TfrmOrvanta::btnKoniecPracyClick() {
    PostMessageW(okno_, WM_CLOSE, 0, 0);
}

// Every movement notification of a slider (also one that leaves its position, and the one
// at key-up or release), never an assignment: the slider's handler.
void TfrmOrvanta::tbrChange(const std::string& suwak, int kod) {
    const int pozycja = k_.Pozycja(suwak);
    Zapisz("OnChange " + suwak + " " + std::to_string(pozycja));
    if (suwak == "tbrRegulacjaSkaliWykresu") {
        RysujWykresFunkcjiLiniowej();
        RysujWykresFunkcjiKwadratowej();
        return;
    }
    // tbrRegulacjaWspLinA → lblWartoscWspLinA: the value label beside the slider.
    const std::string wspolczynnik = suwak.substr(std::string("tbrRegulacja").size());
    k_.UstawNapis("lblWartosc" + wspolczynnik, TekstLiczby(pozycja));
    const bool liniowa = wspolczynnik.rfind("WspLin", 0) == 0;
    if (liniowa) {
        PokazPrzepisFunkcjiLiniowej();
    } else {
        PokazPrzepisFunkcjiKwadratowej();
    }
    if (kod == TB_ENDTRACK) { // the movement has settled: the new formula, once
        const StanWykresu stan = Stan(liniowa ? RodzajFunkcji::Liniowa : RodzajFunkcji::Kwadratowa);
        powiadomienia_.Oglos(k_[suwak].Okno, PrzepisMowiony(PrzepisWykresu(stan)));
    }
}

void TfrmOrvanta::pctOrvantaChange() {
    ShowWindow(k_["gbxSkalaWykresu"].Okno, NaStronieAutora() ? SW_HIDE : SW_SHOW);
    Zapisz("pctOrvantaChange " + strony_[static_cast<std::size_t>(StronaAktywna())] +
           (IsWindowVisible(k_["gbxSkalaWykresu"].Okno) ? " gbxSkalaWykresu shown"
                                                        : " gbxSkalaWykresu hidden"));
}

// The user selects page `strona`: it becomes the active page and is shown, the previous
// one hidden; then pctOrvantaChange runs.
void TfrmOrvanta::ZmienStrone(int strona) {
    const HWND fokus = GetFocus();
    const int poprzednia = StronaAktywna();
    if (poprzednia == strona) {
        return;
    }
    const HWND stara = k_[strony_[static_cast<std::size_t>(poprzednia)]].Okno;
    const bool fokusNaStronie = fokus != nullptr && IsChild(stara, fokus);
    TabCtrl_SetCurSel(k_["pctOrvanta"].Okno, strona);
    const std::string& nowa = strony_[static_cast<std::size_t>(strona)];
    ShowWindow(k_[nowa].Okno, SW_SHOW);
    ShowWindow(stara, SW_HIDE);
    pctOrvantaChange();
    if (fokusNaStronie) {
        const std::vector<std::string> przystanki = k_.PrzystankiTab(nowa);
        if (!przystanki.empty()) {
            SetFocus(k_[przystanki.front()].Okno);
        } else {
            for (const std::string& dziecko : k_.Dzieci(nowa)) {
                if (k_[dziecko].Wiersz->Kind == TKind::Panel) {
                    SetFocus(k_[dziecko].Okno);
                }
            }
        }
    } else if (fokus != nullptr && !IsWindowVisible(fokus)) {
        SetFocus(okno_); // the hidden slider loses the focus, and no control has it
    }
}

// Tab and Shift+Tab: the tab strip, the shown page's stops, then the window's own.
void TfrmOrvanta::PrzejdzTab(bool wstecz) {
    std::vector<HWND> przystanki;
    for (const std::string& nazwa : k_.PrzystankiTab("")) {
        przystanki.push_back(k_[nazwa].Okno);
        if (k_[nazwa].Wiersz->Kind == TKind::PageControl) {
            for (const std::string& s : k_.PrzystankiTab(strony_[StronaAktywna()])) {
                przystanki.push_back(k_[s].Okno);
            }
        }
    }
    std::erase_if(przystanki, [](HWND h) { return !IsWindowVisible(h); });
    if (przystanki.empty()) {
        return;
    }
    const HWND fokus = GetFocus();
    const auto n = static_cast<int>(przystanki.size());
    int i = -1;
    for (int j = 0; j < n; ++j) {
        if (przystanki[static_cast<std::size_t>(j)] == fokus) {
            i = j;
        }
    }
    const int nastepny = i < 0 ? (wstecz ? n - 1 : 0) : (i + (wstecz ? n - 1 : 1)) % n;
    SetFocus(przystanki[static_cast<std::size_t>(nastepny)]);
}

void TfrmOrvanta::Kopiuj() {
    if (NaStronieAutora()) {
        return; // nothing to copy there
    }
    const bool liniowa = StronaAktywna() == 0;
    const TKontrolka& k = k_[liniowa ? "imgWykresFunkcjiLiniowej" : "imgWykresFunkcjiKwadratowej"];
    const StanWykresu stan = Stan(liniowa ? RodzajFunkcji::Liniowa : RodzajFunkcji::Kwadratowa);
    KopiujDoSchowka(okno_, k.Bitmapa->View(), PrzepisWykresu(stan));
    Zapisz("copy " + PrzepisWykresu(stan));
}

void TfrmOrvanta::ZapiszJako() {
    if (NaStronieAutora()) {
        return;
    }
    const bool liniowa = StronaAktywna() == 0;
    const StanWykresu stan = Stan(liniowa ? RodzajFunkcji::Liniowa : RodzajFunkcji::Kwadratowa);
    wchar_t plik[MAX_PATH] = {};
    const std::wstring nazwa = Szeroki(NazwaPlikuWykresu(stan));
    lstrcpynW(plik, nazwa.c_str(), MAX_PATH);
    PWSTR obrazy = nullptr;
    SHGetKnownFolderPath(FOLDERID_Pictures, 0, nullptr, &obrazy);
    OPENFILENAMEW ofn{};
    ofn.lStructSize = sizeof ofn;
    ofn.hwndOwner = okno_;
    ofn.lpstrFilter = L"PNG (*.png)\0*.png\0";
    ofn.lpstrFile = plik;
    ofn.nMaxFile = MAX_PATH;
    ofn.lpstrInitialDir = obrazy;
    ofn.lpstrDefExt = L"png";
    ofn.Flags = OFN_OVERWRITEPROMPT | OFN_PATHMUSTEXIST | OFN_NOCHANGEDIR;
    const bool wybrany = GetSaveFileNameW(&ofn) != 0;
    CoTaskMemFree(obrazy);
    if (!wybrany) {
        return;
    }
    const TKontrolka& k = k_[liniowa ? "imgWykresFunkcjiLiniowej" : "imgWykresFunkcjiKwadratowej"];
    const std::vector<std::uint8_t> png = PlikPng(k.Bitmapa->View());
    const std::string powod =
        png.empty() ? std::string("PNG encoder failed") : ZapiszCalosc(plik, png);
    if (!powod.empty()) {
        MessageBoxW(okno_, Szeroki(powod).c_str(), L"Orvanta", MB_OK | MB_ICONERROR);
    }
}

// The key D: the graph of the page shown played as sound through the system's own audio.
void TfrmOrvanta::Odtworz() {
    if (NaStronieAutora()) {
        return;
    }
    const bool liniowa = StronaAktywna() == 0;
    PlaySoundW(nullptr, nullptr, 0); // stops what plays before its bytes are replaced
    dzwiek_ = PlikWavWykresu(Stan(liniowa ? RodzajFunkcji::Liniowa : RodzajFunkcji::Kwadratowa));
    const bool gra = PlaySoundW(reinterpret_cast<LPCWSTR>(dzwiek_.data()), nullptr,
                                SND_MEMORY | SND_ASYNC | SND_NODEFAULT) != 0;
    Zapisz(std::string("sound ") + (gra ? "playing" : "no sound device"));
}

// F2 on a slider of a function page: the whole description of the graph.
void TfrmOrvanta::Opisz() {
    const TKontrolka* k = k_.PoOknie(GetFocus());
    if (k == nullptr || k->Wiersz->Kind != TKind::TrackBar || NaStronieAutora()) {
        return;
    }
    const bool liniowa = StronaAktywna() == 0;
    const StanWykresu s = Stan(liniowa ? RodzajFunkcji::Liniowa : RodzajFunkcji::Kwadratowa);
    const int zakres = ZakresOsi[static_cast<std::size_t>(s.rozmiar)];
    powiadomienia_.Oglos(k->Okno, liniowa ? OpisFunkcjiLiniowejMowiony(s.a, s.b, zakres)
                                          : OpisFunkcjiKwadratowejMowiony(s.a, s.b, s.c, zakres));
}

bool TfrmOrvanta::Klawisz(const MSG& msg) {
    if (msg.message != WM_KEYDOWN) {
        return false;
    }
    const bool ctrl = GetKeyState(VK_CONTROL) < 0;
    const bool shift = GetKeyState(VK_SHIFT) < 0;
    const bool alt = GetKeyState(VK_MENU) < 0;
    const int n = static_cast<int>(strony_.size());
    switch (msg.wParam) {
    case VK_TAB:
        if (ctrl) {
            ZmienStrone((StronaAktywna() + (shift ? n - 1 : 1)) % n);
        } else {
            PrzejdzTab(shift);
        }
        return true;
    case 'C':
        if (ctrl && !alt) {
            Kopiuj();
            return true;
        }
        return false;
    case 'S':
        if (ctrl && !alt) {
            ZapiszJako();
            return true;
        }
        return false;
    case 'D':
        if (!ctrl && !alt) {
            Odtworz();
            return true;
        }
        return false;
    case VK_F2:
        Opisz();
        return true;
    case VK_RETURN: {
        // Enter on the focused push button clicks it, as Space does.
        const TKontrolka* k = k_.PoOknie(GetFocus());
        if (k != nullptr && k->Wiersz->Kind == TKind::Button && !alt) {
            SendMessageW(k->Okno, BM_CLICK, 0, 0);
            return true;
        }
        return false;
    }
    default:
        return false;
    }
}

LRESULT TfrmOrvanta::Procedura(UINT msg, WPARAM w, LPARAM l) {
    if (msg == KomunikatCzytaniaDostepnosci()) {
        for (const std::string& nazwa : k_.Kolejnosc()) {
            if (IsWindowVisible(k_[nazwa].Okno)) {
                std::string tekst = CzytajDostepnosc(k_[nazwa].Okno);
                std::replace(tekst.begin(), tekst.end(), '\n', ' '); // one line each
                Zapisz("accessible " + nazwa + " | " + tekst);
            }
        }
        Zapisz("accessible read");
        return 0;
    }
    switch (msg) {
    case WM_HSCROLL:
        if (const TKontrolka* k = k_.PoOknie(reinterpret_cast<HWND>(l))) {
            tbrChange(k->Wiersz->Name, LOWORD(w));
        }
        return 0;
    case WM_COMMAND:
        if (HIWORD(w) == BN_CLICKED && l != 0) {
            const TKontrolka* k = k_.PoOknie(reinterpret_cast<HWND>(l));
            if (k != nullptr && k->Wiersz->Kind == TKind::Button) {
                btnKoniecPracyClick();
            }
        }
        return 0;
    case WM_NOTIFY: {
        const auto* n = reinterpret_cast<const NMHDR*>(l);
        if (n->hwndFrom == k_["pctOrvanta"].Okno && n->code == TCN_SELCHANGING) {
            for (const std::string& s : strony_) {
                ShowWindow(k_[s].Okno, SW_HIDE);
            }
        } else if (n->hwndFrom == k_["pctOrvanta"].Okno && n->code == TCN_SELCHANGE) {
            ShowWindow(k_[strony_[static_cast<std::size_t>(StronaAktywna())]].Okno, SW_SHOW);
            pctOrvantaChange();
        }
        return 0;
    }
    case WM_CTLCOLORSTATIC:
    case WM_CTLCOLORBTN: {
        const auto dc = reinterpret_cast<HDC>(w);
        if (const TKontrolka* k = k_.PoOknie(reinterpret_cast<HWND>(l))) {
            const TColor kolor = k->Czcionka.Color;
            const std::uint32_t piksel = kolor == clWindowText ? komorki_.WindowTextPixel() : kolor;
            SetTextColor(dc, RGB((piksel >> 16) & 0xFF, (piksel >> 8) & 0xFF, piksel & 0xFF));
            if (k->Wiersz->Transparent) {
                SetBkMode(dc, TRANSPARENT);
                return reinterpret_cast<LRESULT>(GetStockObject(NULL_BRUSH));
            }
        }
        SetBkColor(dc, GetSysColor(COLOR_BTNFACE));
        return reinterpret_cast<LRESULT>(k_.Tlo());
    }
    case WM_DPICHANGED: {
        // The place the system proposes is read only when the system itself sends the
        // message (from this thread): a pointer sent from elsewhere is not ours to read.
        const bool odSystemu = (InSendMessageEx(nullptr) & ISMEX_SEND) == 0;
        ZmienGestosc(LOWORD(w), odSystemu && l != 0 ? reinterpret_cast<const RECT*>(l) : nullptr);
        return 0;
    }
    case WM_ACTIVATE:
        // As a dialog does: the focused control is kept when the window is deactivated
        // and given the focus back when it is activated again.
        if (LOWORD(w) == WA_INACTIVE) {
            const HWND fokus = GetFocus();
            if (fokus != nullptr && IsChild(okno_, fokus)) {
                fokus_ = fokus;
            }
        } else if (HIWORD(w) == 0 && IsWindowVisible(okno_) &&
                   (GetFocus() == nullptr || !IsChild(okno_, GetFocus()))) {
            PrzywrocFokus();
        }
        return 0;
    case WM_SYSCOMMAND:
        // The minimise box, or Minimise in the system menu: the whole application.
        if ((w & 0xFFF0) == SC_MINIMIZE) {
            ShowWindow(aplikacja_, SW_MINIMIZE);
            return 0;
        }
        return DefWindowProcW(okno_, msg, w, l);
    case WM_CLOSE:
        DestroyWindow(okno_);
        return 0;
    case WM_DESTROY:
        PlaySoundW(nullptr, nullptr, 0);
        PostQuitMessage(0);
        return 0;
    default:
        return DefWindowProcW(okno_, msg, w, l);
    }
}

// The layout's scale at `dpi`: the whole-number scale N of the display (as on the Linux
// desktop); at N = 1 the window font scaled by the density, then every position, size and
// font by the measured height of "0" over 13; from N = 2 on everything N times.
TSkala SkalaUkladu(TGdiTextCells& komorki, int dpi) {
    TSkala skala;
    skala.Dpi = dpi > 0 ? dpi : 96;
    skala.Obraz = SkalaCalkowitaDpi(skala.Dpi);
    TFontSpec czcionka = CzcionkaOkna();
    czcionka.Height = MulDiv(czcionka.Height, skala.Dpi, 96);
    skala.Zmierzona = skala.Obraz > 1 ? 13 * skala.Obraz
                      : dpi == 96     ? 13
                                      : std::max(1, komorki.Height(czcionka));
    const std::wstring twarz = komorki.FaceOf(CzcionkaOkna());
    Zapisz("font " + Utf8(twarz) + " \"0\" " + std::to_string(komorki.Width(CzcionkaOkna(), "0")) +
           "x" + std::to_string(komorki.Height(CzcionkaOkna())) + " dpi " +
           std::to_string(skala.Dpi) + " scaled \"0\" height " + std::to_string(skala.Zmierzona));
    return skala;
}

int GestoscEkranu() {
    HDC ekran = GetDC(nullptr);
    const int dpi = GetDeviceCaps(ekran, LOGPIXELSY);
    ReleaseDC(nullptr, ekran);
    return dpi;
}

} // namespace

int UruchomOkno(HINSTANCE instance, int show) {
    // COM for the accessibility objects handed to screen readers
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
    INITCOMMONCONTROLSEX ic{sizeof ic, ICC_TAB_CLASSES | ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&ic);
    WNDCLASSW klasa{};
    klasa.lpfnWndProc = ProceduraOkna;
    klasa.hInstance = instance;
    klasa.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    klasa.hIcon = LoadIconW(instance, L"MAINICON");
    klasa.hbrBackground = GetSysColorBrush(COLOR_BTNFACE);
    klasa.lpszClassName = KlasaOkna;
    RegisterClassW(&klasa);
    WNDCLASSW aplikacji{};
    aplikacji.lpfnWndProc = ProceduraAplikacji;
    aplikacji.hInstance = instance;
    aplikacji.hIcon = klasa.hIcon;
    aplikacji.lpszClassName = KlasaAplikacji;
    RegisterClassW(&aplikacji);
    ZarejestrujKlasy(instance);

    // The application window, titled "Orvanta" with the program's icon, in the primary
    // screen's corner and of no size.
    const HWND aplikacja =
        CreateWindowExW(0, KlasaAplikacji, Szeroki(TytulAplikacji).c_str(),
                        WS_POPUP | WS_CAPTION | WS_CLIPSIBLINGS | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0,
                        0, 0, nullptr, nullptr, instance, nullptr);
    const HICON ikona = LoadIconW(instance, L"MAINICON");
    SendMessageW(aplikacja, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(ikona));
    SendMessageW(aplikacja, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(ikona));

    TSkala skala;
    {
        TGdiTextCells pomiar;
        skala = SkalaUkladu(pomiar, GestoscEkranu());
    }
    auto okno = std::make_unique<TfrmOrvanta>(instance, aplikacja, skala);
    oknoGlowne = okno.get();
    ShowWindow(aplikacja, SW_SHOWNOACTIVATE);
    okno->Pokaz(SW_SHOWNORMAL);
    if (show == SW_MINIMIZE || show == SW_SHOWMINIMIZED || show == SW_SHOWMINNOACTIVE) {
        ShowWindow(aplikacja, SW_MINIMIZE); // a shortcut set to start it minimised
    }
    Zapisz("shown");

    MSG msg{};
    while (GetMessageW(&msg, nullptr, 0, 0) > 0) {
        if (okno->Klawisz(msg) || IsDialogMessageW(okno->Okno(), &msg)) {
            continue;
        }
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
    oknoGlowne = nullptr;
    DestroyWindow(aplikacja);
    if (SUCCEEDED(com)) {
        CoUninitialize();
    }
    return static_cast<int>(msg.wParam);
}

} // namespace orvanta
