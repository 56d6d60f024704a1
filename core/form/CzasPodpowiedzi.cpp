#include "form/CzasPodpowiedzi.h"

#include <utility>

#include "layout/Podpowiedzi.h"

namespace orvanta {

CzasPodpowiedzi::CzasPodpowiedzi(Wyjscie wyjscie) : wyjscie_(std::move(wyjscie)) {}

void CzasPodpowiedzi::WskaznikNad(const void* cel, const std::string& tekst) {
    if (cel == nullptr || tekst.empty()) {
        Anuluj();
        cel_ = nullptr;
        return;
    }
    if (cel == cel_) {
        if (!pokazano_) {
            // Still moving: wait until the pointer rests, the short pause again when the
            // pointer came here from a control whose hint was showing.
            wyjscie_.startPokazu(szybko_ ? KrotkaPauzaPodpowiedziMs : PauzaPodpowiedziMs);
        }
        return;
    }
    const bool bylaPokazana = widoczna_ || opuszczonoPokazana_;
    Anuluj();
    cel_ = cel;
    tekst_ = tekst;
    szybko_ = bylaPokazana;
    wyjscie_.startPokazu(szybko_ ? KrotkaPauzaPodpowiedziMs : PauzaPodpowiedziMs);
}

void CzasPodpowiedzi::WskaznikOpuscil(const void* cel) {
    if (cel == nullptr || cel != cel_) {
        return;
    }
    const bool pokazana = widoczna_;
    Anuluj();
    cel_ = nullptr;
    opuszczonoPokazana_ = pokazana;
}

void CzasPodpowiedzi::Nacisnieto() {
    Anuluj();
    cel_ = nullptr;
}

void CzasPodpowiedzi::CzasPokazu() {
    if (cel_ == nullptr || tekst_.empty() || pokazano_) {
        return;
    }
    pokazano_ = true;
    widoczna_ = true;
    wyjscie_.pokaz(cel_, tekst_);
    wyjscie_.startUkrycia(CzasPodpowiedziMs);
}

void CzasPodpowiedzi::CzasUkrycia() {
    if (widoczna_) {
        widoczna_ = false;
        wyjscie_.ukryj();
    }
}

void CzasPodpowiedzi::Ukryta() {
    widoczna_ = false;
}

void CzasPodpowiedzi::Anuluj() {
    wyjscie_.stopPokazu();
    wyjscie_.stopUkrycia();
    tekst_.clear();
    pokazano_ = false;
    szybko_ = false;
    opuszczonoPokazana_ = false;
    widoczna_ = false;
    wyjscie_.ukryj();
}

} // namespace orvanta
