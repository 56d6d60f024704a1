// Rounding of a real to a pixel coordinate: nearest integer, halves to the even
// neighbour, decided on the full extended value (not on a double copy of it).

#include <QTest>
#include <cmath>
#include <limits>

#include "numbers/ExtendedReal.h"

using namespace orvanta;

namespace {

// value + nudge·2⁻⁵⁰: the nudge survives in a 64-bit significand for |value| < 8192
// and is lost in a double for |value| ≥ 4.
template <class R> R Make(double value, int nudge) {
    using std::ldexp;
    return R(value) + R(nudge) * ldexp(R(1), -50);
}

template <class R> void CheckRound(double value, int nudge, int expected) {
    const std::int32_t got = Round(Make<R>(value, nudge));
    QVERIFY2(got == expected, qPrintable(QStringLiteral("%1 %2 2^-50: got %3, expected %4")
                                             .arg(value)
                                             .arg(nudge >= 0 ? "+" : "-")
                                             .arg(got)
                                             .arg(expected)));
}

} // namespace

class TestRound : public QObject {
    Q_OBJECT
private slots:
    void round_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<int>("nudge"); // multiples of 2⁻⁵⁰ added to value
        QTest::addColumn<int>("expected");
        QTest::addRow("232.5") << 232.5 << 0 << 232;
        QTest::addRow("227.5") << 227.5 << 0 << 228;
        QTest::addRow("221.5") << 221.5 << 0 << 222;
        QTest::addRow("216.5") << 216.5 << 0 << 216;
        QTest::addRow("-0.5") << -0.5 << 0 << 0;
        QTest::addRow("-1.5") << -1.5 << 0 << -2;
        QTest::addRow("-2.5") << -2.5 << 0 << -2;
        QTest::addRow("0.5") << 0.5 << 0 << 0;
        QTest::addRow("-3913.5") << -3913.5 << 0 << -3914;
        QTest::addRow("4346.5") << 4346.5 << 0 << 4346;
        QTest::addRow("143.49") << 143.49 << 0 << 143;
        QTest::addRow("-22602.4") << -22602.4 << 0 << -22602;
        QTest::addRow("whole -7") << -7.0 << 0 << -7;
        QTest::addRow("just above 143.5") << 143.5 << 1 << 144;
        QTest::addRow("just below 322.5") << 322.5 << -1 << 322;
        QTest::addRow("just below -216.5") << -216.5 << -1 << -217;
        QTest::addRow("just above -0.5") << -0.5 << 1 << 0;
        QTest::addRow("above the 32-bit range") << 1e12 << 0 << std::numeric_limits<int>::max();
        QTest::addRow("below the 32-bit range") << -1e12 << 0 << std::numeric_limits<int>::min();
    }
    void round() {
        QFETCH(double, value);
        QFETCH(int, nudge);
        QFETCH(int, expected);
        CheckRound<long double>(value, nudge, expected);
        CheckRound<PortableExtended>(value, nudge, expected);
        if (nudge == 0) {
            CheckRound<double>(value, 0, expected);
        }
    }

    void extendedIsThe80BitFormat() {
        QCOMPARE(std::numeric_limits<Extended>::digits, 64);
        QCOMPARE(std::numeric_limits<PortableExtended>::digits, 64);
    }
};

QTEST_GUILESS_MAIN(TestRound)
#include "test_round.moc"
