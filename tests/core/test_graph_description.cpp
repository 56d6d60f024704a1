// The words a screen reader says about each graph: hand-checked worked values, and every
// linear and quadratic setting read back from its text and checked exactly against the
// function (a zero is checked by substituting it, a vertex by evaluating the function at
// it), so no expectation comes from the code under test.

#include <QRegularExpression>
#include <QTest>

#include "QuadraticSettings.h"
#include <cmath>
#include <numeric>
#include <optional>

#include "frame/Skala.h"
#include "graph/StanWykresu.h"
#include "texts/OpisWykresu.h"
#include "texts/OpisWykresuMowiony.h"

using namespace orvanta;

namespace {

// (p + q·√m)/d as read from a text; q = 0 for a rational number.
struct Exact {
    long long p = 0, q = 0, m = 1, d = 1;
};

const QString kMinus = QString(QChar(0x2212));

long long Int(const QString& digits, bool negative = false) {
    bool ok = false;
    const long long v = digits.toLongLong(&ok);
    return ok ? (negative ? -v : v) : LLONG_MIN;
}

bool SquareFree(long long m) {
    for (long long k = 2; k * k <= m; ++k) {
        if (m % (k * k) == 0) {
            return false;
        }
    }
    return true;
}

// x itself when it is in simplest form: a positive denominator, no common factor of p, q
// and d, and a square-free radicand above 1 whenever there is a surd.
std::optional<Exact> Simplest(const Exact& x) {
    const long long g = std::gcd(std::gcd(std::llabs(x.p), std::llabs(x.q)), x.d);
    if (x.d < 1 || g != 1 || (x.q != 0 && (x.m < 2 || !SquareFree(x.m)))) {
        return std::nullopt;
    }
    return x;
}

// Parses one exact value in the forms a pupil reads: "7", "−3/2", "−√2/2", "3√5",
// "1 + √3", "(−3 − √7)/2". Refuses anything not in simplest form: a denominator of 1
// written out, a coefficient 1 before √, a radicand with a square factor, a common factor.
std::optional<Exact> Parse(const QString& text) {
    static const QRegularExpression rational(QStringLiteral("^(−?)(\\d+)(?:/(\\d+))?$"));
    static const QRegularExpression pureSurd(QStringLiteral("^(−?)(\\d*)√(\\d+)(?:/(\\d+))?$"));
    static const QRegularExpression sum(
        QStringLiteral("^(\\()?(−?)(\\d+) ([+−]) (\\d*)√(\\d+)(?:\\)/(\\d+))?$"));
    Exact x;
    if (const auto r = rational.match(text); r.hasMatch()) {
        x.p = Int(r.captured(2), !r.captured(1).isEmpty());
        x.d = r.captured(3).isEmpty() ? 1 : Int(r.captured(3));
        if (x.d <= 1 && !r.captured(3).isEmpty()) {
            return std::nullopt;
        }
    } else if (const auto s = pureSurd.match(text); s.hasMatch()) {
        x.q = s.captured(2).isEmpty() ? 1 : Int(s.captured(2));
        if (!s.captured(1).isEmpty()) {
            x.q = -x.q;
        }
        x.m = Int(s.captured(3));
        x.d = s.captured(4).isEmpty() ? 1 : Int(s.captured(4));
        if (s.captured(2) == QLatin1String("1") || (x.d <= 1 && !s.captured(4).isEmpty())) {
            return std::nullopt;
        }
    } else if (const auto t = sum.match(text); t.hasMatch()) {
        const bool bracketed = !t.captured(1).isEmpty();
        if (bracketed != !t.captured(7).isEmpty()) {
            return std::nullopt;
        }
        x.p = Int(t.captured(3), !t.captured(2).isEmpty());
        x.q = t.captured(5).isEmpty() ? 1 : Int(t.captured(5));
        if (t.captured(4) == kMinus) {
            x.q = -x.q;
        }
        x.m = Int(t.captured(6));
        x.d = bracketed ? Int(t.captured(7)) : 1;
        if (t.captured(5) == QLatin1String("1") || x.p == 0 || (bracketed && x.d <= 1)) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    return Simplest(x);
}

// a·x² + b·x + c = 0 exactly for x = (p + q√m)/d: times d², the rational part
// a(p² + q²m) + b·p·d + c·d² and the factor of √m, 2apq + b·q·d, both vanish.
bool IsZeroOf(const Exact& x, long long a, long long b, long long c) {
    const long long rational = a * (x.p * x.p + x.q * x.q * x.m) + b * x.p * x.d + c * x.d * x.d;
    const long long irrational = 2 * a * x.p * x.q + b * x.q * x.d;
    return rational == 0 && irrational == 0;
}

double Value(const Exact& x) {
    return (static_cast<double>(x.p) + static_cast<double>(x.q) * std::sqrt(double(x.m))) /
           static_cast<double>(x.d);
}

QString Field(const QString& text, const QString& pattern) {
    const QRegularExpression re(pattern);
    const auto m = re.match(text);
    return m.hasMatch() ? m.captured(1) : QString();
}

QString Minus(long long v) {
    return v < 0 ? kMinus + QString::number(-v) : QString::number(v);
}

QString Setting(int a, int b, int c, int zakres) {
    return QStringLiteral("a=%1 b=%2 c=%3 range=%4").arg(a).arg(b).arg(c).arg(zakres);
}

// The parts every description ends with, checked for any setting: the y-intercept and
// the range, typographic minus signs only, nothing undefined.
void CheckCommon(const QString& text, long long yIntercept, int zakres, const QString& where) {
    QVERIFY2(
        text.contains(QStringLiteral("Przecina oś y w punkcie (0, %1).").arg(Minus(yIntercept))),
        qPrintable(where + ": " + text));
    QVERIFY2(
        text.endsWith(
            QStringLiteral("Widoczny zakres osi: od %1 do %2.").arg(Minus(-zakres), Minus(zakres))),
        qPrintable(where + ": " + text));
    QVERIFY2(!text.contains(QLatin1Char('-')) && !text.contains(QLatin1String("nan")) &&
                 !text.contains(QLatin1String("inf")),
             qPrintable(where + ": " + text));
}

// The same values in the words a teacher reads them in: "minus 3 przez 2", "minus
// pierwiastek z 2, całość przez 2", "2 razy pierwiastek z 3", "minus 3 minus pierwiastek z
// 7, całość przez 2". The same refusals of anything not in simplest form.
std::optional<Exact> ParseSpoken(const QString& text) {
    static const QRegularExpression rational(QStringLiteral("^(minus )?(\\d+)(?: przez (\\d+))?$"));
    static const QRegularExpression surd(QStringLiteral(
        "^(?:(minus )?(\\d+) (plus|minus) |(minus ))?(?:(\\d+) razy )?pierwiastek z (\\d+)"
        "(?:, całość przez (\\d+))?$"));
    Exact x;
    if (const auto r = rational.match(text); r.hasMatch()) {
        x.p = Int(r.captured(2), !r.captured(1).isEmpty());
        x.d = r.captured(3).isEmpty() ? 1 : Int(r.captured(3));
        if (x.d <= 1 && !r.captured(3).isEmpty()) {
            return std::nullopt;
        }
    } else if (const auto s = surd.match(text); s.hasMatch()) {
        const bool whole = !s.captured(2).isEmpty();
        x.p = whole ? Int(s.captured(2), !s.captured(1).isEmpty()) : 0;
        x.q = s.captured(5).isEmpty() ? 1 : Int(s.captured(5));
        if (s.captured(3) == QLatin1String("minus") || !s.captured(4).isEmpty()) {
            x.q = -x.q;
        }
        x.m = Int(s.captured(6));
        x.d = s.captured(7).isEmpty() ? 1 : Int(s.captured(7));
        if (s.captured(5) == QLatin1String("1") || (whole && x.p == 0) ||
            (x.d <= 1 && !s.captured(7).isEmpty())) {
            return std::nullopt;
        }
    } else {
        return std::nullopt;
    }
    return Simplest(x);
}

QString SpokenInt(long long v) {
    return v < 0 ? QStringLiteral("minus %1").arg(-v) : QString::number(v);
}

// Nothing a screen reader would read as a symbol's name at its default punctuation level.
void CheckWordsOnly(const QString& text, const QString& where) {
    static const QRegularExpression symbol(QStringLiteral("[/()√²₀₁₂Δ=:;^\\-−]"));
    QVERIFY2(!symbol.match(text).hasMatch(), qPrintable(where + ": " + text));
}

void Same(const std::string& got, const char* want) {
    QCOMPARE(QString::fromStdString(got), QString::fromUtf8(want));
}

void CheckSpokenCommon(const QString& text, long long yIntercept, int zakres,
                       const QString& where) {
    CheckWordsOnly(text, where);
    QVERIFY2(text.contains(QStringLiteral("Przecina oś y w punkcie o współrzędnych 0 i %1.")
                               .arg(SpokenInt(yIntercept))),
             qPrintable(where + ": " + text));
    QVERIFY2(text.endsWith(QStringLiteral("Widoczny zakres osi od minus %1 do %1.").arg(zakres)),
             qPrintable(where + ": " + text));
}

// One form of the descriptions, written or spoken: how it is made, how it writes a whole
// number and an exact value, the parts every text of it ends with, and where each value
// stands (a pattern whose first group is the value). The read-back checks below run on
// either form.
struct Form {
    std::string (*line)(int a, int b, int zakres);
    std::string (*parabola)(int a, int b, int c, int zakres);
    QString (*integer)(long long);
    std::optional<Exact> (*parse)(const QString&);
    void (*common)(const QString& text, long long yIntercept, int zakres, const QString& where);
    QString slope, lineZero, delta, vertexP, vertexQ, zero, zero1, zero2;
};

const Form kWritten{
    [](int a, int b, int zakres) { return OpisFunkcjiLiniowej(a, b, zakres); },
    [](int a, int b, int c, int zakres) { return OpisFunkcjiKwadratowej(a, b, c, zakres); },
    &Minus,
    &Parse,
    &CheckCommon,
    QStringLiteral("kierunkowy (\\S+)\\."),
    QStringLiteral("oś x w punkcie \\((\\S+), 0\\)"),
    QStringLiteral("Δ = (\\S+)\\."),
    QStringLiteral("W\\((\\S+), "),
    QStringLiteral("W\\(\\S+, (\\S+)\\)"),
    QStringLiteral("x₀ = (\\S+)\\."),
    QStringLiteral("x₁ = ([^,]+),"),
    QStringLiteral("x₂ = (.+?)\\. "),
};

const Form kSpoken{
    [](int a, int b, int zakres) { return OpisFunkcjiLiniowejMowiony(a, b, zakres); },
    [](int a, int b, int c, int zakres) { return OpisFunkcjiKwadratowejMowiony(a, b, c, zakres); },
    &SpokenInt,
    &ParseSpoken,
    &CheckSpokenCommon,
    QStringLiteral("kierunkowy (.+?)\\. "),
    QStringLiteral("oś x w punkcie o współrzędnych (.+?) i 0\\."),
    QStringLiteral("delta równa się (.+?)\\. "),
    QStringLiteral("Wierzchołek w punkcie o współrzędnych (.+?) i "),
    QStringLiteral("Wierzchołek w punkcie o współrzędnych .+? i (.+?)\\. "),
    QStringLiteral("x zero równa się (.+?)\\. "),
    QStringLiteral("x jeden równa się (.+?)\\. x dwa"),
    QStringLiteral("x dwa równa się (.+?)\\. Przecina"),
};

// One line's description read back: the common parts, the slope, and the zero, which must
// solve ax + b = 0 exactly.
void CheckLine(const Form& f, int a, int b, int zakres) {
    const QString where = Setting(a, b, 0, zakres);
    const QString text = QString::fromStdString(f.line(a, b, zakres));
    f.common(text, b, zakres, where);
    QCOMPARE(Field(text, f.slope), f.integer(a));
    if (a == 0) {
        QVERIFY2(text.contains(b == 0 ? "Pokrywa się z osią x." : "Nie przecina osi x."),
                 qPrintable(where));
        return;
    }
    QVERIFY2(text.startsWith(a > 0 ? "Prosta rosnąca" : "Prosta malejąca"), qPrintable(where));
    const auto x = f.parse(Field(text, f.lineZero));
    QVERIFY2(x && x->q == 0, qPrintable(where + ": " + text));
    QVERIFY2(a * x->p + b * x->d == 0, qPrintable(where + ": " + text));
}

// One parabola's description at the initial graph size read back: the arms, Δ, the vertex
// and the zeros, each checked with integer arithmetic.
void CheckParabola(const Form& f, int a, int b, int c) {
    const QString where = Setting(a, b, c, 6);
    const QString text = QString::fromStdString(f.parabola(a, b, c, 6));
    f.common(text, c, 6, where);
    if (a == 0) {
        QCOMPARE(text, QString::fromStdString(f.line(b, c, 6)));
        return;
    }
    const long long delta = static_cast<long long>(b) * b - 4LL * a * c;
    QVERIFY2(text.startsWith(a > 0 ? "Parabola o ramionach skierowanych w górę."
                                   : "Parabola o ramionach skierowanych w dół."),
             qPrintable(where));
    QCOMPARE(Field(text, f.delta), f.integer(delta));
    // The vertex: p where the derivative 2ap + b vanishes, q the function's value there.
    const auto p = f.parse(Field(text, f.vertexP));
    const auto q = f.parse(Field(text, f.vertexQ));
    QVERIFY2(p && q && p->q == 0 && q->q == 0, qPrintable(where + ": " + text));
    QVERIFY2(2 * a * p->p + b * p->d == 0, qPrintable(where + ": " + text));
    // q = a·p² + b·p + c, as fractions over p's denominator squared.
    const long long d2 = p->d * p->d;
    QVERIFY2((a * p->p * p->p + b * p->p * p->d + c * d2) * q->d == q->p * d2,
             qPrintable(where + ": " + text));
    if (delta < 0) {
        QVERIFY2(text.contains(QStringLiteral("Brak miejsc zerowych.")), qPrintable(where));
        return;
    }
    if (delta == 0) {
        const auto x0 = f.parse(Field(text, f.zero));
        QVERIFY2(x0 && IsZeroOf(*x0, a, b, c), qPrintable(where + ": " + text));
        return;
    }
    const auto x1 = f.parse(Field(text, f.zero1));
    const auto x2 = f.parse(Field(text, f.zero2));
    QVERIFY2(x1 && x2, qPrintable(where + ": " + text));
    QVERIFY2(IsZeroOf(*x1, a, b, c) && IsZeroOf(*x2, a, b, c), qPrintable(where + ": " + text));
    // x₁ takes −√Δ, x₂ takes +√Δ, over 2a.
    const double root = std::sqrt(static_cast<double>(delta));
    QVERIFY2(std::abs(Value(*x1) - (-b - root) / (2.0 * a)) < 1e-9, qPrintable(where));
    QVERIFY2(std::abs(Value(*x2) - (-b + root) / (2.0 * a)) < 1e-9, qPrintable(where));
}

// All 441 lines at every graph size.
void CheckEveryLine(const Form& f) {
    for (int p = PozycjaSkaliMin; p <= PozycjaSkaliMax; ++p) {
        for (int a = ZakresWspolczynnika(RodzajFunkcji::Liniowa, 0).min;
             a <= ZakresWspolczynnika(RodzajFunkcji::Liniowa, 0).max; ++a) {
            for (int b = ZakresWspolczynnika(RodzajFunkcji::Liniowa, 1).min;
                 b <= ZakresWspolczynnika(RodzajFunkcji::Liniowa, 1).max; ++b) {
                CheckLine(f, a, b, ZakresOsi[p]);
                if (QTest::currentTestFailed()) {
                    return;
                }
            }
        }
    }
}

// All 4851 parabolas (a line when a = 0) at the initial graph size.
void CheckEveryParabola(const Form& f) {
    test::ForEachQuadraticSetting([&](int a, int b, int c) { CheckParabola(f, a, b, c); });
}

} // namespace

class TestGraphDescription : public QObject {
    Q_OBJECT
private slots:
    void workedValues_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("part");
        // Checked by hand from the quadratic formula.
        QTest::addRow("initial parabola: no zeros") << 2 << 3 << 4 << "Brak miejsc zerowych.";
        QTest::addRow("initial parabola: vertex") << 2 << 3 << 4 << "Wierzchołek W(−3/4, 23/8).";
        QTest::addRow("initial parabola: discriminant") << 2 << 3 << 4 << "Wyróżnik Δ = −23.";
        QTest::addRow("surd zeros, common factor 2")
            << 2 << 6 << 1 << "Miejsca zerowe: x₁ = (−3 − √7)/2, x₂ = (−3 + √7)/2.";
        QTest::addRow("surd zeros, whole part") << 1 << 2 << -2 << "x₁ = −1 − √3, x₂ = −1 + √3.";
        QTest::addRow("surd zeros, no whole part") << 2 << 0 << -1 << "x₁ = −√2/2, x₂ = √2/2.";
        QTest::addRow("surd zeros, arms down") << -5 << 10 << 10 << "x₁ = 1 + √3, x₂ = 1 − √3.";
        QTest::addRow("surd zeros, denominator 6")
            << 3 << 1 << -1 << "x₁ = (−1 − √13)/6, x₂ = (−1 + √13)/6.";
        QTest::addRow("rational zeros, arms down") << -1 << 0 << 4 << "x₁ = 2, x₂ = −2.";
        QTest::addRow("rational zeros") << 1 << -1 << 0 << "x₁ = 0, x₂ = 1.";
        QTest::addRow("vertex of x² − x") << 1 << -1 << 0 << "Wierzchołek W(1/2, −1/4).";
        QTest::addRow("double zero") << 1 << 0 << 0 << "Jedno miejsce zerowe: x₀ = 0.";
        QTest::addRow("double zero, fraction") << 4 << 4 << 1 << "Jedno miejsce zerowe: x₀ = −1/2.";
        QTest::addRow("arms up") << 1 << 0 << 0 << "Parabola o ramionach skierowanych w górę.";
        QTest::addRow("arms down") << -1 << 0 << 4 << "Parabola o ramionach skierowanych w dół.";
        QTest::addRow("a = 0 is a line")
            << 0 << 3 << 4 << "Prosta rosnąca, współczynnik kierunkowy 3.";
        QTest::addRow("a = 0: crossing x") << 0 << 3 << 4 << "Przecina oś x w punkcie (−4/3, 0).";
    }
    void workedValues() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(QString, part);
        const QString text = QString::fromStdString(OpisFunkcjiKwadratowej(a, b, c, 6));
        QVERIFY2(text.contains(part), qPrintable(text));
    }

    void linearWorkedValues_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        QTest::addRow("initial line")
            << 2 << 3
            << "Prosta rosnąca, współczynnik kierunkowy 2. Przecina oś y w punkcie (0, 3). "
               "Przecina oś x w punkcie (−3/2, 0). Widoczny zakres osi: od −6 do 6.";
        QTest::addRow("falling, reduced fraction")
            << -4 << 6
            << "Prosta malejąca, współczynnik kierunkowy −4. Przecina oś y w punkcie (0, 6). "
               "Przecina oś x w punkcie (3/2, 0). Widoczny zakres osi: od −6 do 6.";
        QTest::addRow("horizontal")
            << 0 << -3
            << "Prosta pozioma, współczynnik kierunkowy 0. Przecina oś y w punkcie (0, −3). "
               "Nie przecina osi x. Widoczny zakres osi: od −6 do 6.";
        QTest::addRow("the x axis itself")
            << 0 << 0
            << "Prosta pozioma, współczynnik kierunkowy 0. Przecina oś y w punkcie (0, 0). "
               "Pokrywa się z osią x. Widoczny zakres osi: od −6 do 6.";
    }
    void linearWorkedValues() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(OpisFunkcjiLiniowej(a, b, 6)), text);
    }

    void name() {
        QCOMPARE(QString::fromStdString(NazwaWykresu("y = 2x^ + 3x + 4")),
                 QStringLiteral("Wykres funkcji y = 2x² + 3x + 4"));
        QCOMPARE(QString::fromStdString(NazwaWykresu("y = 2x ")),
                 QStringLiteral("Wykres funkcji y = 2x"));
    }

    void everyLinearSetting() { CheckEveryLine(kWritten); }

    void everyQuadraticSetting() { CheckEveryParabola(kWritten); }

    // The spoken forms, written out by hand.
    void spokenNumbers() {
        Same(MowaLiczby(-7), "minus 7");
        Same(MowaLiczby(0), "0");
        Same(MowaLiczby(Ulamek{-3, 2}), "minus 3 przez 2");
        Same(MowaLiczby(Ulamek{41, 8}), "41 przez 8");
        Same(MowaLiczby(Ulamek{5, 1}), "5");
        Same(MowaLiczby(LiczbaNiewymierna{-3, -1, 17, 4}),
             "minus 3 minus pierwiastek z 17, całość przez 4");
        Same(MowaLiczby(LiczbaNiewymierna{3, 1, 41, 4}), "3 plus pierwiastek z 41, całość przez 4");
        Same(MowaLiczby(LiczbaNiewymierna{0, -1, 2, 2}), "minus pierwiastek z 2, całość przez 2");
        Same(MowaLiczby(LiczbaNiewymierna{1, 1, 3, 1}), "1 plus pierwiastek z 3");
        Same(MowaLiczby(LiczbaNiewymierna{0, 2, 3, 1}), "2 razy pierwiastek z 3");
        Same(MowaLiczby(LiczbaNiewymierna{-1, -3, 5, 2}),
             "minus 1 minus 3 razy pierwiastek z 5, całość przez 2");
    }

    void spokenFormulas_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("parabola, arms down") << "y = -2x^ + 3x + 4"
                                             << "y równa się minus 2 x kwadrat plus 3 x plus 4";
        QTest::addRow("initial parabola") << "y = 2x^ + 3x + 4"
                                          << "y równa się 2 x kwadrat plus 3 x plus 4";
        QTest::addRow("unit coefficients") << "y = -x^ - x - 1"
                                           << "y równa się minus x kwadrat minus x minus 1";
        QTest::addRow("square alone, trailing space") << "y = x^ "
                                                      << "y równa się x kwadrat";
        QTest::addRow("line, trailing space") << "y = 2x "
                                              << "y równa się 2 x";
        QTest::addRow("x alone") << "y = x "
                                 << "y równa się x";
        QTest::addRow("constant") << "y = -3"
                                  << "y równa się minus 3";
        QTest::addRow("general quadratic") << "y = ax² + bx + c"
                                           << "y równa się a x kwadrat plus b x plus c";
        QTest::addRow("general linear") << "y = ax + b"
                                        << "y równa się a x plus b";
        QTest::addRow("widest") << "y = -5x^ - 10x + 10"
                                << "y równa się minus 5 x kwadrat minus 10 x plus 10";
        QTest::addRow("empty") << ""
                               << "";
    }
    void spokenFormulas() {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(QString::fromStdString(PrzepisMowiony(shown.toStdString())), spoken);
    }

    void spokenCaptions() {
        Same(NapisMowiony("Copyright © 2026 Zespół Orvanta"), "Copyright 2026 Zespół Orvanta");
        Same(NapisMowiony("© 2026"), "Copyright 2026");
        Same(NapisMowiony("-10"), "minus 10");
        Same(NapisMowiony("Wersja 1.0"), "Wersja 1.0");
        Same(NazwaWykresuMowiona("y = 2x + 3"), "Wykres funkcji y równa się 2 x plus 3");
    }

    void spokenDescriptions() {
        // y = −2x² + 3x + 4: Δ = 9 + 32 = 41, W(3/4, 41/8), x₁,₂ = (−3 ∓ √41)/(−4).
        Same((OpisFunkcjiKwadratowejMowiony(-2, 3, 4, 6)),
             "Parabola o ramionach skierowanych w dół. Wyróżnik delta równa się 41. "
             "Wierzchołek w punkcie o współrzędnych 3 przez 4 i 41 przez 8. Miejsca zerowe. "
             "x jeden równa się 3 plus pierwiastek z 41, całość przez 4. x dwa równa się 3 "
             "minus pierwiastek z 41, całość przez 4. Przecina oś y w punkcie o "
             "współrzędnych 0 i 4. Widoczny zakres osi od minus 6 do 6.");
        Same((OpisFunkcjiKwadratowejMowiony(4, 4, 1, 3)),
             "Parabola o ramionach skierowanych w górę. Wyróżnik delta równa się 0. "
             "Wierzchołek w punkcie o współrzędnych minus 1 przez 2 i 0. Jedno miejsce "
             "zerowe. x zero równa się minus 1 przez 2. Przecina oś y w punkcie o "
             "współrzędnych 0 i 1. Widoczny zakres osi od minus 3 do 3.");
        Same((OpisFunkcjiLiniowejMowiony(2, 3, 6)),
             "Prosta rosnąca, współczynnik kierunkowy 2. Przecina oś y w punkcie o "
             "współrzędnych 0 i 3. Przecina oś x w punkcie o współrzędnych minus 3 przez 2 "
             "i 0. Widoczny zakres osi od minus 6 do 6.");
        Same((OpisFunkcjiLiniowejMowiony(0, 0, 20)),
             "Prosta pozioma, współczynnik kierunkowy 0. Przecina oś y w punkcie o "
             "współrzędnych 0 i 0. Pokrywa się z osią x. Widoczny zakres osi od minus 20 "
             "do 20.");
    }

    // Every line at every graph size and every parabola, read back from the spoken text.
    void everySpokenLine() { CheckEveryLine(kSpoken); }

    void everySpokenParabola() { CheckEveryParabola(kSpoken); }
};

QTEST_GUILESS_MAIN(TestGraphDescription)
#include "test_graph_description.moc"
