#pragma once
// The audio trace in the window: the key D (KlawiszDzwieku.h) on a function page plays
// the trace of the graph shown through the desktop's sound server, and stops it when
// pressed again; any slider's movement and any change of page stop it too. On the about
// page the key does nothing. When nothing can play (no sound server, no device), the
// program says so on standard error (once) and to assistive technology (at each press, the
// window's model's announcement),
// shows no dialog and goes on.

#include <QObject>
#include <QString>
#include <memory>

#include "graph/StanWykresu.h"

class QAction;

namespace orvanta {

class OdtwarzaczSladu;
class TfrmOrvanta;

class DzwiekWykresu : public QObject {
public:
    // Attaches the key and the stops to `okno`, which owns this.
    explicit DzwiekWykresu(TfrmOrvanta& okno);
    ~DzwiekWykresu() override;

    // What the key does: plays the shown graph's trace, or stops the one that plays (the
    // window's model decides).
    void OdtworzLubZatrzymaj();
    // Plays the trace of `stan`; false when nothing can play, which standard error hears
    // (once) and the model is told by the caller.
    bool Odtworz(const StanWykresu& stan);
    void Zatrzymaj();
    bool Gra() const;

    QAction* Klawisz() const { return klawisz_; }
    // True once the first press has loaded the player (start-up does not).
    bool MaOdtwarzacz() const { return odtwarzacz_ != nullptr; }

    // The message assistive technology hears when nothing can play, in the program's
    // language; the exact reason (`powod`, in English) goes to standard error.
    static QString KomunikatBrakuDzwieku();

private:
    void ZglosBrakDzwieku(const QString& powod);

    TfrmOrvanta& okno_;
    QAction* klawisz_ = nullptr;
    std::unique_ptr<OdtwarzaczSladu> odtwarzacz_; // made at the first press
    bool zgloszonoNaWyjsciu_ = false;             // the stderr line is written once
};

} // namespace orvanta
