// The whole-number form of a scale factor given in QT_SCALE_FACTOR: the same rounding as
// the desktop's factor (1.25 → 1, 1.5 → 2, 1.75 → 2), at least 1, and no change for a
// whole or an unusable value.

#include <QTest>

#include "WholeScale.h"

class TestWholeScale : public QObject {
    Q_OBJECT

private slots:
    void rounding_data() {
        QTest::addColumn<QByteArray>("value");
        QTest::addColumn<QByteArray>("expected"); // empty: left as it is
        QTest::newRow("1.25 -> 1") << QByteArray("1.25") << QByteArray("1");
        QTest::newRow("1.5 -> 2") << QByteArray("1.5") << QByteArray("2");
        QTest::newRow("1.75 -> 2") << QByteArray("1.75") << QByteArray("2");
        // Tells halves up from rounding halves to the even number, which would give 2 here; 1.5
        // gives 2 either way.
        QTest::newRow("2.5 -> 3 (halves up)") << QByteArray("2.5") << QByteArray("3");
        QTest::newRow("2.4999 -> 2") << QByteArray("2.4999") << QByteArray("2");
        QTest::newRow("spaces around") << QByteArray(" 1.5 ") << QByteArray("2");
        QTest::newRow("0.5 -> 1 (never below 1)") << QByteArray("0.5") << QByteArray("1");
        // 0.5 reaches 1 by rounding halves up, but 0.2 rounds to 0, so this row depends on the
        // lower bound of 1.
        QTest::newRow("0.2 -> 1") << QByteArray("0.2") << QByteArray("1");
        QTest::newRow("2 stays") << QByteArray("2") << QByteArray();
        QTest::newRow("3.0 stays") << QByteArray("3.0") << QByteArray();
        QTest::newRow("1 stays") << QByteArray("1") << QByteArray();
        QTest::newRow("unset") << QByteArray() << QByteArray();
        QTest::newRow("not a number") << QByteArray("big") << QByteArray();
        QTest::newRow("negative") << QByteArray("-1.5") << QByteArray();
        QTest::newRow("zero") << QByteArray("0") << QByteArray();
        QTest::newRow("infinite") << QByteArray("inf") << QByteArray();
        QTest::newRow("not a number (nan)") << QByteArray("nan") << QByteArray();
        // Finite, yet far beyond int, where a plain conversion would be undefined.
        QTest::newRow("absurdly large") << QByteArray("1e300") << QByteArray();
    }

    void rounding() {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, expected);
        const auto whole = orvanta::WholeScaleFactor(value);
        // An empty expected value stands for an empty optional, not for an empty string. value_or
        // keeps the message valid to build while whole holds nothing.
        if (expected.isEmpty()) {
            QVERIFY2(
                !whole,
                qPrintable(
                    QStringLiteral("changed to %1").arg(QString::fromLatin1(whole.value_or("")))));
        } else {
            // QVERIFY returns from the test on failure, so the dereference below is reached only
            // with a value present.
            QVERIFY(whole);
            QCOMPARE(*whole, expected);
        }
    }
};

QTEST_GUILESS_MAIN(TestWholeScale)
#include "test_whole_scale.moc"
