// The printed sheet as the core composes it: the graph's whole factor at a printer's
// resolution, the page in dots, every box on the page in its order without overlaps, and
// the sheet's texts.

#include <QTest>
#include <cmath>
#include <string>
#include <vector>

#include "QuadraticSettings.h"
#include "layout/Wersja.h"
#include "print/ArkuszWydruku.h"
#include "texts/OpisWykresu.h"

using namespace orvanta;

namespace {

// The largest k ≥ 1 whose 465 · k dots are at most 12 cm wide at `dpi`, by trying each k
// in centimetres (a different path from the core's integer formula).
int SlowFactor(int dpi) {
    int k = 1;
    while (465.0L * (k + 1) / dpi * 2.54L <= 12.0L + 1e-12L) {
        ++k;
    }
    return k;
}

struct Box {
    int x, y, w, h;
};

bool Overlap(const Box& p, const Box& q) {
    return p.x < q.x + q.w && q.x < p.x + p.w && p.y < q.y + q.h && q.y < p.y + p.h;
}

// What is wrong with the sheet's geometry: every box inside the page, the name and the
// formulas above the graph, the description under it, the footer last, nothing over
// anything else, the graph centred. Empty when all is well.
QString GeometryFault(const ArkuszWydruku& s) {
    const Box graph{s.xWykresu, s.yWykresu, s.SzerokoscObrazu(), s.WysokoscObrazu()};
    std::vector<Box> boxes;
    for (const NapisArkusza& n : s.napisy) {
        boxes.push_back({n.x, n.y, n.szerokosc, n.wysokosc});
    }
    boxes.push_back(graph);
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        const Box& b = boxes[i];
        if (b.x < 0 || b.y < 0 || b.w <= 0 || b.h <= 0 || b.x + b.w > s.szerokosc ||
            b.y + b.h > s.wysokosc) {
            return QStringLiteral("box %1 leaves the page").arg(i);
        }
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            if (Overlap(b, boxes[j])) {
                return QStringLiteral("boxes %1 and %2 overlap").arg(i).arg(j);
            }
        }
    }
    // Top to bottom: three rows above the graph, the rest below, in the order given.
    for (std::size_t i = 0; i + 1 < s.napisy.size(); ++i) {
        if (s.napisy[i + 1].y < s.napisy[i].y + s.napisy[i].wysokosc) {
            return QStringLiteral("text %1 is not below text %2").arg(i + 1).arg(i);
        }
    }
    if (s.napisy.size() < 5 || s.napisy[2].y + s.napisy[2].wysokosc > graph.y ||
        s.napisy[3].y < graph.y + graph.h) {
        return QStringLiteral("the graph is not between the formulas and the description");
    }
    const int left = graph.x;
    const int right = s.szerokosc - graph.x - graph.w;
    if (std::abs(left - right) > 1) {
        return QStringLiteral("the graph is not centred: %1 dots left, %2 right")
            .arg(left)
            .arg(right);
    }
    return {};
}

std::string Joined(const std::vector<std::string>& sentences) {
    std::string text;
    for (const std::string& s : sentences) {
        text += (text.empty() ? "" : " ") + s;
    }
    return text;
}

} // namespace

class TestPrintSheet : public QObject {
    Q_OBJECT
private slots:
    // Worked by hand: 465 · k / dpi inches against 12 cm = 4.724 in.
    void factor_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("factor");
        QTest::addRow("72 dpi: even k = 1 is 16.4 cm") << 72 << 1;
        QTest::addRow("150 dpi: k = 2 would be 15.7 cm") << 150 << 1;
        QTest::addRow("203 dpi: 11.6 cm") << 203 << 2;
        QTest::addRow("300 dpi: 11.8 cm") << 300 << 3;
        QTest::addRow("360 dpi: 9.8 cm, k = 4 would be 13.1") << 360 << 3;
        QTest::addRow("600 dpi") << 600 << 6;
        QTest::addRow("720 dpi: 11.5 cm") << 720 << 7;
        QTest::addRow("1200 dpi") << 1200 << 12;
        QTest::addRow("2400 dpi") << 2400 << 24;
        QTest::addRow("3937 dpi: exactly 12 cm at k = 40") << 3937 << 40;
        QTest::addRow("3936 dpi: k = 40 just over") << 3936 << 39;
    }
    void factor() {
        QFETCH(int, dpi);
        QFETCH(int, factor);
        QCOMPARE(KrotnoscWykresu(dpi), factor);
        QCOMPARE(SkladArkusza(StanWykresu{}, Papier::A4, dpi).krotnosc, factor);
    }

    void factorSweep() {
        for (int dpi = 1; dpi <= 10000; ++dpi) {
            QCOMPARE(KrotnoscWykresu(dpi), SlowFactor(dpi));
        }
    }

    // The paper in dots (mm · dpi / 25.4, to the nearest dot).
    void page_data() {
        QTest::addColumn<int>("paper");
        QTest::addColumn<int>("dpi");
        QTest::addColumn<int>("width");
        QTest::addColumn<int>("height");
        QTest::addRow("A4 300") << int(Papier::A4) << 300 << 2480 << 3508;
        QTest::addRow("A4 600") << int(Papier::A4) << 600 << 4961 << 7016;
        QTest::addRow("A4 72") << int(Papier::A4) << 72 << 595 << 842;
        QTest::addRow("Letter 300") << int(Papier::Letter) << 300 << 2550 << 3300;
        QTest::addRow("Letter 1200") << int(Papier::Letter) << 1200 << 10200 << 13200;
    }
    void page() {
        QFETCH(int, paper);
        QFETCH(int, dpi);
        QFETCH(int, width);
        QFETCH(int, height);
        const ArkuszWydruku s = SkladArkusza(StanWykresu{}, static_cast<Papier>(paper), dpi);
        QCOMPARE(s.szerokosc, width);
        QCOMPARE(s.wysokosc, height);
        QCOMPARE(s.dpi, dpi);
    }

    // Every paper at the usual resolutions, the longest descriptions among them.
    void geometry() {
        const std::vector<StanWykresu> states = {
            {RodzajFunkcji::Liniowa, 2, 3, 0, 6},       {RodzajFunkcji::Liniowa, 0, -3, 0, 1},
            {RodzajFunkcji::Kwadratowa, 2, 3, 4, 6},    {RodzajFunkcji::Kwadratowa, 3, 1, -1, 10},
            {RodzajFunkcji::Kwadratowa, -5, 10, 10, 1}, {RodzajFunkcji::Kwadratowa, 0, 0, 0, 20}};
        for (const Papier paper : {Papier::A4, Papier::Letter}) {
            for (const int dpi : {72, 96, 150, 300, 600, 1200, 2400}) {
                for (const StanWykresu& state : states) {
                    const QString fault = GeometryFault(SkladArkusza(state, paper, dpi));
                    QVERIFY2(fault.isEmpty(),
                             qPrintable(QStringLiteral("%1 at %2 dpi, a=%3 b=%4 c=%5: %6")
                                            .arg(NazwaPapieru(paper))
                                            .arg(dpi)
                                            .arg(state.a)
                                            .arg(state.b)
                                            .arg(state.c)
                                            .arg(fault)));
                }
            }
        }
        test::ForEachQuadraticSetting([](int a, int b, int c) {
            const QString fault = GeometryFault(
                SkladArkusza({RodzajFunkcji::Kwadratowa, a, b, c, 6}, Papier::Letter, 300));
            QVERIFY2(
                fault.isEmpty(),
                qPrintable(QStringLiteral("a=%1 b=%2 c=%3: %4").arg(a).arg(b).arg(c).arg(fault)));
        });
    }

    // Resolutions no printer has: a sheet all the same, nothing out of bounds.
    void extremeResolutions() {
        for (const int dpi : {-600, 0, 1, 20000, 2147483647}) {
            const ArkuszWydruku s = SkladArkusza(StanWykresu{}, Papier::A4, dpi);
            QVERIFY(s.dpi >= 1 && s.dpi <= 10000);
            QVERIFY(s.krotnosc >= 1);
            QVERIFY(!s.napisy.empty());
        }
        QCOMPARE(KrotnoscWykresu(0), 1);
        QCOMPARE(KrotnoscWykresu(-5), 1);
    }

    // The texts, top to bottom, as the window writes them.
    void texts_data() {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<QStringList>("top");
        QTest::addRow("initial line")
            << int(RodzajFunkcji::Liniowa) << 2 << 3 << 0
            << QStringList{"Funkcja liniowa", "y = ax + b", "Aktualna postać funkcji: y = 2x + 3"};
        QTest::addRow("line with a trailing space in the window")
            << int(RodzajFunkcji::Liniowa) << -1 << 0 << 0
            << QStringList{"Funkcja liniowa", "y = ax + b", "Aktualna postać funkcji: y = -x"};
        QTest::addRow("initial parabola")
            << int(RodzajFunkcji::Kwadratowa) << 2 << 3 << 4
            << QStringList{"Funkcja kwadratowa", "y = ax² + bx + c",
                           "Aktualna postać funkcji: y = 2x^ + 3x + 4"};
        QTest::addRow("parabola at the ends")
            << int(RodzajFunkcji::Kwadratowa) << -5 << -10 << 10
            << QStringList{"Funkcja kwadratowa", "y = ax² + bx + c",
                           "Aktualna postać funkcji: y = -5x^ - 10x + 10"};
    }
    void texts() {
        QFETCH(int, kind);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(QStringList, top);
        // Graph size 7: the axes from −8 to 8.
        const StanWykresu state{static_cast<RodzajFunkcji>(kind), a, b, c, 7};
        const ArkuszWydruku s = SkladArkusza(state, Papier::A4, 600);
        QVERIFY(s.napisy.size() > 4);
        for (int i = 0; i < 3; ++i) {
            QCOMPARE(QString::fromStdString(s.napisy[i].tekst), top[i]);
        }
        QVERIFY(s.napisy[0].pogrubiony);
        QCOMPARE(QString::fromStdString(s.napisy.back().tekst),
                 QStringLiteral("Orvanta, wersja ") + QString::fromUtf8(WersjaProgramu()));
        // The description, one sentence a line, every word of it and nothing else.
        std::vector<std::string> sentences;
        for (std::size_t i = 3; i + 1 < s.napisy.size(); ++i) {
            const std::string& line = s.napisy[i].tekst;
            QVERIFY2(line.size() > 1 && line.back() == '.' && line.front() != ' ', line.c_str());
            sentences.push_back(line);
        }
        const std::string description = state.rodzaj == RodzajFunkcji::Liniowa
                                            ? OpisFunkcjiLiniowej(a, b, 8)
                                            : OpisFunkcjiKwadratowej(a, b, c, 8);
        QCOMPARE(QString::fromStdString(Joined(sentences)),
                 QString::fromStdString(description).trimmed());
        QVERIFY(QString::fromStdString(sentences.back()) ==
                QStringLiteral("Widoczny zakres osi: od −8 do 8."));
    }
};

QTEST_GUILESS_MAIN(TestPrintSheet)
#include "test_print_sheet.moc"
