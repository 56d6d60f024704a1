#pragma once
// A front end of the window's model that records each call as one line of text, so that a
// test states the calls an event sequence must give as a list of lines:
//   "napis lblWartoscWspLinA 3"                     a label's caption
//   "rysuj imgWykresFunkcjiLiniowej a=3 b=3 c=4 rozmiar=6"
//   "widocznosc gbxSkalaWykresu 0"                  hidden (1: shown)
//   "strona FunkcjaKwadratowa"  "zamknij"  "fokus tbrRegulacjaWspKwA"
//   "oglos tbrRegulacjaWspLinA po-wartosci [minus 2] y równa się …"   (after the value)
//   "oglos tbrRegulacjaWspLinA zaraz …"             (at once)
//   "oglos-w-oknie tbrRegulacjaWspLinA zaraz …"     (about the whole window)
//   "start PokazPodpowiedz 500"  "stop PokazPodpowiedz"
//   "podpowiedz tbrRegulacjaWspLinB Ustawia wartość współczynnika b"  "ukryj"
//   "graj kwadratowa a=2 b=3 c=4 rozmiar=6"  "cisza"
//   "kopiuj imgWykresFunkcjiLiniowej y = 2x + 3"
//   "zapisz imgWykresFunkcjiKwadratowej wykres_kwadratowa_a2_b3_c4_rozmiar6.png"
// The timers it was asked for are kept, so a test fires the ones running.

#include <QStringList>
#include <map>
#include <string>

#include "form/WidokOkna.h"
#include "layout/UkladOkna.h"

namespace orvanta {

class RecordingView : public WidokOkna {
public:
    QStringList calls;
    std::map<Timer, int> running; // timer → its delay, while it runs

    // The calls since the last Take(), which clears them.
    QStringList Take() {
        QStringList taken = calls;
        calls.clear();
        return taken;
    }

    static QString Stan(const StanWykresu& s) {
        QString t = QStringLiteral("a=%1 b=%2").arg(s.a).arg(s.b);
        if (s.rodzaj == RodzajFunkcji::Kwadratowa) {
            t += QStringLiteral(" c=%1").arg(s.c);
        }
        return t + QStringLiteral(" rozmiar=%1").arg(s.rozmiar);
    }
    static QString Name(Kontrolka k) { return QString::fromUtf8(NazwaKontrolki(k)); }
    static QString TimerName(Timer t) {
        return t == Timer::PokazPodpowiedz ? QStringLiteral("PokazPodpowiedz")
                                           : QStringLiteral("UkryjPodpowiedz");
    }

    void UstawNapis(Kontrolka k, const std::string& tekst) override {
        Add("napis " + Name(k) + " " + QString::fromStdString(tekst));
    }
    void RysujWykres(Kontrolka k, const StanWykresu& stan) override {
        Add("rysuj " + Name(k) + " " + Stan(stan));
    }
    void UstawWidocznosc(Kontrolka k, bool widoczna) override {
        Add("widocznosc " + Name(k) + (widoczna ? " 1" : " 0"));
    }
    void PokazStrone(Strona s) override {
        static const char* const nazwy[] = {"FunkcjaLiniowa", "FunkcjaKwadratowa", "StronaAutora"};
        Add(QStringLiteral("strona ") + nazwy[static_cast<int>(s)]);
    }
    void Zamknij() override { Add("zamknij"); }
    void UstawFokus(Kontrolka k) override { Add("fokus " + Name(k)); }
    void Oglos(Kontrolka k, const Ogloszenie& o) override {
        QString line = (o.oOknie ? "oglos-w-oknie " : "oglos ") + Name(k);
        line += o.poWartosci ? QStringLiteral(" po-wartosci [") +
                                   QString::fromStdString(o.wartoscPoPrzytrzymaniu) + "] "
                             : QStringLiteral(" zaraz ");
        Add(line + QString::fromStdString(o.tekst));
    }
    void StartTimer(Timer t, int ms) override {
        running[t] = ms;
        Add("start " + TimerName(t) + " " + QString::number(ms));
    }
    void StopTimer(Timer t) override {
        // Stopping a timer that does not run is no call worth recording.
        if (running.erase(t) > 0) {
            Add("stop " + TimerName(t));
        }
    }
    void PokazPodpowiedz(const TLayoutRow& wiersz, const std::string& tekst) override {
        shownHint = true;
        Add(QStringLiteral("podpowiedz ") + wiersz.Name + " " + QString::fromStdString(tekst));
    }
    void UkryjPodpowiedz() override {
        // Hiding what does not show is idempotent: recorded only when a hint showed.
        if (shownHint) {
            shownHint = false;
            Add("ukryj");
        }
    }
    void OdtworzDzwiek(const StanWykresu& stan) override {
        Add(QStringLiteral("graj ") + NazwaRodzaju(stan.rodzaj) + " " + Stan(stan));
    }
    void ZatrzymajDzwiek() override { Add("cisza"); }
    void KopiujWykres(Kontrolka k, const StanWykresu&, const std::string& przepis) override {
        Add("kopiuj " + Name(k) + " " + QString::fromStdString(przepis));
    }
    void ZapiszWykres(Kontrolka k, const StanWykresu&, const std::string& nazwa) override {
        Add("zapisz " + Name(k) + " " + QString::fromStdString(nazwa));
    }

    bool shownHint = false;

private:
    void Add(const QString& line) { calls.append(line); }
};

} // namespace orvanta
