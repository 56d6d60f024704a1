// The linear page's arithmetic: the formula text for every setting and the two end
// points of the line.

#include <QSet>
#include <QTest>
#include <string>

#include "ReferenceGraph.h"
#include "curves/PunktyWykresu.h"
#include "graph/StanWykresu.h"
#include "texts/PrzepisFunkcji.h"

using namespace orvanta;

namespace {

// ObliczRamke receives this image size, and the end points written out below hold for it alone:
// with 465 columns the line runs from x = 10 to x = 455. ReferenceLineEnds is passed no size, so
// it cannot follow a change made here.
constexpr int kWidth = 465;
constexpr int kHeight = 433;

// Names the failing setting in both sweeps, which have no data row to identify it.
QString Setting(int a, int b) {
    return QStringLiteral("a=%1 b=%2").arg(a).arg(b);
}

} // namespace

class TestLinearGraph : public QObject {
    Q_OBJECT
private slots:
    void decimalText_data() {
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        QTest::addRow("-10") << -10 << "-10";
        QTest::addRow("-1") << -1 << "-1";
        QTest::addRow("0") << 0 << "0";
        QTest::addRow("7") << 7 << "7";
        QTest::addRow("10") << 10 << "10";
    }
    void decimalText() {
        QFETCH(int, value);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(TekstLiczby(value)), text);
    }

    // The rows cover the special forms: a coefficient of 1 or -1 loses its digit, a zero a drops
    // the x term, and a negative b turns the plus into a minus.
    void formula_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QString>("text");
        QTest::addRow("2, 3") << 2 << 3 << "y = 2x + 3";
        QTest::addRow("1, 0") << 1 << 0 << "y = x ";
        QTest::addRow("-1, 0") << -1 << 0 << "y = -x ";
        QTest::addRow("2, 0") << 2 << 0 << "y = 2x ";
        QTest::addRow("0, 0") << 0 << 0 << "y = 0";
        QTest::addRow("0, -3") << 0 << -3 << "y = -3";
        QTest::addRow("0, 5") << 0 << 5 << "y = 5";
        QTest::addRow("-1, -5") << -1 << -5 << "y = -x - 5";
        QTest::addRow("1, -1") << 1 << -1 << "y = x - 1";
        QTest::addRow("-10, 10") << -10 << 10 << "y = -10x + 10";
        QTest::addRow("10, -10") << 10 << -10 << "y = 10x - 10";
    }
    void formula() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(PrzepisFunkcjiLiniowej(a, b)), text);
    }

    // Checks rules instead of expected strings, over the ranges the core reports. QVERIFY2 returns
    // on failure, so only the first bad setting is shown.
    void formulaOverAllSettings() {
        QSet<QString> seen;
        for (int a = ZakresWspolczynnika(RodzajFunkcji::Liniowa, 0).min;
             a <= ZakresWspolczynnika(RodzajFunkcji::Liniowa, 0).max; ++a) {
            for (int b = ZakresWspolczynnika(RodzajFunkcji::Liniowa, 1).min;
                 b <= ZakresWspolczynnika(RodzajFunkcji::Liniowa, 1).max; ++b) {
                const QString t = QString::fromStdString(PrzepisFunkcjiLiniowej(a, b));
                const QString where = Setting(a, b) + QStringLiteral(": \"") + t + '"';
                QVERIFY2(t.startsWith(QStringLiteral("y = ")), qPrintable(where));
                // A zero b after an x term leaves one space at the end, as in a=2 b=0. With a = 0
                // the constant stands alone and no space follows.
                QVERIFY2(t.endsWith(' ') == (a != 0 && b == 0), qPrintable(where));
                QVERIFY2(!t.contains(QStringLiteral("+ -")) && !t.contains(QStringLiteral("- -")),
                         qPrintable(where));
                // Holds only while a stays within -10 to 10: a correct 11x would also contain this
                // text.
                QVERIFY2(!t.contains(QStringLiteral("1x")), qPrintable(where));
                QVERIFY2(!t.contains(QStringLiteral("  ")), qPrintable(where));
                QVERIFY2((t == QStringLiteral("y = 0")) == (a == 0 && b == 0), qPrintable(where));
                seen.insert(t);
            }
        }
        // 21 values of a times 21 of b; two settings sharing a formula would make the set smaller.
        QCOMPARE(seen.size(), 441);
    }

    void endPoints_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<QPoint>("left");
        QTest::addColumn<QPoint>("right");
        // Ten rows of margin above and below leave 413 for 2p units, centred on 216.5, so a unit
        // here is 413 / 12 rows. At x = -6, y = -9 gives 526.25, hence 526; at x = 6, y = 15 gives
        // -299.75, hence -300.
        QTest::addRow("scale 6, 2, 3") << 6 << 2 << 3 << QPoint(10, 526) << QPoint(455, -300);
        QTest::addRow("scale 6, 10, 10") << 6 << 10 << 10 << QPoint(10, 1937) << QPoint(455, -2193);
        QTest::addRow("scale 6, 1, 0") << 6 << 1 << 0 << QPoint(10, 423) << QPoint(455, 10);
        QTest::addRow("scale 6, 3, 3") << 6 << 3 << 3 << QPoint(10, 733) << QPoint(455, -506);
        // Both ends are ties that go to the even row: 216.5 becomes 216 and -3913.5 becomes -3914.
        // Rounding halves away from zero would give 217, and truncation -3913.
        QTest::addRow("scale 1, 10, 10") << 1 << 10 << 10 << QPoint(10, 216) << QPoint(455, -3914);
        QTest::addRow("scale 1, -10, -10")
            << 1 << -10 << -10 << QPoint(10, 216) << QPoint(455, 4346);
        // A flat line on the axis must stay on row 216 whatever the scale.
        for (int p = test::kFirstSize; p <= test::kLastSize; ++p) {
            QTest::addRow("scale %d, 0, 0", p)
                << p << 0 << 0 << QPoint(10, 216) << QPoint(455, 216);
        }
    }
    void endPoints() {
        QFETCH(int, p);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(QPoint, left);
        QFETCH(QPoint, right);
        const auto ends = KonceProstej(ObliczRamke<Extended>(p, kWidth, kHeight), a, b);
        QCOMPARE(QPoint(ends[0].x, ends[0].y), left);
        QCOMPARE(QPoint(ends[1].x, ends[1].y), right);
    }

    // The extended type, double precision and the portable type all give the end points
    // that exact arithmetic gives, at every setting and size.
    void endPointsAgreeWithExactArithmetic() {
        for (int p = test::kFirstSize; p <= test::kLastSize; ++p) {
            const auto fe = ObliczRamke<long double>(p, kWidth, kHeight);
            const auto fd = ObliczRamke<double>(p, kWidth, kHeight);
            const auto fb = ObliczRamke<PortableExtended>(p, kWidth, kHeight);
            for (int a = ZakresWspolczynnika(RodzajFunkcji::Liniowa, 0).min;
                 a <= ZakresWspolczynnika(RodzajFunkcji::Liniowa, 0).max; ++a) {
                for (int b = ZakresWspolczynnika(RodzajFunkcji::Liniowa, 1).min;
                     b <= ZakresWspolczynnika(RodzajFunkcji::Liniowa, 1).max; ++b) {
                    const auto exact = test::ReferenceLineEnds(p, a, b);
                    // The message gives the setting but not which of the three types disagreed.
                    QVERIFY2(KonceProstej(fe, a, b) == exact && KonceProstej(fd, a, b) == exact &&
                                 KonceProstej(fb, a, b) == exact,
                             qPrintable(QStringLiteral("scale %1 ").arg(p) + Setting(a, b)));
                }
            }
        }
    }
};

// No display is needed, since QPoint and QString come from QtCore.
QTEST_GUILESS_MAIN(TestLinearGraph)
#include "test_linear_graph.moc"
