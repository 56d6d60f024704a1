#include "OknoDlaCzytnika.h"

#include <algorithm>
#include <vector>

#include "Accessibility.h"
#include "Announcer.h"
#include "Main.h"
#include "texts/OpisWykresuMowiony.h"
#include "texts/TekstyCzytnika.h"

namespace orvanta {
namespace {

QString NapisMowionyQt(const QString& napis) {
    return QString::fromStdString(NapisMowiony(napis.toStdString()));
}

// A slider of a function page: its description names the description key and the sound
// key after its hint; its settled changes and the description key speak through the
// announcer (the window's model says what and when: ZdarzeniaOkna.cpp).
void Podlacz(TTrackBar* suwak) {
    DescribeKey(suwak, QString::fromStdString(ZdaniaKlawiszySuwaka()));
    PrepareAnnouncements(suwak);
}

void PrzygotujStroneAutora(TfrmOrvanta& okno) {
    // The panel takes the focus on the about page: its texts, top to bottom, are its
    // labels, read once as its name when it takes the focus.
    std::vector<QWidget*> napisy{okno.lblZelwo, okno.Label1, okno.Label2, okno.Label3, okno.Label4};
    std::sort(napisy.begin(), napisy.end(),
              [](const QWidget* l, const QWidget* r) { return l->y() < r->y(); });
    for (QWidget* napis : napisy) {
        static_cast<TLabel*>(napis)->SpokenCaption = &NapisMowionyQt;
    }
    LabelWith(okno.pnlZelwo, QList<QWidget*>(napisy.begin(), napisy.end()));
    DescribeImage(okno.imgZelwo, [] { return TAccessibleText{QString::fromUtf8(OpisGodla), {}}; });
}

} // namespace

void PrzygotujOknoDlaCzytnika(TfrmOrvanta& okno) {
    for (TTrackBar* suwak :
         {okno.tbrRegulacjaWspLinA, okno.tbrRegulacjaWspLinB, okno.tbrRegulacjaWspKwA,
          okno.tbrRegulacjaWspKwB, okno.tbrRegulacjaWspKwC, okno.tbrRegulacjaSkaliWykresu}) {
        Podlacz(suwak);
    }
    // The general formula heads its page; entering the page does not read it again.
    ShowAsHeading(okno.lblWzorFunkcjiLiniowej);
    ShowAsHeading(okno.lblWzorFunkcjiKwadratowej);
    PrzygotujStroneAutora(okno);
    // Every other caption (values, scale marks such as "-10") read without symbols.
    // (TLabel has no meta-object of its own: findChildren<TLabel*> would match any widget.)
    for (QWidget* w : okno.findChildren<QWidget*>()) {
        auto* napis = dynamic_cast<TLabel*>(w);
        if (napis != nullptr && napis->SpokenCaption == nullptr) {
            napis->SpokenCaption = &NapisMowionyQt;
        }
    }
}

} // namespace orvanta
