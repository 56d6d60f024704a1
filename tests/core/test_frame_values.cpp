// The frame values and the world→pixel mapping for the 465 × 433 image: the eight
// values, the ends of the range, the ticks of the initial size, and every half-pixel tie
// with the side it must round to.

#include <QTest>
#include <cmath>

#include "ReferenceGraph.h"
#include "frame/Ramka.h"

using namespace orvanta;
using orvanta::test::kAxisRange;
using orvanta::test::kFirstSize;
using orvanta::test::kLastSize;

namespace {

using R = Extended;
constexpr int kWidth = 465;
constexpr int kHeight = 433;

bool IsHalf(R v) {
    using std::floor;
    return v - floor(v) == R(0.5);
}

// Distance from v to the nearest half (k + 0.5).
R DistanceToHalf(R v) {
    using std::fabs;
    using std::floor;
    return fabs(v - floor(v) - R(0.5));
}

} // namespace

class TestFrameValues : public QObject {
    Q_OBJECT
private slots:
    void valuesAndFrameTies_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<int>("range");
        for (int p = kFirstSize; p <= kLastSize; ++p) {
            QTest::addRow("position %d", p) << p << kAxisRange[static_cast<std::size_t>(p)];
        }
    }
    void valuesAndFrameTies() {
        QFETCH(int, p);
        QFETCH(int, range);
        const Ramka<R> f = ObliczRamke<R>(p, kWidth, kHeight);
        QCOMPARE(f.xMax, R(range));
        QCOMPARE(f.xMin, R(-range));
        QCOMPARE(f.ekranLewy, R(10));
        QCOMPARE(f.ekranPrawy, R(455));
        QCOMPARE(f.ekranGorny, R(10));
        QCOMPARE(f.ekranDolny, R(423));
        QCOMPARE(f.ekranX0, R(232.5));
        QCOMPARE(f.ekranY0, R(216.5));
        // The ends of the range sit exactly on the plotting area's edges.
        QCOMPARE(EkranX(f, f.xMin), R(10));
        QCOMPARE(EkranX(f, f.xMax), R(455));
        QCOMPARE(EkranY(f, f.xMin), R(423));
        QCOMPARE(EkranY(f, f.xMax), R(10));

        // Every rounded frame value is a tie and goes to the even neighbour.
        const struct {
            const char* name;
            R value;
            int rounded;
        } ties[] = {
            {"ekranX0", f.ekranX0, 232},         {"ekranY0", f.ekranY0, 216},
            {"ekranX0 - 5", f.ekranX0 - 5, 228}, {"ekranX0 + 5", f.ekranX0 + 5, 238},
            {"ekranX0 - 3", f.ekranX0 - 3, 230}, {"ekranX0 + 3", f.ekranX0 + 3, 236},
            {"ekranX0 - 1", f.ekranX0 - 1, 232}, {"ekranY0 - 5", f.ekranY0 - 5, 212},
            {"ekranY0 + 5", f.ekranY0 + 5, 222}, {"ekranY0 - 3", f.ekranY0 - 3, 214},
            {"ekranY0 + 3", f.ekranY0 + 3, 220}, {"ekranY0 + 2", f.ekranY0 + 2, 218},
            {"ekranY0 + 4", f.ekranY0 + 4, 220},
        };
        for (const auto& t : ties) {
            QVERIFY2(IsHalf(t.value), t.name);
            QVERIFY2(Round(t.value) == t.rounded, qPrintable(QStringLiteral("%1 → %2, expected %3")
                                                                 .arg(t.name)
                                                                 .arg(Round(t.value))
                                                                 .arg(t.rounded)));
        }
        // The y label's left edge, (ekranX0 − 5) − w: 228 − w for even w, 227 − w for odd.
        for (int w = 1; w <= 30; ++w) {
            const int expected = (w % 2 == 0) ? 228 - w : 227 - w;
            QVERIFY2(Round((f.ekranX0 - 5) - R(w)) == expected,
                     qPrintable(QStringLiteral("label width %1").arg(w)));
        }
    }

    // Among the ticks, EkranX(i) is a half only at i = 0 and, at positions 5, 8, 9, 10, at
    // i = ±2R/5 and ±4R/5; EkranY(i) only at i = 0. Every other value is at least 1/(2R)
    // from a half.
    void tickTies_data() {
        QTest::addColumn<int>("p");
        QTest::addColumn<QList<int>>("tiedTicks"); // besides i = 0, ascending
        for (int p = kFirstSize; p <= kLastSize; ++p) {
            const int r = kAxisRange[static_cast<std::size_t>(p)];
            const bool tied = p == 5 || p >= 8;
            QTest::addRow("position %d", p)
                << p
                << (tied ? QList<int>{-4 * r / 5, -2 * r / 5, 2 * r / 5, 4 * r / 5} : QList<int>{});
        }
    }
    void tickTies() {
        QFETCH(int, p);
        QFETCH(QList<int>, tiedTicks);
        const Ramka<R> f = ObliczRamke<R>(p, kWidth, kHeight);
        const int r = kAxisRange[static_cast<std::size_t>(p)];
        // 1/(2R), less a few roundings of the computed distance.
        const R minDistance = R(1) / R(2 * r) - R(1e-15);
        QList<int> tiedX;
        for (int i = -r; i <= r; ++i) {
            const R x = EkranX(f, R(i));
            const R y = EkranY(f, R(i));
            if (i != 0 && IsHalf(x)) {
                tiedX << i;
            }
            QVERIFY2(IsHalf(y) == (i == 0), qPrintable(QStringLiteral("EkranY(%1)").arg(i)));
            QVERIFY2(IsHalf(x) || DistanceToHalf(x) >= minDistance,
                     qPrintable(QStringLiteral("EkranX(%1) too near a half").arg(i)));
            QVERIFY2(IsHalf(y) || DistanceToHalf(y) >= minDistance,
                     qPrintable(QStringLiteral("EkranY(%1) too near a half").arg(i)));
        }
        QCOMPARE(tiedX, tiedTicks);
        const R exact[] = {54.5, 143.5, 321.5, 410.5};
        const int rounded[] = {54, 144, 322, 410};
        for (int k = 0; k < tiedTicks.size(); ++k) {
            const R x = EkranX(f, R(tiedTicks[k]));
            QVERIFY2(
                x == exact[k] && Round(x) == rounded[k],
                qPrintable(QStringLiteral("tick %1 at column %2").arg(tiedTicks[k]).arg(Round(x))));
        }
    }

    // The ticks of the initial size (position 6): unrounded and rounded columns and rows.
    void initialTicks_data() {
        QTest::addColumn<int>("i");
        QTest::addColumn<int>("xNumerator"); // EkranX(i) = xNumerator / 12
        QTest::addColumn<int>("px");
        QTest::addColumn<int>("yNumerator"); // EkranY(i) = yNumerator / 12
        QTest::addColumn<int>("py");
        const int rows[][5] = {
            {-6, 120, 10, 5076, 423},   {-5, 565, 47, 4663, 389},   {-4, 1010, 84, 4250, 354},
            {-3, 1455, 121, 3837, 320}, {-2, 1900, 158, 3424, 285}, {-1, 2345, 195, 3011, 251},
            {0, 2790, 232, 2598, 216},  {1, 3235, 270, 2185, 182},  {2, 3680, 307, 1772, 148},
            {3, 4125, 344, 1359, 113},  {4, 4570, 381, 946, 79},    {5, 5015, 418, 533, 44},
            {6, 5460, 455, 120, 10},
        };
        for (const auto& row : rows) {
            QTest::addRow("i = %d", row[0]) << row[0] << row[1] << row[2] << row[3] << row[4];
        }
    }
    void initialTicks() {
        QFETCH(int, i);
        QFETCH(int, xNumerator);
        QFETCH(int, px);
        QFETCH(int, yNumerator);
        QFETCH(int, py);
        const Ramka<R> f = ObliczRamke<R>(6, kWidth, kHeight);
        const R x = EkranX(f, R(i));
        const R y = EkranY(f, R(i));
        // Within one rounding of the exact twelfths.
        QVERIFY2(std::fabs(static_cast<long double>(x * 12 - R(xNumerator))) < 1e-12L,
                 qPrintable(QStringLiteral("EkranX(%1)").arg(i)));
        QVERIFY2(std::fabs(static_cast<long double>(y * 12 - R(yNumerator))) < 1e-12L,
                 qPrintable(QStringLiteral("EkranY(%1)").arg(i)));
        QCOMPARE(Round(x), px);
        QCOMPARE(Round(y), py);
    }

    // The program's tables hold the described ranges and label steps at every size, and
    // the slider's range of sizes is the described one.
    void scaleTables() {
        QCOMPARE(PozycjaSkaliMin, kFirstSize);
        QCOMPARE(PozycjaSkaliMax, kLastSize);
        for (int p = kFirstSize; p <= kLastSize; ++p) {
            const auto i = static_cast<std::size_t>(p);
            QVERIFY2(ZakresOsi[i] == kAxisRange[i] && KrokOpisu[i] == test::kLabelStep[i],
                     qPrintable(QStringLiteral("position %1: range %2, step %3")
                                    .arg(p)
                                    .arg(ZakresOsi[i])
                                    .arg(KrokOpisu[i])));
        }
    }

    // Both extended types put every tick where exact arithmetic does, at every size.
    void ticksAgreeWithExactArithmetic() {
        for (int p = kFirstSize; p <= kLastSize; ++p) {
            const auto a = ObliczRamke<long double>(p, kWidth, kHeight);
            const auto b = ObliczRamke<PortableExtended>(p, kWidth, kHeight);
            const test::ExactFrame exact = test::MakeExactFrame(p, kWidth, kHeight);
            QVERIFY2(static_cast<long double>(b.ekranX0) == 232.5L &&
                         static_cast<long double>(b.ekranY0) == 216.5L,
                     qPrintable(QStringLiteral("position %1: origin").arg(p)));
            const int r = kAxisRange[static_cast<std::size_t>(p)];
            for (int i = -r; i <= r; ++i) {
                const auto column = static_cast<std::int32_t>(test::RoundHalfEven(exact.Column(i)));
                const auto row = static_cast<std::int32_t>(test::RoundHalfEven(exact.Row(i)));
                QVERIFY2(Round(EkranX(a, static_cast<long double>(i))) == column &&
                             Round(EkranX(b, PortableExtended(i))) == column &&
                             Round(EkranY(a, static_cast<long double>(i))) == row &&
                             Round(EkranY(b, PortableExtended(i))) == row,
                         qPrintable(QStringLiteral("position %1, tick %2").arg(p).arg(i)));
            }
        }
    }
};

QTEST_GUILESS_MAIN(TestFrameValues)
#include "test_frame_values.moc"
