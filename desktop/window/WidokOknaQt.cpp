#include "WidokOknaQt.h"

#include <QTabBar>

#include "Announcement.h"
#include "Announcer.h"
#include "DzwiekWykresu.h"
#include "EksportWykresu.h"
#include "Main.h"

namespace orvanta {

QWidget* TWidokOknaQt::Widget(Kontrolka k) const {
    TfrmOrvanta& o = okno_;
    switch (k) {
    case Kontrolka::pctOrvanta:
        return o.pctOrvanta;
    case Kontrolka::tshFunkcjaLiniowa:
        return o.tshFunkcjaLiniowa;
    case Kontrolka::tshFunkcjaKwadratowa:
        return o.tshFunkcjaKwadratowa;
    case Kontrolka::tshStronaAutora:
        return o.tshStronaAutora;
    case Kontrolka::tbrRegulacjaWspLinA:
        return o.tbrRegulacjaWspLinA;
    case Kontrolka::tbrRegulacjaWspLinB:
        return o.tbrRegulacjaWspLinB;
    case Kontrolka::tbrRegulacjaWspKwA:
        return o.tbrRegulacjaWspKwA;
    case Kontrolka::tbrRegulacjaWspKwB:
        return o.tbrRegulacjaWspKwB;
    case Kontrolka::tbrRegulacjaWspKwC:
        return o.tbrRegulacjaWspKwC;
    case Kontrolka::tbrRegulacjaSkaliWykresu:
        return o.tbrRegulacjaSkaliWykresu;
    case Kontrolka::lblWartoscWspLinA:
        return o.lblWartoscWspLinA;
    case Kontrolka::lblWartoscWspLinB:
        return o.lblWartoscWspLinB;
    case Kontrolka::lblWartoscWspKwA:
        return o.lblWartoscWspKwA;
    case Kontrolka::lblWartoscWspKwB:
        return o.lblWartoscWspKwB;
    case Kontrolka::lblWartoscWspKwC:
        return o.lblWartoscWspKwC;
    case Kontrolka::lblPrzepisFunkcjiLiniowej:
        return o.lblPrzepisFunkcjiLiniowej;
    case Kontrolka::lblPrzepisFunkcjiKwadratowej:
        return o.lblPrzepisFunkcjiKwadratowej;
    case Kontrolka::imgWykresFunkcjiLiniowej:
        return o.imgWykresFunkcjiLiniowej;
    case Kontrolka::imgWykresFunkcjiKwadratowej:
        return o.imgWykresFunkcjiKwadratowej;
    case Kontrolka::gbxSkalaWykresu:
        return o.gbxSkalaWykresu;
    case Kontrolka::btnKoniecPracy:
        return o.btnKoniecPracy;
    case Kontrolka::pnlZelwo:
        return o.pnlZelwo;
    }
    return nullptr;
}

std::optional<Kontrolka> TWidokOknaQt::KontrolkaWidgetu(const QWidget* w) const {
    if (w == nullptr) {
        return std::nullopt;
    }
    // The tab strip stands for the page control.
    if (w == okno_.pctOrvanta->tabBar()) {
        return Kontrolka::pctOrvanta;
    }
    for (int i = 0; i < LiczbaKontrolek; ++i) {
        const auto k = static_cast<Kontrolka>(i);
        if (Widget(k) == w) {
            return k;
        }
    }
    return std::nullopt;
}

void TWidokOknaQt::UstawNapis(Kontrolka etykieta, const std::string& tekst) {
    if (auto* label = dynamic_cast<TLabel*>(Widget(etykieta))) {
        label->SetCaption(QString::fromStdString(tekst));
    }
}

void TWidokOknaQt::RysujWykres(Kontrolka obraz, const StanWykresu& stan) {
    if (auto* image = dynamic_cast<TImage*>(Widget(obraz))) {
        okno_.RysujWykresWObrazie(image, stan);
    }
}

void TWidokOknaQt::UstawWidocznosc(Kontrolka k, bool widoczna) {
    if (auto* control = TControl::Of(Widget(k))) {
        control->SetVisible(widoczna);
    }
}

void TWidokOknaQt::PokazStrone(Strona s) {
    // As the user's choice: the page control passes the focus on and runs its handler,
    // which tells the model (and stops the sound, DzwiekWykresu.h).
    okno_.pctOrvanta->SelectPage(static_cast<TTabSheet*>(Widget(KontrolkaStrony(s))));
}

void TWidokOknaQt::Zamknij() {
    okno_.Close();
}

void TWidokOknaQt::UstawFokus(Kontrolka k) {
    QWidget* w = k == Kontrolka::pctOrvanta ? okno_.pctOrvanta->tabBar() : Widget(k);
    if (w != nullptr && !w->hasFocus()) {
        w->setFocus(Qt::TabFocusReason);
    }
}

void TWidokOknaQt::Oglos(Kontrolka przez, const Ogloszenie& ogloszenie) {
    const QString tekst = QString::fromStdString(ogloszenie.tekst);
    if (ogloszenie.oOknie || !SuwakKontrolki(przez)) {
        AnnounceInWindow(&okno_, tekst);
        return;
    }
    Announce(Widget(przez), tekst, ogloszenie.poWartosci ? AfterValueMs : 0,
             QString::fromStdString(ogloszenie.wartoscPoPrzytrzymaniu));
}

void TWidokOknaQt::OdtworzDzwiek(const StanWykresu& stan) {
    if (okno_.dzwiek_ == nullptr || !okno_.dzwiek_->Odtworz(stan)) {
        okno_.model_->BrakDzwieku();
    }
}

void TWidokOknaQt::ZatrzymajDzwiek() {
    if (okno_.dzwiek_ != nullptr) {
        okno_.dzwiek_->Zatrzymaj();
    }
}

void TWidokOknaQt::KopiujWykres(Kontrolka obraz, const StanWykresu&, const std::string& przepis) {
    if (const auto* image = dynamic_cast<const TImage*>(Widget(obraz))) {
        KopiujDoSchowka(*image, przepis);
    }
}

void TWidokOknaQt::ZapiszWykres(Kontrolka obraz, const StanWykresu&,
                                const std::string& nazwaPliku) {
    if (const auto* image = dynamic_cast<const TImage*>(Widget(obraz))) {
        ZapiszDoPliku(okno_, *image, nazwaPliku);
    }
}

} // namespace orvanta
