/*
 * Answers a screen reader's WM_GETOBJECT through a window subclass that wraps the system's
 * accessible object in TDostepny. The wrapper calls the function given to UdostepnijTeksty when a
 * question concerns the control itself, and hands questions about children, place and state to the
 * system's object. That function lives on the heap as the subclass's data from UdostepnijTeksty
 * until WM_NCDESTROY, while a wrapper holds its own copy. CzytajDostepnosc goes the other way and
 * reads a window as a client would.
 */
#include "Dostepnosc.h"

#include <commctrl.h>
#include <oleacc.h>

#include <memory>

#include "GdiTextCells.h"

namespace orvanta {
namespace {

// The result belongs to whoever receives it and is freed with SysFreeString. The temporary wide
// string lives until SysAllocString has copied it.
BSTR Napis(const std::string& tekst) {
    return SysAllocString(Szeroki(tekst).c_str());
}

// CHILDID_SELF is 0, the control itself. Another child number, or a VARIANT of another type, is
// left to the system's object.
bool Sam(const VARIANT& dziecko) {
    return dziecko.vt == VT_I4 && dziecko.lVal == CHILDID_SELF;
}

// IAccessible of one control: the system's object for it (its place, state, children,
// actions), with the program's texts for the control itself.
class TDostepny final : public IAccessible {
public:
    // Takes over the caller's reference to system without an AddRef; Release gives it back when
    // the wrapper's last reference goes.
    TDostepny(IAccessible* system, std::function<TTekstyDostepnosci()> teksty)
        : system_(system), teksty_(std::move(teksty)) {}

    // IUnknown
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** obiekt) override {
        if (obiekt == nullptr) {
            return E_POINTER;
        }
        // The three interfaces lie on one inheritance chain, so the same pointer serves for each
        // of them.
        if (iid == IID_IUnknown || iid == IID_IDispatch || iid == IID_IAccessible) {
            *obiekt = static_cast<IAccessible*>(this);
            AddRef();
            return S_OK;
        }
        *obiekt = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return InterlockedIncrement(&licznik_); }
    ULONG STDMETHODCALLTYPE Release() override {
        // The count is kept in a local because licznik_ no longer exists after delete this, and
        // the result is still to be returned.
        const LONG n = InterlockedDecrement(&licznik_);
        if (n == 0) {
            system_->Release();
            delete this;
        }
        return static_cast<ULONG>(n);
    }

    // IDispatch: the system object's
    HRESULT STDMETHODCALLTYPE GetTypeInfoCount(UINT* n) override {
        return system_->GetTypeInfoCount(n);
    }
    HRESULT STDMETHODCALLTYPE GetTypeInfo(UINT i, LCID l, ITypeInfo** t) override {
        return system_->GetTypeInfo(i, l, t);
    }
    HRESULT STDMETHODCALLTYPE GetIDsOfNames(REFIID r, LPOLESTR* n, UINT c, LCID l,
                                            DISPID* d) override {
        return system_->GetIDsOfNames(r, n, c, l, d);
    }
    HRESULT STDMETHODCALLTYPE Invoke(DISPID d, REFIID r, LCID l, WORD f, DISPPARAMS* p, VARIANT* v,
                                     EXCEPINFO* e, UINT* a) override {
        return system_->Invoke(d, r, l, f, p, v, e, a);
    }

    // IAccessible: the program's texts for the control itself
    HRESULT STDMETHODCALLTYPE get_accName(VARIANT dziecko, BSTR* nazwa) override {
        if (!Sam(dziecko)) {
            return system_->get_accName(dziecko, nazwa);
        }
        // The name has no fallback: an empty Nazwa is answered as an empty name, where an empty
        // value or description goes to the system's object.
        if (nazwa == nullptr) {
            return E_POINTER;
        }
        *nazwa = Napis(teksty_().Nazwa);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accValue(VARIANT dziecko, BSTR* wartosc) override {
        // The texts are fetched once, so the test for empty and the answer see the same state of
        // the window. A question about a child does not call teksty_ at all.
        const TTekstyDostepnosci t = Sam(dziecko) ? teksty_() : TTekstyDostepnosci{};
        if (!Sam(dziecko) || t.Wartosc.empty()) {
            return system_->get_accValue(dziecko, wartosc);
        }
        if (wartosc == nullptr) {
            return E_POINTER;
        }
        *wartosc = Napis(t.Wartosc);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accDescription(VARIANT dziecko, BSTR* opis) override {
        const TTekstyDostepnosci t = Sam(dziecko) ? teksty_() : TTekstyDostepnosci{};
        if (!Sam(dziecko) || t.Opis.empty()) {
            return system_->get_accDescription(dziecko, opis);
        }
        if (opis == nullptr) {
            return E_POINTER;
        }
        *opis = Napis(t.Opis);
        return S_OK;
    }
    HRESULT STDMETHODCALLTYPE get_accRole(VARIANT dziecko, VARIANT* rola) override {
        const TTekstyDostepnosci t = Sam(dziecko) ? teksty_() : TTekstyDostepnosci{};
        // A Rola of 0 means none was given. With 43 (ROLE_SYSTEM_PUSHBUTTON) the client gets VT_I4
        // and 43, whatever the system's object would answer.
        if (!Sam(dziecko) || t.Rola == 0) {
            return system_->get_accRole(dziecko, rola);
        }
        if (rola == nullptr) {
            return E_POINTER;
        }
        // An out parameter may hold garbage on entry, so it is initialised here, not cleared.
        VariantInit(rola);
        rola->vt = VT_I4;
        rola->lVal = t.Rola;
        return S_OK;
    }

    // IAccessible: the system object's
    HRESULT STDMETHODCALLTYPE get_accParent(IDispatch** p) override {
        return system_->get_accParent(p);
    }
    HRESULT STDMETHODCALLTYPE get_accChildCount(long* n) override {
        return system_->get_accChildCount(n);
    }
    HRESULT STDMETHODCALLTYPE get_accChild(VARIANT c, IDispatch** d) override {
        return system_->get_accChild(c, d);
    }
    HRESULT STDMETHODCALLTYPE get_accState(VARIANT c, VARIANT* s) override {
        return system_->get_accState(c, s);
    }
    HRESULT STDMETHODCALLTYPE get_accHelp(VARIANT c, BSTR* h) override {
        return system_->get_accHelp(c, h);
    }
    HRESULT STDMETHODCALLTYPE get_accHelpTopic(BSTR* f, VARIANT c, long* t) override {
        return system_->get_accHelpTopic(f, c, t);
    }
    HRESULT STDMETHODCALLTYPE get_accKeyboardShortcut(VARIANT c, BSTR* k) override {
        return system_->get_accKeyboardShortcut(c, k);
    }
    HRESULT STDMETHODCALLTYPE get_accFocus(VARIANT* f) override { return system_->get_accFocus(f); }
    HRESULT STDMETHODCALLTYPE get_accSelection(VARIANT* s) override {
        return system_->get_accSelection(s);
    }
    HRESULT STDMETHODCALLTYPE get_accDefaultAction(VARIANT c, BSTR* a) override {
        return system_->get_accDefaultAction(c, a);
    }
    HRESULT STDMETHODCALLTYPE accSelect(long f, VARIANT c) override {
        return system_->accSelect(f, c);
    }
    HRESULT STDMETHODCALLTYPE accLocation(long* x, long* y, long* w, long* h, VARIANT c) override {
        return system_->accLocation(x, y, w, h, c);
    }
    HRESULT STDMETHODCALLTYPE accNavigate(long n, VARIANT s, VARIANT* e) override {
        return system_->accNavigate(n, s, e);
    }
    HRESULT STDMETHODCALLTYPE accHitTest(long x, long y, VARIANT* c) override {
        return system_->accHitTest(x, y, c);
    }
    HRESULT STDMETHODCALLTYPE accDoDefaultAction(VARIANT c) override {
        return system_->accDoDefaultAction(c);
    }
    // The wrapper stores no text that a client could replace, so setting is refused.
    HRESULT STDMETHODCALLTYPE put_accName(VARIANT, BSTR) override { return E_NOTIMPL; }
    HRESULT STDMETHODCALLTYPE put_accValue(VARIANT, BSTR) override { return E_NOTIMPL; }

private:
    // Private, so the object can end only through Release and cannot be made on the stack.
    ~TDostepny() = default;
    // Starts at 1, the creator's own reference, which the creator has to release.
    LONG licznik_ = 1;
    IAccessible* system_;
    std::function<TTekstyDostepnosci()> teksty_;
};

LRESULT CALLBACK ProceduraDostepnosci(HWND okno, UINT msg, WPARAM w, LPARAM l, UINT_PTR,
                                      DWORD_PTR dane) {
    auto* teksty = reinterpret_cast<std::function<TTekstyDostepnosci()>*>(dane);
    // The lParam is cut to 32 bits before the comparison: OBJID_CLIENT is -4 and can arrive
    // zero-extended as 0xFFFFFFFC on 64-bit Windows, which a full-width comparison would miss.
    if (msg == WM_GETOBJECT && static_cast<LONG>(l) == OBJID_CLIENT) {
        IAccessible* system = nullptr;
        if (SUCCEEDED(CreateStdAccessibleObject(okno, OBJID_CLIENT, IID_IAccessible,
                                                reinterpret_cast<void**>(&system))) &&
            system != nullptr) {
            // The function is copied because a client may keep the wrapper after the window, and
            // with it *teksty, is gone.
            auto* dostepny = new TDostepny(system, *teksty);
            // LresultFromObject needs the message's own wParam and takes its own reference for the
            // client, so the creator's reference is released right after it.
            const LRESULT wynik = LresultFromObject(IID_IAccessible, w, dostepny);
            dostepny->Release();
            return wynik;
        }
    }
    // The last message a window gets: the subclass is removed and its function deleted, and the
    // message still goes on down the chain.
    if (msg == WM_NCDESTROY) {
        RemoveWindowSubclass(okno, ProceduraDostepnosci, 2);
        delete teksty;
    }
    return DefSubclassProc(okno, msg, w, l);
}

// One text property of `a` for the object itself, UTF-8 (empty when it has none).
std::string Tekst(IAccessible* a,
                  HRESULT (STDMETHODCALLTYPE IAccessible::*wlasciwosc)(VARIANT, BSTR*)) {
    VARIANT sam;
    VariantInit(&sam);
    sam.vt = VT_I4;
    sam.lVal = CHILDID_SELF;
    BSTR b = nullptr;
    // A property can succeed and still give no string (S_FALSE with null), so the code and the
    // pointer are both checked. SysFreeString accepts null.
    const HRESULT wynik = (a->*wlasciwosc)(sam, &b);
    std::string t = SUCCEEDED(wynik) && b != nullptr ? Utf8(std::wstring_view(b, SysStringLen(b)))
                                                     : std::string();
    SysFreeString(b);
    return t;
}

} // namespace

std::string CzytajDostepnosc(HWND okno) {
    IAccessible* a = nullptr;
    if (FAILED(AccessibleObjectFromWindow(okno, static_cast<DWORD>(OBJID_CLIENT), IID_IAccessible,
                                          reinterpret_cast<void**>(&a))) ||
        a == nullptr) {
        return "none";
    }
    VARIANT sam;
    VariantInit(&sam);
    sam.vt = VT_I4;
    sam.lVal = CHILDID_SELF;
    VARIANT rola;
    VariantInit(&rola);
    a->get_accRole(sam, &rola);
    // A role that stays VT_EMPTY or comes as a string is reported as -1.
    const long r = rola.vt == VT_I4 ? rola.lVal : -1;
    VariantClear(&rola);
    const std::string nazwa = Tekst(a, &IAccessible::get_accName);
    const std::string wartosc = Tekst(a, &IAccessible::get_accValue);
    const std::string opis = Tekst(a, &IAccessible::get_accDescription);
    a->Release();
    // The separators stay even around empty texts: a push button named OK without value or
    // description gives "43 | OK |  | ".
    return std::to_string(r) + " | " + nazwa + " | " + wartosc + " | " + opis;
}

UINT KomunikatCzytaniaDostepnosci() {
    // Windows gives the same number for this string to every program of the session, so a sender
    // only has to register the same name.
    static const UINT komunikat = RegisterWindowMessageW(L"OrvantaReadAccessibility");
    return komunikat;
}

// Call it on the thread that owns okno, since SetWindowSubclass does not work across threads. The
// procedure and the id 2 together identify the subclass, and WM_NCDESTROY removes it by the same
// pair.
void UdostepnijTeksty(HWND okno, std::function<TTekstyDostepnosci()> teksty) {
    SetWindowSubclass(
        okno, ProceduraDostepnosci, 2,
        reinterpret_cast<DWORD_PTR>(new std::function<TTekstyDostepnosci()>(std::move(teksty))));
}

} // namespace orvanta
