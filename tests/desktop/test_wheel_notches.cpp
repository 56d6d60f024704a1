// Whole wheel notches from angle deltas: a notch is 120 units; fractions add up and wait;
// a turn back drops what waited; the dominant axis counts; any delta, however extreme,
// gives a bounded count without overflow. Signs are slider steps: up and left negative.

#include <QTest>
#include <climits>

#include "TestMain.h"
#include "WheelNotches.h"

using namespace orvanta;

class TestWheelNotches : public QObject {
    Q_OBJECT

private slots:
    void notches_data() {
        QTest::addColumn<QList<QPoint>>("deltas");
        QTest::addColumn<int>("limit");
        QTest::addColumn<QList<int>>("expected"); // notches completed by each event

        QTest::newRow("down") << QList<QPoint>{{0, -120}} << 10 << QList<int>{1};
        QTest::newRow("up") << QList<QPoint>{{0, 120}} << 10 << QList<int>{-1};
        QTest::newRow("two notches at once") << QList<QPoint>{{0, -240}} << 10 << QList<int>{2};
        QTest::newRow("touchpad 30+30+60")
            << QList<QPoint>{{0, -30}, {0, -30}, {0, -60}} << 10 << QList<int>{0, 0, 1};
        // The rest is what a whole notch leaves over: 100 waits, 200 gives one notch and leaves
        // 80, 180 gives another and leaves 60.
        QTest::newRow("rest carried: 100 three times")
            << QList<QPoint>{{0, 100}, {0, 100}, {0, 100}} << 10 << QList<int>{0, -1, -1};
        QTest::newRow("eight eighths of a notch")
            << QList<QPoint>(8, QPoint(0, -15)) << 10 << QList<int>{0, 0, 0, 0, 0, 0, 0, 1};
        // Here 90 waits, then 60 the other way replaces it, then 90 replaces that, so 120 is never
        // reached. Had opposite deltas been summed, −90 + 60 − 90 would reach −120 and the last
        // event would give a notch.
        QTest::newRow("a turn back drops the rest")
            << QList<QPoint>{{0, -90}, {0, 60}, {0, -90}} << 10 << QList<int>{0, 0, 0};
        QTest::newRow("a turn back after a notch")
            << QList<QPoint>{{0, -150}, {0, 100}, {0, 20}} << 10 << QList<int>{1, 0, -1};
        QTest::newRow("tilt left") << QList<QPoint>{{120, 0}} << 10 << QList<int>{-1};
        QTest::newRow("tilt right") << QList<QPoint>{{-120, 0}} << 10 << QList<int>{1};
        QTest::newRow("mostly vertical") << QList<QPoint>{{60, -120}} << 10 << QList<int>{1};
        QTest::newRow("mostly horizontal") << QList<QPoint>{{-120, 60}} << 10 << QList<int>{1};
        QTest::newRow("diagonal counts as vertical")
            << QList<QPoint>{{120, 120}} << 10 << QList<int>{-1};
        QTest::newRow("no movement") << QList<QPoint>{{0, 0}} << 10 << QList<int>{0};
        QTest::newRow("bounded by the limit") << QList<QPoint>{{0, -1200}} << 3 << QList<int>{3};
        // INT_MIN has no positive counterpart in int, so negating it there would overflow. It is
        // 17895697 notches and 8 units, so a carried rest would also push the second sum out of
        // int's range.
        QTest::newRow("most negative y, twice")
            << QList<QPoint>{{0, INT_MIN}, {0, INT_MIN}} << 9 << QList<int>{9, 9};
        // The two magnitudes differ by one, with y the larger, so the vertical axis wins and gives
        // 9; x alone would give −9.
        QTest::newRow("largest x and most negative y")
            << QList<QPoint>{{INT_MAX, INT_MIN}} << 9 << QList<int>{9};
        QTest::newRow("largest y then most negative")
            << QList<QPoint>{{0, INT_MAX}, {0, INT_MIN}} << 1000 << QList<int>{-1000, 1000};
        QTest::newRow("no limit moves nothing") << QList<QPoint>{{0, -240}} << 0 << QList<int>{0};
    }

    void notches() {
        QFETCH(QList<QPoint>, deltas);
        QFETCH(int, limit);
        QFETCH(QList<int>, expected);
        TWheelNotches wheel;
        QList<int> got;
        for (QPoint d : deltas) {
            got.append(wheel.Add(d, limit));
            // The rest must stay short of a full notch in both directions; 120 waiting units would
            // be a notch that was not reported.
            QVERIFY2(wheel.Rest() > -TWheelNotches::UnitsPerNotch &&
                         wheel.Rest() < TWheelNotches::UnitsPerNotch,
                     qPrintable(QString::number(wheel.Rest())));
        }
        // Comparing the whole list checks at which event each notch completes, not merely the
        // total.
        QCOMPARE(got, expected);
    }
};

ORVANTA_TEST_MAIN(TestWheelNotches)
#include "test_wheel_notches.moc"
