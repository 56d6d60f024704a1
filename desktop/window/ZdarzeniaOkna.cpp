// The window's handlers and routines: each forwards its event to the core's model of the
// window (form/ModelOkna.h), which tells WidokOknaQt.h what to change.

#include <QAction>
#include <QShortcut>

#include "DzwiekWykresu.h"
#include "Main.h"
#include "OknoDlaCzytnika.h"
#include "WidokOknaQt.h"

namespace orvanta {

TTrackBar* TfrmOrvanta::SuwakOkna(Suwak s) const {
    switch (s) {
    case Suwak::WspLinA:
        return tbrRegulacjaWspLinA;
    case Suwak::WspLinB:
        return tbrRegulacjaWspLinB;
    case Suwak::WspKwA:
        return tbrRegulacjaWspKwA;
    case Suwak::WspKwB:
        return tbrRegulacjaWspKwB;
    case Suwak::WspKwC:
        return tbrRegulacjaWspKwC;
    case Suwak::Skala:
        return tbrRegulacjaSkaliWykresu;
    }
    return nullptr;
}

Strona TfrmOrvanta::StronaNaEkranie() const {
    const TTabSheet* strona = pctOrvanta->ActivePage();
    return strona == tshFunkcjaKwadratowa ? Strona::FunkcjaKwadratowa
           : strona == tshStronaAutora    ? Strona::StronaAutora
                                          : Strona::FunkcjaLiniowa;
}

ModelOkna& TfrmOrvanta::Model(bool zeStrona) {
    for (Suwak s : WszystkieSuwaki) {
        model_->PozycjaUstawiona(s, SuwakOkna(s)->Position());
    }
    if (zeStrona) {
        model_->StronaUstawiona(StronaNaEkranie());
    }
    // The control that has the focus in this window (or will have it when it is active).
    model_->FokusNa(widok_->KontrolkaWidgetu(focusWidget()));
    // The sound ends by itself after its length.
    if (model_->Gra() && (dzwiek_ == nullptr || !dzwiek_->Gra())) {
        model_->DzwiekSkonczony();
    }
    return *model_;
}

void TfrmOrvanta::PodlaczDzwiek(DzwiekWykresu* dzwiek) {
    dzwiek_ = dzwiek;
}

void TfrmOrvanta::PrzekazZmiane(Suwak s) {
    const TTrackBar* suwak = SuwakOkna(s);
    Model().SuwakZmieniony(s, suwak->Position(),
                           suwak->NotifiesActionEnd() ? Powiadomienie::KoniecAkcji
                                                      : Powiadomienie::Ruch);
}

void TfrmOrvanta::PodlaczKlawisze() {
    for (Suwak s : WszystkieSuwaki) {
        TTrackBar* suwak = SuwakOkna(s);
        suwak->OnSettle = [this, s](TObject*) { Model().SuwakOsiadl(s); };
        auto* opis = new QShortcut(QKeySequence(KlawiszOpisu), suwak);
        opis->setContext(Qt::WidgetShortcut);
        QObject::connect(opis, &QShortcut::activated, suwak,
                         [this] { Model().KlawiszWcisniety(Klawisz::F2); });
    }
    // The page key, from anywhere in the window: F4 the next page, Shift+F4 the previous.
    const std::pair<QKeySequence, Klawisz> strony[] = {
        {QKeySequence(Qt::Key_F4), Klawisz::F4},
        {QKeySequence(Qt::SHIFT | Qt::Key_F4), Klawisz::ShiftF4}};
    for (const auto& [sekwencja, klawisz] : strony) {
        auto* akcja = new QAction(this);
        akcja->setShortcut(sekwencja);
        akcja->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(akcja, &QAction::triggered, this,
                         [this, k = klawisz] { Model().KlawiszWcisniety(k); });
        addAction(akcja);
    }
}

void TfrmOrvanta::FormCreate(TObject*) {
    PrzygotujOknoDlaCzytnika(*this);
    PodlaczKlawisze();
    Model().FormCreate();
}

void TfrmOrvanta::tbrRegulacjaWspLinAChange(TObject*) {
    PrzekazZmiane(Suwak::WspLinA);
}

void TfrmOrvanta::tbrRegulacjaWspLinBChange(TObject*) {
    PrzekazZmiane(Suwak::WspLinB);
}

void TfrmOrvanta::tbrRegulacjaSkaliWykresuChange(TObject*) {
    PrzekazZmiane(Suwak::Skala);
}

void TfrmOrvanta::tbrRegulacjaWspKwAChange(TObject*) {
    PrzekazZmiane(Suwak::WspKwA);
}

void TfrmOrvanta::tbrRegulacjaWspKwCChange(TObject*) {
    PrzekazZmiane(Suwak::WspKwC);
}

void TfrmOrvanta::tbrRegulacjaWspKwBChange(TObject*) {
    PrzekazZmiane(Suwak::WspKwB);
}

void TfrmOrvanta::pctOrvantaChange(TObject*) {
    // The page chosen, against the page the model last knew.
    Model(false).StronaWybrana(StronaNaEkranie());
}

void TfrmOrvanta::btnKoniecPracyClick(TObject*) {
    Model().PrzyciskKlikniety(Kontrolka::btnKoniecPracy);
}

void TfrmOrvanta::RysujWykresFunkcjiLiniowej() {
    Model().RysujWykresFunkcjiLiniowej();
}

void TfrmOrvanta::PokazPrzepisFunkcjiLiniowej() {
    Model().PokazPrzepisFunkcjiLiniowej();
}

void TfrmOrvanta::RysujWykresFunkcjiKwadratowej() {
    Model().RysujWykresFunkcjiKwadratowej();
}

void TfrmOrvanta::PokazPrzepisFunkcjiKwadratowej() {
    Model().PokazPrzepisFunkcjiKwadratowej();
}

} // namespace orvanta
