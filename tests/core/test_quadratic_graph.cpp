// The quadratic page's arithmetic: the formula text for every setting and the 101 curve
// points, including the half-pixel cases that only the extended precision and the given
// order of operations decide.

#include <QSet>
#include <QTest>

#include "QuadraticSettings.h"
#include <algorithm>

#include "ReferenceGraph.h"
#include "curves/PunktyWykresu.h"
#include "graph/StanWykresu.h"
#include "texts/PrzepisFunkcji.h"

using namespace orvanta;

namespace {

// Together with height 433 these sizes fix the literals below. The 101 points run from column 10
// to 455, so each segment is 445 / 100 = 4.45 pixels wide, and half the height, 216.5, gives the
// axis row 216.
constexpr int kWidth = 465;
constexpr int kHeight = 433;

// Used in failure messages, so that a failing sweep names the setting it stopped on.
QString Setting(int a, int b, int c) {
    return QStringLiteral("a=%1 b=%2 c=%3").arg(a).arg(b).arg(c);
}

// Builds the frame for scale position p in Extended and evaluates the whole curve with it. Callers
// index the result from 0 to LiczbaOdcinkowParaboli. A frame of lower precision could move the
// points that sit on a half pixel, which the tables below pin down.
PunktyParaboli Points(int p, int a, int b, int c) {
    return PunktyFunkcjiKwadratowej(ObliczRamke<Extended>(p, kWidth, kHeight), a, b, c);
}

} // namespace

class TestQuadraticGraph : public QObject {
    Q_OBJECT
private slots:
    void formula_data() {
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<QString>("text");
        QTest::addRow("2, 3, 4") << 2 << 3 << 4 << "y = 2x^ + 3x + 4";
        QTest::addRow("0, 0, 0") << 0 << 0 << 0 << "y = 0";
        QTest::addRow("0, 1, 0") << 0 << 1 << 0 << "y = x ";
        QTest::addRow("-1, -1, -1") << -1 << -1 << -1 << "y = -x^ - x - 1";
        QTest::addRow("0, -1, 5") << 0 << -1 << 5 << "y = -x + 5";
        QTest::addRow("1, 0, 0") << 1 << 0 << 0 << "y = x^ ";
        QTest::addRow("2, 0, 0") << 2 << 0 << 0 << "y = 2x^ ";
        QTest::addRow("0, -3, 0") << 0 << -3 << 0 << "y = -3x ";
        QTest::addRow("1, -1, 0") << 1 << -1 << 0 << "y = x^ - x ";
        QTest::addRow("0, 0, -3") << 0 << 0 << -3 << "y = -3";
        QTest::addRow("-3, 0, -3") << -3 << 0 << -3 << "y = -3x^ - 3";
        QTest::addRow("1, 1, 1") << 1 << 1 << 1 << "y = x^ + x + 1";
        QTest::addRow("0, 2, -1") << 0 << 2 << -1 << "y = 2x - 1";
        QTest::addRow("-5, -10, 10") << -5 << -10 << 10 << "y = -5x^ - 10x + 10";
        QTest::addRow("5, 10, -10") << 5 << 10 << -10 << "y = 5x^ + 10x - 10";
    }
    void formula() {
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(QString, text);
        QCOMPARE(QString::fromStdString(PrzepisFunkcjiKwadratowej(a, b, c)), text);
    }

    // Instead of comparing with stored texts, this sweep checks rules that each text must satisfy
    // and then counts the distinct ones. The counts at the end are derived from the slider ranges,
    // so they follow a change of range.
    void formulaOverAllSettings() {
        QSet<QString> seen;
        int trailingSpace = 0;
        test::ForEachQuadraticSetting([&](int a, int b, int c) {
            const QString t = QString::fromStdString(PrzepisFunkcjiKwadratowej(a, b, c));
            const QString where = Setting(a, b, c) + QStringLiteral(": \"") + t + '"';
            QVERIFY2(t.startsWith(QStringLiteral("y = ")), qPrintable(where));
            // The limit is reached by a = -5, b = -10, c = 10: "y = -5x^ - 10x + 10" has exactly
            // 19 characters. A wider coefficient range would need a larger limit.
            QVERIFY2(t.size() <= 19, qPrintable(where));
            // The x terms leave a space behind them when no constant follows. With all three at
            // zero the text is "y = 0", which has none, hence the extra condition on a and b.
            QVERIFY2(t.endsWith(' ') == (c == 0 && (a != 0 || b != 0)), qPrintable(where));
            QVERIFY2((t == QStringLiteral("y = 0")) == (a == 0 && b == 0 && c == 0),
                     qPrintable(where));
            // These fragments would show a sign written twice, a coefficient of 1 not dropped, or
            // a term left out with its spaces kept. "10x" passes the "1x" check, but a coefficient
            // such as 11 would trip it although its text is right.
            QVERIFY2(!t.contains(QStringLiteral("+ -")) && !t.contains(QStringLiteral("- -")) &&
                         !t.contains(QStringLiteral("1x")) && !t.contains(QStringLiteral("  ")),
                     qPrintable(where));
            trailingSpace += t.endsWith(' ');
            seen.insert(t);
        });
        // QVERIFY2 inside the lambda returns from the lambda alone, so the sweep goes on after a
        // failure. Without this check the counts would be compared as well after a failed setting.
        if (QTest::currentTestFailed()) {
            return;
        }
        // Every setting its own text; a trailing space wherever c = 0 and x remains.
        const auto width = [](int k) {
            // Both slider ends are valid settings, so the count is max - min + 1. Index k is 0 for
            // a, 1 for b and 2 for c.
            const ZakresSuwaka r = ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, k);
            return r.max - r.min + 1;
        };
        QCOMPARE(seen.size(), width(0) * width(1) * width(2));
        // Settings with c = 0 number width(0) * width(1). One of them, with a and b also zero,
        // gives "y = 0" without the space, hence the minus one.
        QCOMPARE(trailingSpace, width(0) * width(1) - 1);
    }

    // The initial curve, a = 2, b = 3, c = 4 at scale position 6.
    void initialCurve_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<QPoint>("pixel");
        // Each row is point index, column, row. The numbers fit x running from -6 to 6 with 413 /
        // 12 pixels per unit: point 50 is x = 0, y = 4, so 216.5 - 137.67 = 78.83, which is row
        // 79. Negative rows lie above the image and are expected unclipped.
        const int rows[][3] = {
            {0, 10, -1780}, {1, 14, -1694},   {2, 19, -1610},   {3, 23, -1528},    {32, 152, -19},
            {33, 157, 3},   {43, 201, 117},   {44, 206, 117},   {50, 232, 79},     {54, 250, 13},
            {55, 255, -8},  {98, 446, -2800}, {99, 451, -2908}, {100, 455, -3019},
        };
        for (const auto& r : rows) {
            QTest::addRow("point %d", r[0]) << r[0] << QPoint(r[1], r[2]);
        }
    }
    void initialCurve() {
        QFETCH(int, i);
        QFETCH(QPoint, pixel);
        const auto pts = Points(6, 2, 3, 4);
        const Punkt got = pts[static_cast<std::size_t>(i)];
        QCOMPARE(QPoint(got.x, got.y), pixel);
    }

    void onlyPoints33To54AreInsideInitially() {
        const auto pts = Points(6, 2, 3, 4);
        for (int i = 0; i <= LiczbaOdcinkowParaboli; ++i) {
            const Punkt q = pts[static_cast<std::size_t>(i)];
            const bool inside = q.x >= 0 && q.x < kWidth && q.y >= 0 && q.y < kHeight;
            // The comparison works both ways: a point missing from 33 to 54 fails, and so does an
            // extra one. The neighbours just outside are point 32 on row -19 and point 55 on row
            // -8.
            QVERIFY2(inside == (i >= 33 && i <= 54), qPrintable(QStringLiteral("point %1").arg(i)));
        }
    }

    // Columns of the half-pixel points 10, 30, 50, 70, 90 at every size; every other
    // column is Round(10 + 4.45·i) evaluated exactly.
    void columns_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("column30");
        QTest::addColumn<int>("column70");
        // Each row is position, column of point 30, column of point 70. Their exact values are
        // 143.5 and 321.5, and which neighbour wins changes with the scale position, so it is
        // tabulated and not computed.
        const int rows[][3] = {{1, 143, 322}, {2, 143, 322}, {3, 144, 322}, {4, 143, 322},
                               {5, 144, 321}, {6, 144, 322}, {7, 143, 322}, {8, 144, 321},
                               {9, 144, 321}, {10, 144, 321}};
        for (const auto& r : rows) {
            QTest::addRow("position %d", r[0]) << r[0] << r[1] << r[2];
        }
    }
    void columns() {
        QFETCH(int, p);
        QFETCH(int, column30);
        QFETCH(int, column70);
        // The columns do not depend on the coefficients; two settings make sure of it.
        for (const auto& [a, b, c] : {std::array{2, 3, 4}, std::array{-5, 10, -10}}) {
            // The whole curve is recalculated for each coefficient set, since the columns come out
            // of the same call as the rows.
            const auto pts = Points(p, a, b, c);
            for (int i = 0; i <= LiczbaOdcinkowParaboli; ++i) {
                // 10 + 4.45·i = (1000 + 445·i) / 100; halves only at i ≡ 10 (mod 20).
                const int num = 1000 + 445 * i;
                // Adding 50 before the integer division rounds to the nearest column without
                // floating point: i = 1 gives 1445, then 1495 / 100 = 14.
                int expected = (num + 50) / 100;
                if (i % 20 == 10) {
                    // Indexed by i / 20, so points 10, 30, 50, 70 and 90 take entries 0 to 4. The
                    // exact columns are 54.5, 143.5, 232.5, 321.5 and 410.5; the first, third and
                    // last go down at every position.
                    const int halves[] = {54, column30, 232, column70, 410};
                    expected = halves[i / 20];
                }
                QVERIFY2(
                    pts[static_cast<std::size_t>(i)].x == expected,
                    qPrintable(QStringLiteral("position %1 %2, point %3: column %4, expected %5")
                                   .arg(p)
                                   .arg(Setting(a, b, c))
                                   .arg(i)
                                   .arg(pts[static_cast<std::size_t>(i)].x)
                                   .arg(expected)));
            }
        }
    }

    // Single points on or near a half pixel, and the farthest rows.
    void namedPoints_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("a");
        QTest::addColumn<int>("b");
        QTest::addColumn<int>("c");
        QTest::addColumn<int>("i");
        QTest::addColumn<QPoint>("pixel");
        // Point 45 at position 6 is x = -0.6, where 5x + 3 is 0, so the exact row is 216.5. Up
        // means towards the top of the image, to row 216.
        QTest::addRow("row 216.5 goes up") << 6 << 0 << 5 << 3 << 45 << QPoint(210, 216);
        // Point 30 at position 1 is x = -0.4 in exact arithmetic, and its exact column is 143.5.
        // The expected 143 therefore depends on which side of the tie the computed value falls.
        QTest::addRow("x just below -0.4") << 1 << 1 << 0 << 0 << 30 << QPoint(143, 183);
        QTest::addRow("y = x^2 start") << 1 << 1 << 0 << 0 << 0 << QPoint(10, 10);
        QTest::addRow("y = x^2 vertex") << 1 << 1 << 0 << 0 << 50 << QPoint(232, 216);
        QTest::addRow("y = x^2 end") << 1 << 1 << 0 << 0 << 100 << QPoint(455, 10);
        QTest::addRow("highest row") << 10 << 5 << 10 << 10 << 100 << QPoint(455, -22602);
        QTest::addRow("lowest row") << 10 << -5 << -10 << -10 << 100 << QPoint(455, 23035);
    }
    void namedPoints() {
        QFETCH(int, p);
        QFETCH(int, a);
        QFETCH(int, b);
        QFETCH(int, c);
        QFETCH(int, i);
        QFETCH(QPoint, pixel);
        const Punkt got = Points(p, a, b, c)[static_cast<std::size_t>(i)];
        QCOMPARE(QPoint(got.x, got.y), pixel);
    }

    // A curve of constant 0 has its exact row at 216.5 whatever the scale, so every position must
    // settle this tie the same way, on row 216.
    void zeroCurveLiesOnTheAxisRow() {
        for (int p = PozycjaSkaliMin; p <= PozycjaSkaliMax; ++p) {
            for (const Punkt& q : Points(p, 0, 0, 0)) {
                QVERIFY2(
                    q.y == 216,
                    qPrintable(
                        QStringLiteral("position %1, column %2: row %3").arg(p).arg(q.x).arg(q.y)));
            }
        }
    }

    // Over every setting the points stay between the image's margins, and reach as far
    // up and down as the reference's points do.
    void coordinateBounds() {
        // Starting at 0 is enough for all four extremes, because namedPoints shows rows far beyond
        // it on both sides, -22602 and 23035.
        int top = 0;
        int bottom = 0;
        int referenceTop = 0;
        int referenceBottom = 0;
        for (int p = PozycjaSkaliMin; p <= PozycjaSkaliMax; ++p) {
            // The frame depends on the position alone, so it is built once and shared by all
            // settings of the sweep.
            const auto f = ObliczRamke<Extended>(p, kWidth, kHeight);
            test::ForEachQuadraticSetting([&](int a, int b, int c) {
                for (const Punkt& q : test::ReferenceParabola(p, a, b, c)) {
                    referenceTop = std::min(referenceTop, q.y);
                    referenceBottom = std::max(referenceBottom, q.y);
                }
                for (const Punkt& q : PunktyFunkcjiKwadratowej(f, a, b, c)) {
                    // The margins are 10 pixels on either side, 455 being 465 - 10. QFAIL leaves
                    // the lambda only, so the test checks for a failure after each position and
                    // stops there.
                    if (q.x < 10 || q.x > 455) {
                        QFAIL(qPrintable(QStringLiteral("position %1 ").arg(p) + Setting(a, b, c)));
                    }
                    top = std::min(top, q.y);
                    bottom = std::max(bottom, q.y);
                }
            });
            if (QTest::currentTestFailed()) {
                return;
            }
        }
        // Only the overall extremes are compared here, so a difference between the two curves at
        // some inner point would not show in this test.
        QCOMPARE(top, referenceTop);
        QCOMPARE(bottom, referenceBottom);
    }
};

// The test needs no window system, so the guiless main is enough. The moc include after it is
// required because the Q_OBJECT class is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestQuadraticGraph)
#include "test_quadratic_graph.moc"
