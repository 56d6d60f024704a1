#include "OknoDlaCzytnika.h"

#include <QShortcut>
#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "Accessibility.h"
#include "Announcer.h"
#include "Main.h"
#include "OpisWykresuDlaCzytnika.h"
#include "frame/Skala.h"
#include "texts/OpisWykresuMowiony.h"
#include "texts/TekstyCzytnika.h"

namespace orvanta {
namespace {

using Tekst = std::function<QString()>;

QString NapisMowionyQt(const QString& napis) {
    return QString::fromStdString(NapisMowiony(napis.toStdString()));
}

// A slider of a function page: its settled changes speak the formula, and the key speaks
// the description; its description names that key and the sound key after its hint.
void Podlacz(TTrackBar* suwak, Tekst przepis, Tekst opis) {
    DescribeKey(suwak, QString::fromStdString(ZdaniaKlawiszySuwaka()));
    PrepareAnnouncements(suwak);
    auto ostatnia = std::make_shared<int>(suwak->Position());
    suwak->OnSettle = [suwak, przepis, ostatnia](TObject*) {
        // Spoken once per change: a key-up that moved nothing says nothing more.
        if (suwak->Position() != *ostatnia) {
            *ostatnia = suwak->Position();
            Announce(suwak, przepis(), AfterValueMs,
                     QString::fromStdString(MowaLiczby(suwak->Position())));
        }
    };
    auto* klawisz = new QShortcut(QKeySequence(KlawiszOpisu), suwak);
    klawisz->setContext(Qt::WidgetShortcut);
    QObject::connect(klawisz, &QShortcut::activated, suwak,
                     [suwak, opis] { Announce(suwak, opis()); });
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
    TfrmOrvanta* o = &okno;
    const Tekst liniowy = [o] { return PrzepisLiniowyMowiony(*o); };
    const Tekst kwadratowy = [o] { return PrzepisKwadratowyMowiony(*o); };
    const Tekst opisLiniowy = [o] { return OpisLiniowyMowiony(*o); };
    const Tekst opisKwadratowy = [o] { return OpisKwadratowyMowiony(*o); };
    Podlacz(okno.tbrRegulacjaWspLinA, liniowy, opisLiniowy);
    Podlacz(okno.tbrRegulacjaWspLinB, liniowy, opisLiniowy);
    Podlacz(okno.tbrRegulacjaWspKwA, kwadratowy, opisKwadratowy);
    Podlacz(okno.tbrRegulacjaWspKwB, kwadratowy, opisKwadratowy);
    Podlacz(okno.tbrRegulacjaWspKwC, kwadratowy, opisKwadratowy);
    // The graph size belongs to both function pages: it speaks the graph of the page shown.
    const auto naStronie = [o](const Tekst& liniowa, const Tekst& kwadratowa) {
        return Tekst([o, liniowa, kwadratowa] {
            return o->pctOrvanta->ActivePage() == o->tshFunkcjaKwadratowa ? kwadratowa()
                                                                          : liniowa();
        });
    };
    const Tekst zakres = [o] {
        return QString::fromStdString(ZakresMowiony(
            ZakresOsi.at(static_cast<std::size_t>(o->tbrRegulacjaSkaliWykresu->Position()))));
    };
    Podlacz(okno.tbrRegulacjaSkaliWykresu, zakres, naStronie(opisLiniowy, opisKwadratowy));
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
