#include "form/PodpowiedzUkladu.h"

#include "layout/UkladOkna.h"

namespace orvanta {
namespace {

const TLayoutRow* Rodzic(const TLayoutRow& wiersz) {
    return wiersz.Parent != nullptr ? WierszUkladu(wiersz.Parent) : nullptr;
}

bool PokazujePodpowiedz(const TLayoutRow& wiersz) {
    if (wiersz.ParentShowHint.value_or(true)) {
        const TLayoutRow* rodzic = Rodzic(wiersz);
        return rodzic != nullptr && PokazujePodpowiedz(*rodzic);
    }
    return wiersz.ShowHint.value_or(false);
}

} // namespace

PodpowiedzUkladu PodpowiedzNad(const TLayoutRow* wiersz) {
    for (; wiersz != nullptr; wiersz = Rodzic(*wiersz)) {
        if (PokazujePodpowiedz(*wiersz)) {
            for (const TLayoutRow* w = wiersz; w != nullptr; w = Rodzic(*w)) {
                if (w->Hint != nullptr && *w->Hint != '\0') {
                    return {wiersz, w->Hint};
                }
            }
            return {};
        }
    }
    return {};
}

} // namespace orvanta
