// The words a screen reader says about each graph: hand-checked worked values, and every
// linear and quadratic setting read back from its text and checked exactly against the
// function (a zero is checked by substituting it, a vertex by evaluating the function at
// it), so no expectation comes from the code under test.

#include <QRegularExpression>
#include <QTest>
#include <cmath>
#include <numeric>
#include <optional>

#include "core/frame/Skala.h"
#include "core/texts/OpisWykresu.h"
#include "tests/support/TestMain.h"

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
    const long long g = std::gcd(std::gcd(std::llabs(x.p), std::llabs(x.q)), x.d);
    if (x.d < 1 || g != 1 || (x.q != 0 && (x.m < 2 || !SquareFree(x.m)))) {
        return std::nullopt;
    }
    return x;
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

    // All 441 lines at every graph size.
    void everyLinearSetting() {
        for (int p = PozycjaSkaliMin; p <= PozycjaSkaliMax; ++p) {
            const int zakres = ZakresOsi[p];
            for (int a = -10; a <= 10; ++a) {
                for (int b = -10; b <= 10; ++b) {
                    const QString where = Setting(a, b, 0, zakres);
                    const QString text = QString::fromStdString(OpisFunkcjiLiniowej(a, b, zakres));
                    CheckCommon(text, b, zakres, where);
                    const QString slope = Field(text, QStringLiteral("kierunkowy (\\S+)\\."));
                    QCOMPARE(slope, Minus(a));
                    if (a == 0) {
                        QVERIFY2(
                            text.contains(b == 0 ? "Pokrywa się z osią x." : "Nie przecina osi x."),
                            qPrintable(where));
                        continue;
                    }
                    QVERIFY2(text.startsWith(a > 0 ? "Prosta rosnąca" : "Prosta malejąca"),
                             qPrintable(where));
                    const auto x =
                        Parse(Field(text, QStringLiteral("oś x w punkcie \\((\\S+), 0\\)")));
                    QVERIFY2(x && x->q == 0, qPrintable(where + ": " + text));
                    QVERIFY2(a * x->p + b * x->d == 0, qPrintable(where + ": " + text));
                }
            }
        }
    }

    // All 4851 parabolas (a line when a = 0) at the initial graph size.
    void everyQuadraticSetting() {
        for (int a = -5; a <= 5; ++a) {
            for (int b = -10; b <= 10; ++b) {
                for (int c = -10; c <= 10; ++c) {
                    CheckParabola(a, b, c);
                    if (QTest::currentTestFailed()) {
                        return;
                    }
                }
            }
        }
    }

private:
    void CheckParabola(int a, int b, int c) {
        const QString where = Setting(a, b, c, 6);
        const QString text = QString::fromStdString(OpisFunkcjiKwadratowej(a, b, c, 6));
        CheckCommon(text, c, 6, where);
        if (a == 0) {
            QCOMPARE(text, QString::fromStdString(OpisFunkcjiLiniowej(b, c, 6)));
            return;
        }
        const long long delta = static_cast<long long>(b) * b - 4LL * a * c;
        QVERIFY2(text.startsWith(a > 0 ? "Parabola o ramionach skierowanych w górę."
                                       : "Parabola o ramionach skierowanych w dół."),
                 qPrintable(where));
        QCOMPARE(Field(text, QStringLiteral("Δ = (\\S+)\\.")), Minus(delta));
        // The vertex: p where the derivative 2ap + b vanishes, q the function's value there.
        const auto p = Parse(Field(text, QStringLiteral("W\\((\\S+), ")));
        const auto q = Parse(Field(text, QStringLiteral("W\\(\\S+, (\\S+)\\)")));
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
            const auto x0 = Parse(Field(text, QStringLiteral("x₀ = (\\S+)\\.")));
            QVERIFY2(x0 && IsZeroOf(*x0, a, b, c), qPrintable(where + ": " + text));
            return;
        }
        const auto x1 = Parse(Field(text, QStringLiteral("x₁ = ([^,]+),")));
        const auto x2 = Parse(Field(text, QStringLiteral("x₂ = (.+?)\\. ")));
        QVERIFY2(x1 && x2, qPrintable(where + ": " + text));
        QVERIFY2(IsZeroOf(*x1, a, b, c) && IsZeroOf(*x2, a, b, c), qPrintable(where + ": " + text));
        // x₁ takes −√Δ, x₂ takes +√Δ, over 2a.
        const double root = std::sqrt(static_cast<double>(delta));
        QVERIFY2(std::abs(Value(*x1) - (-b - root) / (2.0 * a)) < 1e-9, qPrintable(where));
        QVERIFY2(std::abs(Value(*x2) - (-b + root) / (2.0 * a)) < 1e-9, qPrintable(where));
    }
};

ORVANTA_TEST_MAIN(TestGraphDescription)
#include "test_graph_description.moc"
