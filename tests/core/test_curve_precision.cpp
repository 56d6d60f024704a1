// The precision the curve needs, measured over every reachable setting and size (the
// sliders' ranges, the core's): double precision moves some half-pixel points by a pixel,
// exactly those that the reference's own steps in double precision move, and never more
// than one; both extended types (native and portable) give exactly the points of the
// independent reference.

#include <QTest>

#include "ReferenceGraph.h"
#include "curves/PunktyWykresu.h"
#include "graph/StanWykresu.h"

using namespace orvanta;

namespace {

constexpr int kWidth = 465;
constexpr int kHeight = 433;

bool Inside(const Punkt& q) {
    return q.x >= 0 && q.x < kWidth && q.y >= 0 && q.y < kHeight;
}

ZakresSuwaka Range(int coefficient) {
    return ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, coefficient);
}

// Calls visit(p, a, b, c) for every scale position and every coefficient setting.
template <class Visit> void ForEverySetting(Visit visit) {
    for (int p = test::kFirstSize; p <= test::kLastSize; ++p) {
        for (int a = Range(0).min; a <= Range(0).max; ++a) {
            for (int b = Range(1).min; b <= Range(1).max; ++b) {
                for (int c = Range(2).min; c <= Range(2).max; ++c) {
                    visit(p, a, b, c);
                }
            }
        }
    }
}

// How many curve points the sweep visits: every size, every setting, 101 points each.
long PointsOfEverySetting() {
    long settings = test::kLastSize - test::kFirstSize + 1;
    for (int k = 0; k < 3; ++k) {
        settings *= Range(k).max - Range(k).min + 1;
    }
    return settings * static_cast<long>(PunktyParaboli{}.size());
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
            0;                   // column or row (or both, on a double half) off by more than 1
        long referenceMoved = 0; // the reference's own steps, extended against double
        long referenceMovedInside = 0;
        ForEverySetting([&](int p, int a, int b, int c) {
            const auto r = test::ReferenceParabola(p, a, b, c, kWidth, kHeight);
            const auto rd = test::ReferenceParabolaInDouble(p, a, b, c, kWidth, kHeight);
            for (std::size_t i = 0; i < r.size(); ++i) {
                referenceMoved += r[i] != rd[i];
                referenceMovedInside += r[i] != rd[i] && Inside(r[i]);
            }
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
        QCOMPARE(points, PointsOfEverySetting());
        QVERIFY2(moved > 0, "double precision moves no point: the sweep proves nothing");
        QCOMPARE(moved, referenceMoved);
        QCOMPARE(movedInside, referenceMovedInside);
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
        QCOMPARE(compared, PointsOfEverySetting());
    }
};

QTEST_GUILESS_MAIN(TestCurvePrecision)
#include "test_curve_precision.moc"
