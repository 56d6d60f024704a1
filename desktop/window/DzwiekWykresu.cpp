#include "DzwiekWykresu.h"

#include <QAction>
#include <cstdio>

#include "KlawiszDzwieku.h"
#include "Main.h"
#include "OdtwarzaczSladu.h"
#include "graph/SladWykresu.h"

namespace orvanta {
DzwiekWykresu::DzwiekWykresu(TfrmOrvanta& okno) : QObject(&okno), okno_(okno) {
    klawisz_ = new QAction(QStringLiteral("Odtwórz dźwięk wykresu"), this);
    klawisz_->setShortcut(QKeySequence(KlawiszDzwieku));
    // A window shortcut: it works whichever control has the focus.
    klawisz_->setShortcutContext(Qt::WindowShortcut);
    // The window's model decides (the page shown, playing or not) and asks the window's
    // binding to play or stop; a slider's movement or a change of page stops the sound there.
    connect(klawisz_, &QAction::triggered, this, [this] { OdtworzLubZatrzymaj(); });
    okno_.addAction(klawisz_);
    okno_.PodlaczDzwiek(this);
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
    okno_.Model().KlawiszWcisniety(Klawisz::D);
}

bool DzwiekWykresu::Odtworz(const StanWykresu& stan) {
    QString powod;
    if (!odtwarzacz_) {
        odtwarzacz_ = UtworzOdtwarzacz(&powod);
    }
    if (odtwarzacz_) {
        powod = odtwarzacz_->Odtworz(SladWykresu(stan));
    }
    if (!powod.isEmpty()) {
        ZglosBrakDzwieku(powod);
        return false;
    }
    return true;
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
}

} // namespace orvanta
