// The precision the curve needs, measured over every reachable setting and size: double
// precision moves a known number of half-pixel points, and both extended types (native
// and portable) give exactly the points of the independent reference.

#include <QTest>

#include "ReferenceGraph.h"
#include "curves/PunktyWykresu.h"

using namespace orvanta;

namespace {

constexpr int kWidth = 465;
constexpr int kHeight = 433;

bool Inside(const Punkt& q) {
    return q.x >= 0 && q.x < kWidth && q.y >= 0 && q.y < kHeight;
}

// Calls visit(p, a, b, c) for every scale position and every coefficient setting.
template <class Visit> void ForEverySetting(Visit visit) {
    for (int p = test::kFirstSize; p <= test::kLastSize; ++p) {
        for (int a = -5; a <= 5; ++a) {
            for (int b = -10; b <= 10; ++b) {
                for (int c = -10; c <= 10; ++c) {
                    visit(p, a, b, c);
                }
            }
        }
    }
}

} // namespace

class TestCurvePrecision : public QObject {
    Q_OBJECT
private slots:
    // Each real type computes its own frame too, as the program would with that type.
    void doubleMovesTheKnownPoints() {
        long points = 0;
        long moved = 0;
        long movedInside = 0;
        long movedBeyondOnePixel =
            0; // column or row (or both, on a double half) off by more than 1
        ForEverySetting([&](int p, int a, int b, int c) {
            const auto e =
                PunktyFunkcjiKwadratowej(ObliczRamke<long double>(p, kWidth, kHeight), a, b, c);
            const auto d =
                PunktyFunkcjiKwadratowej(ObliczRamke<double>(p, kWidth, kHeight), a, b, c);
            for (std::size_t i = 0; i < e.size(); ++i) {
                ++points;
                if (e[i] == d[i]) {
                    continue;
                }
                ++moved;
                movedInside += Inside(e[i]);
                const int dx = std::abs(e[i].x - d[i].x);
                const int dy = std::abs(e[i].y - d[i].y);
                movedBeyondOnePixel += dx > 1 || dy > 1;
            }
        });
        QCOMPARE(points, 4899510L);
        QCOMPARE(moved, 47712L);
        QCOMPARE(movedInside, 7551L);
        QCOMPARE(movedBeyondOnePixel, 0L);
    }

    // Both extended types give every point of the reference, which follows the described
    // steps on its own.
    void extendedTypesGiveTheReferencePoints() {
        long compared = 0;
        long differing = 0;
        QString first;
        ForEverySetting([&](int p, int a, int b, int c) {
            const auto r = test::ReferenceParabola(p, a, b, c, kWidth, kHeight);
            const auto e =
                PunktyFunkcjiKwadratowej(ObliczRamke<long double>(p, kWidth, kHeight), a, b, c);
            const auto q = PunktyFunkcjiKwadratowej(
                ObliczRamke<PortableExtended>(p, kWidth, kHeight), a, b, c);
            for (std::size_t i = 0; i < r.size(); ++i) {
                ++compared;
                if (e[i] != r[i] || q[i] != r[i]) {
                    if (differing++ == 0) {
                        first =
                            QStringLiteral("position %1 a=%2 b=%3 c=%4 point %5: reference "
                                           "(%6, %7), long double (%8, %9), portable (%10, %11)")
                                .arg(p)
                                .arg(a)
                                .arg(b)
                                .arg(c)
                                .arg(i)
                                .arg(r[i].x)
                                .arg(r[i].y)
                                .arg(e[i].x)
                                .arg(e[i].y)
                                .arg(q[i].x)
                                .arg(q[i].y);
                    }
                }
            }
        });
        QVERIFY2(
            differing == 0,
            qPrintable(QStringLiteral("%1 points differ, first %2").arg(differing).arg(first)));
        QCOMPARE(compared, 4899510L);
    }
};

QTEST_GUILESS_MAIN(TestCurvePrecision)
#include "test_curve_precision.moc"
