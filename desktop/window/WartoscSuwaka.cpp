#include "Main.h"
#include "texts/PrzepisFunkcji.h"

namespace orvanta {

void PokazWartoscSuwaka(TLabel* label, TObject* sender) {
    const auto* slider = static_cast<const TTrackBar*>(sender);
    label->SetCaption(QString::fromStdString(TekstLiczby(slider->Position())));
}

} // namespace orvanta
