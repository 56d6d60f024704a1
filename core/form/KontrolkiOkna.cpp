#include "form/KontrolkiOkna.h"

namespace orvanta {

const char* NazwaKontrolki(Kontrolka k) {
    switch (k) {
    case Kontrolka::pctOrvanta:
        return "pctOrvanta";
    case Kontrolka::tshFunkcjaLiniowa:
        return "tshFunkcjaLiniowa";
    case Kontrolka::tshFunkcjaKwadratowa:
        return "tshFunkcjaKwadratowa";
    case Kontrolka::tshStronaAutora:
        return "tshStronaAutora";
    case Kontrolka::tbrRegulacjaWspLinA:
        return "tbrRegulacjaWspLinA";
    case Kontrolka::tbrRegulacjaWspLinB:
        return "tbrRegulacjaWspLinB";
    case Kontrolka::tbrRegulacjaWspKwA:
        return "tbrRegulacjaWspKwA";
    case Kontrolka::tbrRegulacjaWspKwB:
        return "tbrRegulacjaWspKwB";
    case Kontrolka::tbrRegulacjaWspKwC:
        return "tbrRegulacjaWspKwC";
    case Kontrolka::tbrRegulacjaSkaliWykresu:
        return "tbrRegulacjaSkaliWykresu";
    case Kontrolka::lblWartoscWspLinA:
        return "lblWartoscWspLinA";
    case Kontrolka::lblWartoscWspLinB:
        return "lblWartoscWspLinB";
    case Kontrolka::lblWartoscWspKwA:
        return "lblWartoscWspKwA";
    case Kontrolka::lblWartoscWspKwB:
        return "lblWartoscWspKwB";
    case Kontrolka::lblWartoscWspKwC:
        return "lblWartoscWspKwC";
    case Kontrolka::lblPrzepisFunkcjiLiniowej:
        return "lblPrzepisFunkcjiLiniowej";
    case Kontrolka::lblPrzepisFunkcjiKwadratowej:
        return "lblPrzepisFunkcjiKwadratowej";
    case Kontrolka::imgWykresFunkcjiLiniowej:
        return "imgWykresFunkcjiLiniowej";
    case Kontrolka::imgWykresFunkcjiKwadratowej:
        return "imgWykresFunkcjiKwadratowej";
    case Kontrolka::gbxSkalaWykresu:
        return "gbxSkalaWykresu";
    case Kontrolka::btnKoniecPracy:
        return "btnKoniecPracy";
    case Kontrolka::pnlZelwo:
        return "pnlZelwo";
    }
    return "";
}

Kontrolka KontrolkaSuwaka(Suwak s) {
    switch (s) {
    case Suwak::WspLinA:
        return Kontrolka::tbrRegulacjaWspLinA;
    case Suwak::WspLinB:
        return Kontrolka::tbrRegulacjaWspLinB;
    case Suwak::WspKwA:
        return Kontrolka::tbrRegulacjaWspKwA;
    case Suwak::WspKwB:
        return Kontrolka::tbrRegulacjaWspKwB;
    case Suwak::WspKwC:
        return Kontrolka::tbrRegulacjaWspKwC;
    case Suwak::Skala:
        return Kontrolka::tbrRegulacjaSkaliWykresu;
    }
    return Kontrolka::tbrRegulacjaSkaliWykresu;
}

std::optional<Suwak> SuwakKontrolki(Kontrolka k) {
    for (Suwak s : WszystkieSuwaki) {
        if (KontrolkaSuwaka(s) == k) {
            return s;
        }
    }
    return std::nullopt;
}

std::optional<RodzajFunkcji> RodzajSuwaka(Suwak s) {
    switch (s) {
    case Suwak::WspLinA:
    case Suwak::WspLinB:
        return RodzajFunkcji::Liniowa;
    case Suwak::WspKwA:
    case Suwak::WspKwB:
    case Suwak::WspKwC:
        return RodzajFunkcji::Kwadratowa;
    case Suwak::Skala:
        break;
    }
    return std::nullopt;
}

int IndeksWspolczynnika(Suwak s) {
    switch (s) {
    case Suwak::WspLinA:
    case Suwak::WspKwA:
        return 0;
    case Suwak::WspLinB:
    case Suwak::WspKwB:
        return 1;
    case Suwak::WspKwC:
        return 2;
    case Suwak::Skala:
        break;
    }
    return -1;
}

std::optional<Kontrolka> EtykietaWartosci(Suwak s) {
    switch (s) {
    case Suwak::WspLinA:
        return Kontrolka::lblWartoscWspLinA;
    case Suwak::WspLinB:
        return Kontrolka::lblWartoscWspLinB;
    case Suwak::WspKwA:
        return Kontrolka::lblWartoscWspKwA;
    case Suwak::WspKwB:
        return Kontrolka::lblWartoscWspKwB;
    case Suwak::WspKwC:
        return Kontrolka::lblWartoscWspKwC;
    case Suwak::Skala:
        break;
    }
    return std::nullopt;
}

Kontrolka KontrolkaStrony(Strona s) {
    switch (s) {
    case Strona::FunkcjaLiniowa:
        return Kontrolka::tshFunkcjaLiniowa;
    case Strona::FunkcjaKwadratowa:
        return Kontrolka::tshFunkcjaKwadratowa;
    case Strona::StronaAutora:
        break;
    }
    return Kontrolka::tshStronaAutora;
}

Strona StronaFunkcji(RodzajFunkcji r) {
    return r == RodzajFunkcji::Liniowa ? Strona::FunkcjaLiniowa : Strona::FunkcjaKwadratowa;
}

std::optional<RodzajFunkcji> FunkcjaStrony(Strona s) {
    switch (s) {
    case Strona::FunkcjaLiniowa:
        return RodzajFunkcji::Liniowa;
    case Strona::FunkcjaKwadratowa:
        return RodzajFunkcji::Kwadratowa;
    case Strona::StronaAutora:
        break;
    }
    return std::nullopt;
}

Kontrolka ObrazFunkcji(RodzajFunkcji r) {
    return r == RodzajFunkcji::Liniowa ? Kontrolka::imgWykresFunkcjiLiniowej
                                       : Kontrolka::imgWykresFunkcjiKwadratowej;
}

Kontrolka PrzepisFunkcji(RodzajFunkcji r) {
    return r == RodzajFunkcji::Liniowa ? Kontrolka::lblPrzepisFunkcjiLiniowej
                                       : Kontrolka::lblPrzepisFunkcjiKwadratowej;
}

std::optional<Strona> StronaKontrolki(Kontrolka k) {
    switch (k) {
    case Kontrolka::tshFunkcjaLiniowa:
    case Kontrolka::tbrRegulacjaWspLinA:
    case Kontrolka::tbrRegulacjaWspLinB:
    case Kontrolka::lblWartoscWspLinA:
    case Kontrolka::lblWartoscWspLinB:
    case Kontrolka::lblPrzepisFunkcjiLiniowej:
    case Kontrolka::imgWykresFunkcjiLiniowej:
        return Strona::FunkcjaLiniowa;
    case Kontrolka::tshFunkcjaKwadratowa:
    case Kontrolka::tbrRegulacjaWspKwA:
    case Kontrolka::tbrRegulacjaWspKwB:
    case Kontrolka::tbrRegulacjaWspKwC:
    case Kontrolka::lblWartoscWspKwA:
    case Kontrolka::lblWartoscWspKwB:
    case Kontrolka::lblWartoscWspKwC:
    case Kontrolka::lblPrzepisFunkcjiKwadratowej:
    case Kontrolka::imgWykresFunkcjiKwadratowej:
        return Strona::FunkcjaKwadratowa;
    case Kontrolka::tshStronaAutora:
    case Kontrolka::pnlZelwo:
        return Strona::StronaAutora;
    case Kontrolka::pctOrvanta:
    case Kontrolka::tbrRegulacjaSkaliWykresu:
    case Kontrolka::gbxSkalaWykresu:
    case Kontrolka::btnKoniecPracy:
        break;
    }
    return std::nullopt;
}

Kontrolka PierwszaNaStronie(Strona s) {
    switch (s) {
    case Strona::FunkcjaLiniowa:
        return Kontrolka::tbrRegulacjaWspLinA;
    case Strona::FunkcjaKwadratowa:
        return Kontrolka::tbrRegulacjaWspKwA;
    case Strona::StronaAutora:
        break;
    }
    return Kontrolka::pnlZelwo;
}

} // namespace orvanta
