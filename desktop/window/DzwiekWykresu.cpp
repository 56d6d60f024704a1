#include "DzwiekWykresu.h"

#include <QAction>
#include <cstdio>

#include "Announcement.h"
#include "EksportWykresu.h"
#include "KlawiszDzwieku.h"
#include "Main.h"
#include "OdtwarzaczSladu.h"
#include "graph/SladWykresu.h"

namespace orvanta {
namespace {

// Runs `stop` before a control's own change handler, whenever that runs.
void NajpierwZatrzymaj(TNotifyEvent& handler, DzwiekWykresu* dzwiek) {
    handler = [dzwiek, own = handler](TObject* sender) {
        dzwiek->Zatrzymaj();
        if (own) {
            own(sender);
        }
    };
}

} // namespace

DzwiekWykresu::DzwiekWykresu(TfrmOrvanta& okno) : QObject(&okno), okno_(okno) {
    klawisz_ = new QAction(QStringLiteral("Odtwórz dźwięk wykresu"), this);
    klawisz_->setShortcut(QKeySequence(KlawiszDzwieku));
    // A window shortcut: it works whichever control has the focus.
    klawisz_->setShortcutContext(Qt::WindowShortcut);
    connect(klawisz_, &QAction::triggered, this, [this] { OdtworzLubZatrzymaj(); });
    okno_.addAction(klawisz_);

    for (TTrackBar* suwak :
         {okno_.tbrRegulacjaWspLinA, okno_.tbrRegulacjaWspLinB, okno_.tbrRegulacjaWspKwA,
          okno_.tbrRegulacjaWspKwB, okno_.tbrRegulacjaWspKwC, okno_.tbrRegulacjaSkaliWykresu}) {
        NajpierwZatrzymaj(suwak->OnChange, this);
    }
    NajpierwZatrzymaj(okno_.pctOrvanta->OnChange, this);
}

DzwiekWykresu::~DzwiekWykresu() = default;

bool DzwiekWykresu::Gra() const {
    return odtwarzacz_ && odtwarzacz_->Gra();
}

void DzwiekWykresu::Zatrzymaj() {
    if (odtwarzacz_) {
        odtwarzacz_->Zatrzymaj();
    }
}

void DzwiekWykresu::OdtworzLubZatrzymaj() {
    if (Gra()) {
        Zatrzymaj();
        return;
    }
    const std::optional<PokazanyWykres> wykres = WykresNaStronie(okno_);
    if (!wykres) {
        return;
    }
    QString powod;
    if (!odtwarzacz_) {
        odtwarzacz_ = UtworzOdtwarzacz(&powod);
    }
    if (odtwarzacz_) {
        powod = odtwarzacz_->Odtworz(SladWykresu(wykres->stan));
    }
    if (!powod.isEmpty()) {
        ZglosBrakDzwieku(powod);
    }
}

QString DzwiekWykresu::KomunikatBrakuDzwieku() {
    return QString::fromUtf8(TekstBrakuDzwieku);
}

void DzwiekWykresu::ZglosBrakDzwieku(const QString& powod) {
    if (!zgloszonoNaWyjsciu_) {
        zgloszonoNaWyjsciu_ = true;
        std::fprintf(stderr, "orvanta: cannot play the graph's sound: %s\n",
                     powod.toLocal8Bit().constData());
        std::fflush(stderr);
    }
    AnnounceInWindow(&okno_, KomunikatBrakuDzwieku());
}

} // namespace orvanta
