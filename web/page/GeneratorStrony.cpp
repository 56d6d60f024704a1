// Writes the browser page from its template, every text and number of it taken from the
// core: the window's layout (captions, hints, tick captions, sizes), the application's
// title, the emblem's text and the save action's name.
//   orvanta-page TEMPLATE OUTPUT
// The template holds the page's structure; each {{Field argument…}} in it is replaced:
//   {{Title}}                 the application's title
//   {{Caption NAME}}          the caption of the layout's control NAME
//   {{Hint NAME}}             its hint
//   {{Width NAME}}, {{Height NAME}}   its size in pixels
//   {{Label NAME}}            the caption of the label that names control NAME
//   {{Scale NAME}}            the captions beneath slider NAME, left to right, space-separated
//   {{Formula NAME EXPONENT}} the caption of NAME with the caption of EXPONENT raised (<sup>)
//                             after its first "x"
//   {{About PANEL}}           the labels of PANEL, top to bottom, as paragraphs classed by
//                             their colour
//   {{Emblem}}, {{Save}}      the emblem's text alternative, the save action's name
// A field naming no control of the layout, or one the template does not know, fails the
// build (exit code 1, one line on stderr), so a renamed control is found when the page is
// built, not when it is shown.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "layout/UkladOkna.h"
#include "texts/TekstyCzytnika.h"
#include "texts/TekstyZapisu.h"

using namespace orvanta;

namespace {

std::string Html(const std::string& tekst) {
    std::string out;
    for (const char z : tekst) {
        switch (z) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        case '"':
            out += "&quot;";
            break;
        default:
            out += z;
        }
    }
    return out;
}

const TLayoutRow& Row(const std::string& nazwa) {
    const TLayoutRow* wiersz = WierszUkladu(nazwa);
    if (wiersz == nullptr) {
        throw std::runtime_error("the layout has no control \"" + nazwa + "\"");
    }
    return *wiersz;
}

std::string Required(const char* tekst, const std::string& nazwa, const char* czego) {
    if (tekst == nullptr) {
        throw std::runtime_error("\"" + nazwa + "\" has no " + czego);
    }
    return tekst;
}

// The colour names of the page's style sheet (style.css), for the about page's lines.
std::string CssClass(TColor kolor) {
    struct Nazwa {
        TColor kolor;
        const char* nazwa;
    };
    static constexpr Nazwa nazwy[] = {{clNavy, "navy"},  {clBlue, "blue"},     {clGreen, "green"},
                                      {clRed, "red"},    {clYellow, "yellow"}, {clMaroon, "maroon"},
                                      {clBlack, "black"}};
    for (const Nazwa& n : nazwy) {
        if (n.kolor == kolor) {
            return n.nazwa;
        }
    }
    throw std::runtime_error("no class for a label's colour");
}

std::string Podzialka(const std::string& suwak) {
    Row(suwak);
    const std::vector<const TLayoutRow*> opisy = PodzialkaSuwaka(suwak);
    if (opisy.empty()) {
        throw std::runtime_error("the slider \"" + suwak + "\" has no captions beneath it");
    }
    std::string out;
    for (const TLayoutRow* opis : opisy) {
        out += (out.empty() ? "" : " ") + Required(opis->Caption, opis->Name, "caption");
    }
    return out;
}

std::string LabelOf(const std::string& kontrolka) {
    Row(kontrolka);
    for (const TLayoutRow& w : UkladOkna()) {
        if (w.FocusControl != nullptr && kontrolka == w.FocusControl) {
            return Required(w.Caption, w.Name, "caption");
        }
    }
    throw std::runtime_error("no label names \"" + kontrolka + "\"");
}

std::string Wzor(const std::string& nazwa, const std::string& wykladnik) {
    const std::string wzor = Required(Row(nazwa).Caption, nazwa, "caption");
    const std::string potega = Required(Row(wykladnik).Caption, wykladnik, "caption");
    const std::size_t x = wzor.find('x');
    if (x == std::string::npos) {
        throw std::runtime_error("\"" + nazwa + "\" has no x for its exponent");
    }
    return Html(wzor.substr(0, x + 1)) + "<sup>" + Html(potega) + "</sup>" +
           Html(wzor.substr(x + 1));
}

std::string Napisy(const std::string& panel, const std::string& indent) {
    Row(panel);
    std::vector<const TLayoutRow*> napisy;
    for (const TLayoutRow& w : UkladOkna()) {
        if (w.Kind == TKind::Label && w.Parent != nullptr && panel == w.Parent) {
            napisy.push_back(&w);
        }
    }
    std::stable_sort(napisy.begin(), napisy.end(),
                     [](const TLayoutRow* l, const TLayoutRow* r) { return l->Top < r->Top; });
    std::string out;
    for (const TLayoutRow* n : napisy) {
        const TColor kolor = n->Font ? n->Font->Color : clWindowText;
        out += (out.empty() ? "" : "\n" + indent) + "<p class=\"" + CssClass(kolor) + "\">" +
               Html(Required(n->Caption, n->Name, "caption")) + "</p>";
    }
    return out;
}

// The text of one field, its words split at spaces; `indent` indents its further lines.
std::string Field(const std::string& pole, const std::string& indent) {
    std::istringstream slowa(pole);
    std::string rodzaj, a, b, reszta;
    slowa >> rodzaj >> a >> b;
    const bool jeden = !a.empty() && b.empty();
    if (slowa >> reszta) {
        throw std::runtime_error("too many words in {{" + pole + "}}");
    }
    if (rodzaj == "Title" && a.empty()) {
        return Html(TytulAplikacji);
    }
    if (rodzaj == "Emblem" && a.empty()) {
        return Html(OpisGodla);
    }
    if (rodzaj == "Save" && a.empty()) {
        return Html(NapisZapisuWykresu);
    }
    if (rodzaj == "Caption" && jeden) {
        return Html(Required(Row(a).Caption, a, "caption"));
    }
    if (rodzaj == "Hint" && jeden) {
        return Html(Required(Row(a).Hint, a, "hint"));
    }
    if (rodzaj == "Width" && jeden) {
        return std::to_string(Row(a).Width);
    }
    if (rodzaj == "Height" && jeden) {
        return std::to_string(Row(a).Height);
    }
    if (rodzaj == "Label" && jeden) {
        return Html(LabelOf(a));
    }
    if (rodzaj == "Scale" && jeden) {
        return Html(Podzialka(a));
    }
    if (rodzaj == "Formula" && !b.empty()) {
        return Wzor(a, b);
    }
    if (rodzaj == "About" && jeden) {
        return Napisy(a, indent);
    }
    throw std::runtime_error("unknown field {{" + pole + "}}");
}

std::string FillTemplate(const std::string& szablon) {
    std::string out;
    std::size_t od = 0;
    while (true) {
        const std::size_t poczatek = szablon.find("{{", od);
        if (poczatek == std::string::npos) {
            return out + szablon.substr(od);
        }
        const std::size_t koniec = szablon.find("}}", poczatek);
        if (koniec == std::string::npos) {
            throw std::runtime_error("a field without its closing }}");
        }
        out += szablon.substr(od, poczatek - od);
        // The field's line is indented by the spaces that begin it.
        const std::size_t lineStart = out.rfind('\n') + 1; // 0 on the first line
        const std::size_t indentEnd = std::min(out.find_first_not_of(' ', lineStart), out.size());
        out += Field(szablon.substr(poczatek + 2, koniec - poczatek - 2),
                     std::string(indentEnd - lineStart, ' '));
        od = koniec + 2;
    }
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: orvanta-page TEMPLATE OUTPUT\n");
        return 2;
    }
    std::ifstream wejscie(argv[1], std::ios::binary);
    if (!wejscie) {
        std::fprintf(stderr, "orvanta-page: cannot read %s\n", argv[1]);
        return 1;
    }
    std::ostringstream szablon;
    szablon << wejscie.rdbuf();
    std::string strona;
    try {
        strona = FillTemplate(szablon.str());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "orvanta-page: %s: %s\n", argv[1], e.what());
        return 1;
    }
    std::ofstream plik(argv[2], std::ios::binary | std::ios::trunc);
    plik << strona;
    plik.close();
    if (!plik) {
        std::fprintf(stderr, "orvanta-page: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
