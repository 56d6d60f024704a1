#include "commandline/WierszPolecen.h"

#include <algorithm>
#include <charconv>
#include <optional>

namespace orvanta {
namespace {

using Action = CommandLine::Action;

CommandLine Fail(const std::string& what) {
    CommandLine command;
    command.action = Action::Error;
    command.error = what + " (see 'orvanta --help')";
    return command;
}

// A whole number in decimal with an optional sign, or nothing ("2.5", "1e1", "", "0x3"
// and numbers beyond long long are not).
std::optional<long long> WholeNumber(std::string_view text) {
    if (text.size() > 1 && text.front() == '+' && text[1] != '-') {
        text.remove_prefix(1);
    }
    long long value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    if (text.empty() || error != std::errc{} || stop != end) {
        return std::nullopt;
    }
    return value;
}

// The value of a slider given on the command line, or the error that names it.
std::optional<int> SliderValue(std::string_view arg, ZakresSuwaka range, const std::string& what,
                               std::string& error) {
    const std::optional<long long> value = WholeNumber(arg);
    if (!value || !range.Zawiera(*value)) {
        error = what + " must be a whole number from " + std::to_string(range.min) + " to " +
                std::to_string(range.max) + ", not " + Quoted(arg);
        return std::nullopt;
    }
    return static_cast<int>(*value);
}

bool LooksLikeOption(std::string_view arg) {
    return arg.size() > 1 && arg.front() == '-' && !WholeNumber(arg);
}

const char* OptionName(Action action) {
    switch (action) {
    case Action::Sound:
        return "--sound";
    case Action::Pdf:
        return "--pdf";
    default:
        return "--render";
    }
}

// "a4", "Letter", "LETTER" …: the paper, or nothing.
std::optional<Papier> PaperNamed(std::string_view name) {
    for (const Papier paper : {Papier::A4, Papier::Letter}) {
        const std::string_view known = NazwaPapieru(paper);
        if (name.size() == known.size() &&
            std::equal(name.begin(), name.end(), known.begin(), [](char x, char y) {
                const auto lower = [](char ch) {
                    return ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch;
                };
                return lower(x) == lower(y);
            })) {
            return paper;
        }
    }
    return std::nullopt;
}

// argv[first - 1] is the action's option (--render, --sound or --pdf), argv[first] the
// function's name; what follows are its coefficients and the options. --pdf takes further
// groups, each after its own --pdf.
CommandLine ParseGraph(int argc, const char* const* argv, int first, Action action) {
    const std::string option = OptionName(action);
    CommandLine command;
    command.action = action;
    bool outputGiven = false;
    bool paperGiven = false;
    int i = first;
    for (;;) {
        if (i >= argc) {
            return Fail(option + " needs a function: liniowa or kwadratowa");
        }
        const std::string_view kind = argv[i];
        StanWykresu graph;
        if (kind == "liniowa") {
            graph.rodzaj = RodzajFunkcji::Liniowa;
        } else if (kind == "kwadratowa") {
            graph.rodzaj = RodzajFunkcji::Kwadratowa;
        } else {
            return Fail("unknown function " + Quoted(kind) + " for " + option +
                        ": liniowa or kwadratowa");
        }

        ++i;
        int* const coefficients[] = {&graph.a, &graph.b, &graph.c};
        const char* const names[] = {"a", "b", "c"};
        std::string error;
        for (int k = 0; k < LiczbaWspolczynnikow(graph.rodzaj); ++k, ++i) {
            const std::string what =
                std::string("coefficient ") + names[k] + " of " + option + " " + std::string(kind);
            if (i >= argc || LooksLikeOption(argv[i])) {
                return Fail("missing " + what);
            }
            const std::optional<int> value =
                SliderValue(argv[i], ZakresWspolczynnika(graph.rodzaj, k), what, error);
            if (!value) {
                return Fail(error);
            }
            *coefficients[k] = *value;
        }

        bool sizeGiven = false;
        bool nextGroup = false;
        for (; i < argc && !nextGroup; ++i) {
            const std::string_view arg = argv[i];
            const bool pdfOnly = arg == "--pdf" || arg == "--papier";
            if ((arg != "--rozmiar" && arg != "-o" && !pdfOnly) ||
                (pdfOnly && action != Action::Pdf)) {
                return Fail(LooksLikeOption(arg)
                                ? "unknown option " + Quoted(arg) + " for " + option
                                : "unexpected argument " + Quoted(arg) + " after the coefficients");
            }
            if (arg == "--pdf") {
                nextGroup = true;
                continue;
            }
            bool& given = arg == "-o" ? outputGiven : arg == "--papier" ? paperGiven : sizeGiven;
            if (given) {
                return Fail(std::string(arg) + " is given twice" +
                            (arg == "--rozmiar" && action == Action::Pdf ? " for one graph" : ""));
            }
            given = true;
            if (i + 1 >= argc) {
                return Fail(arg == "-o"         ? "-o needs a file name (- for standard output)"
                            : arg == "--papier" ? "--papier needs the paper: A4 or Letter"
                                                : "--rozmiar needs the graph size, " +
                                                      TekstZakresu(ZakresRozmiaru(), " to "));
            }
            const std::string_view value = argv[++i];
            if (arg == "-o") {
                if (value.empty()) {
                    return Fail("-o needs a file name, not an empty one");
                }
                command.output = value;
                continue;
            }
            if (arg == "--papier") {
                const std::optional<Papier> paper = PaperNamed(value);
                if (!paper) {
                    return Fail("unknown paper " + Quoted(value) + " for --papier: A4 or Letter");
                }
                command.paper = *paper;
                continue;
            }
            const std::optional<int> size =
                SliderValue(value, ZakresRozmiaru(), "the graph size (--rozmiar)", error);
            if (!size) {
                return Fail(error);
            }
            graph.rozmiar = *size;
        }
        command.graphs.push_back(graph);
        if (!nextGroup) {
            break;
        }
    }
    if (!outputGiven) {
        return Fail(option + " needs -o FILE (- for standard output)");
    }
    command.graph = command.graphs.front();
    if (action != Action::Pdf) {
        command.graphs.clear();
    }
    return command;
}

} // namespace

std::string CannotWrite(const std::string& output, const char* what, const std::string& reason) {
    const std::string where =
        output == "-" ? std::string("standard output") : Quoted(output, std::string_view::npos);
    return std::string("cannot write the ") + what + " to " + where + ": " + reason;
}

std::string Quoted(std::string_view arg, std::size_t longest) {
    std::string text;
    for (const char ch : arg.substr(0, longest)) {
        const auto byte = static_cast<unsigned char>(ch);
        text += byte < 0x20 || byte == 0x7F ? '?' : ch;
    }
    return "'" + text + (arg.size() > longest ? "…'" : "'");
}

CommandLine ParseCommandLine(int argc, const char* const* argv, bool withPdf) {
    if (argc <= 1) {
        return {};
    }
    const std::string_view first = argv[1];
    if (first == "--render") {
        return ParseGraph(argc, argv, 2, Action::Render);
    }
    if (first == "--sound") {
        return ParseGraph(argc, argv, 2, Action::Sound);
    }
    if (withPdf && first == "--pdf") {
        return ParseGraph(argc, argv, 2, Action::Pdf);
    }
    if (first != "--help" && first != "--version") {
        return Fail("unknown argument " + Quoted(first));
    }
    if (argc > 2) {
        return Fail("unexpected argument " + Quoted(argv[2]) + " after " + std::string(first));
    }
    CommandLine command;
    command.action = first == "--help" ? Action::Help : Action::Version;
    return command;
}

std::string UsageText(bool withPdf) {
    // The ranges and the default size are the sliders', as the core holds them.
    using R = RodzajFunkcji;
    const std::string linear = TekstZakresu(ZakresWspolczynnika(R::Liniowa, 0), " to ");
    const std::string quadraticA = TekstZakresu(ZakresWspolczynnika(R::Kwadratowa, 0), " to ");
    const std::string quadraticBC = TekstZakresu(ZakresWspolczynnika(R::Kwadratowa, 1), " to ");
    const std::string size = TekstZakresu(ZakresRozmiaru(), " (smallest range) to ");
    return "Usage: orvanta\n"
           "       orvanta --render liniowa A B [--rozmiar N] -o FILE\n"
           "       orvanta --render kwadratowa A B C [--rozmiar N] -o FILE\n"
           "       orvanta --sound liniowa A B [--rozmiar N] -o FILE.wav\n"
           "       orvanta --sound kwadratowa A B C [--rozmiar N] -o FILE.wav\n" +
           std::string(withPdf ? "       orvanta --pdf liniowa A B [--rozmiar N] -o FILE.pdf\n"
                                 "       orvanta --pdf kwadratowa A B C [--rozmiar N] -o FILE.pdf\n"
                                 "       orvanta --pdf GRAPH [--pdf GRAPH]... [--papier A4|Letter]"
                                 " -o FILE.pdf\n"
                               : "") +
           "       orvanta --help | --version\n"
           "\n"
           "Without arguments, opens the window with the graphs of y = ax + b and\n"
           "y = ax\xC2\xB2 + bx + c.\n"
           "\n"
           "  --render liniowa A B        write the graph of y = Ax + B as a PNG image,\n"
           "                              pixel for pixel as the window shows it;\n"
           "                              A and B are whole numbers from " +
           linear +
           "\n"
           "  --render kwadratowa A B C   the same for y = Ax\xC2\xB2 + Bx + C; A from " +
           quadraticA +
           ",\n"
           "                              B and C from " +
           quadraticBC +
           "\n"
           "  --sound liniowa A B         write the audio trace of y = Ax + B as a WAV file:\n"
           "  --sound kwadratowa A B C    3 s of 16-bit stereo at 44,100 Hz, x sweeping the\n"
           "                              graph from left (left ear) to right (right ear),\n"
           "                              the pitch following y from 220 Hz at the bottom\n"
           "                              edge to 880 Hz at the top, silent where the curve\n"
           "                              leaves the graph, a click at each zero and a\n"
           "                              lower burst at a parabola's vertex\n" +
           std::string(
               withPdf
                   ? "  --pdf liniowa A B           write the graph's printed sheet as a PDF "
                     "file:\n"
                     "  --pdf kwadratowa A B C      one portrait page with the page's name, the\n"
                     "                              formulas, the graph (each pixel a square of\n"
                     "                              whole printer dots, 11.8 cm wide), its\n"
                     "                              description and the program's version;\n"
                     "                              each further --pdf group (its own --rozmiar\n"
                     "                              after it) adds one sheet to the same file\n"
                     "  --papier A4|Letter          the PDF's paper; default A4\n"
                   : "") +
           "  --rozmiar N                 the graph size, " + size + "; default " +
           std::to_string(StanWykresu{}.rozmiar) + "\n" +
           std::string(withPdf ? "  -o FILE                     the PNG, WAV or PDF file to write; "
                                 "- for standard\n"
                                 "                              output\n"
                               : "  -o FILE                     the PNG or WAV file to write; - "
                                 "for standard output\n") +
           "  --help                      show this help and exit\n"
           "  --version                   show the version and exit\n"
           "\n"
           "Examples: orvanta --render kwadratowa 1 -2 -3 --rozmiar 4 -o parabola.png\n"
           "          orvanta --sound kwadratowa -2 3 4 -o parabola.wav\n" +
           std::string(
               withPdf ? "          orvanta --pdf liniowa 2 3 --pdf kwadratowa 1 -2 -3 --rozmiar 4"
                         " -o karty.pdf\n"
                       : "");
}

} // namespace orvanta
