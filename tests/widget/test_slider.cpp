// The sliders of the real window: how many times OnChange runs for keys, auto-repeat,
// track clicks and drags, and with which Position; assignments from code run nothing.

#include <QElapsedTimer>
#include <QTest>

#include "TestMain.h"
#include "WindowDriver.h"
#include "graph/StanWykresu.h"

using namespace orvanta;
using namespace orvanta::test;

class TestSlider : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;

    // The slider named `name`, on the page that is shown (the page is set from code, which
    // runs no handler), with the keyboard focus.
    TTrackBar* Prepare(const QString& name) {
        auto* slider = dynamic_cast<TTrackBar*>(w->findChild<QWidget*>(name));
        if (slider == nullptr) {
            return nullptr;
        }
        if (w->tshFunkcjaKwadratowa->isAncestorOf(slider)) {
            w->pctOrvanta->SetActivePage(w->tshFunkcjaKwadratowa);
        }
        slider->setFocus(Qt::OtherFocusReason);
        return slider;
    }

    // The picture(s) a slider's handler redraws.
    QList<QImage> PicturesOf(const TTrackBar* slider) const {
        if (slider == w->tbrRegulacjaSkaliWykresu) {
            return {w->imgWykresFunkcjiLiniowej->Picture(),
                    w->imgWykresFunkcjiKwadratowej->Picture()};
        }
        if (w->tshFunkcjaLiniowa->isAncestorOf(slider)) {
            return {w->imgWykresFunkcjiLiniowej->Picture()};
        }
        return {w->imgWykresFunkcjiKwadratowej->Picture()};
    }

private slots:
    void init() {
        w = ShowActiveWindow();
        QVERIFY2(w != nullptr, "the window did not become active");
    }
    void cleanup() {
        w.reset();
        frmOrvanta = nullptr;
    }

    void keyPressAndRelease_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("expected");
        const QString linA = QStringLiteral("tbrRegulacjaWspLinA");
        QTest::newRow("Left") << linA << 2 << int(Qt::Key_Left) << 1;
        QTest::newRow("Up") << linA << 2 << int(Qt::Key_Up) << 1;
        QTest::newRow("Right") << linA << 2 << int(Qt::Key_Right) << 3;
        QTest::newRow("Down") << linA << 2 << int(Qt::Key_Down) << 3;
        QTest::newRow("PageUp") << linA << 2 << int(Qt::Key_PageUp) << 0;
        QTest::newRow("PageDown") << linA << 2 << int(Qt::Key_PageDown) << 4;
        QTest::newRow("Home") << linA << 2 << int(Qt::Key_Home) << -10;
        QTest::newRow("End") << linA << 2 << int(Qt::Key_End) << 10;
        QTest::newRow("PageUp clamps at Min") << linA << -9 << int(Qt::Key_PageUp) << -10;
        QTest::newRow("PageDown clamps at Max") << linA << 9 << int(Qt::Key_PageDown) << 10;
        QTest::newRow("Right at Max") << linA << 10 << int(Qt::Key_Right) << 10;
        QTest::newRow("Left at Min") << linA << -10 << int(Qt::Key_Left) << -10;
        const ZakresSuwaka kwA = ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 0);
        QTest::newRow("KwA End (its own Max)")
            << "tbrRegulacjaWspKwA" << 2 << int(Qt::Key_End) << kwA.max;
        QTest::newRow("KwA Home") << "tbrRegulacjaWspKwA" << 2 << int(Qt::Key_Home) << kwA.min;
        QTest::newRow("KwC Down") << "tbrRegulacjaWspKwC" << 4 << int(Qt::Key_Down) << 5;
        QTest::newRow("size Home")
            << "tbrRegulacjaSkaliWykresu" << 6 << int(Qt::Key_Home) << ZakresRozmiaru().min;
        QTest::newRow("size End") << "tbrRegulacjaSkaliWykresu" << 6 << int(Qt::Key_End)
                                  << ZakresRozmiaru().max;
        QTest::newRow("size Up") << "tbrRegulacjaSkaliWykresu" << 6 << int(Qt::Key_Up) << 5;
    }

    // One run per press that moves the thumb, with Position already updated, and one at
    // key-up, also when the press could not move the thumb.
    void keyPressAndRelease() {
        QFETCH(QString, slider);
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, expected);
        TTrackBar* s = Prepare(slider);
        QVERIFY2(s != nullptr, qPrintable(slider));
        s->SetPosition(start);
        QList<int> runs;
        RecordPositions(s, runs);

        QTest::keyPress(s, Qt::Key(key));
        const QList<int> atPress = expected != start ? QList<int>{expected} : QList<int>{};
        QCOMPARE(runs, atPress);
        QCOMPARE(s->Position(), expected);
        QTest::keyRelease(s, Qt::Key(key));
        QCOMPARE(runs, atPress + QList<int>{expected});
        QCOMPARE(s->Position(), expected);
    }

    void autoRepeat_data() {
        QTest::addColumn<int>("start");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("repeats");
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("Right x4") << 2 << int(Qt::Key_Right) << 3 << QList<int>{3, 4, 5, 6, 6};
        QTest::newRow("PageUp x3") << 2 << int(Qt::Key_PageUp) << 2 << QList<int>{0, -2, -4, -4};
        QTest::newRow("Right runs into Max")
            << 8 << int(Qt::Key_Right) << 4 << QList<int>{9, 10, 10};
    }

    // Held keys send press/release pairs flagged as auto-repeat: each press that moves
    // notifies, the flagged releases do not end the action, the real key-up notifies once.
    void autoRepeat() {
        QFETCH(int, start);
        QFETCH(int, key);
        QFETCH(int, repeats);
        QFETCH(QList<int>, expected);
        TTrackBar* s = Prepare(QStringLiteral("tbrRegulacjaWspLinA"));
        s->SetPosition(start);
        QList<int> runs;
        RecordPositions(s, runs);

        SendKey(s, QEvent::KeyPress, key, false);
        for (int i = 0; i < repeats; ++i) {
            SendKey(s, QEvent::KeyRelease, key, true);
            SendKey(s, QEvent::KeyPress, key, true);
        }
        QCOMPARE(runs, expected.mid(0, expected.size() - 1));
        SendKey(s, QEvent::KeyRelease, key, false);
        QCOMPARE(runs, expected);
    }

    void keyAtEnd_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("end");
        QTest::newRow("LinA Home") << "tbrRegulacjaWspLinA" << int(Qt::Key_Home) << -10;
        QTest::newRow("LinB End") << "tbrRegulacjaWspLinB" << int(Qt::Key_End) << 10;
        QTest::newRow("KwA End") << "tbrRegulacjaWspKwA" << int(Qt::Key_End)
                                 << ZakresWspolczynnika(RodzajFunkcji::Kwadratowa, 0).max;
        QTest::newRow("KwB Home") << "tbrRegulacjaWspKwB" << int(Qt::Key_Home) << -10;
        QTest::newRow("size Home")
            << "tbrRegulacjaSkaliWykresu" << int(Qt::Key_Home) << ZakresRozmiaru().min;
        QTest::newRow("size End") << "tbrRegulacjaSkaliWykresu" << int(Qt::Key_End)
                                  << ZakresRozmiaru().max;
    }

    // Home at Min / End at Max: the position stays, the handler still runs at key-up and
    // draws the same picture again.
    void keyAtEnd() {
        QFETCH(QString, slider);
        QFETCH(int, key);
        QFETCH(int, end);
        TTrackBar* s = Prepare(slider);
        QVERIFY2(s != nullptr, qPrintable(slider));
        QTest::keyClick(s, Qt::Key(key));
        QCOMPARE(s->Position(), end);
        const QList<QImage> before = PicturesOf(s);

        QList<int> runs;
        RecordPositions(s, runs);
        QTest::keyPress(s, Qt::Key(key));
        QCOMPARE(runs, QList<int>{});
        QTest::keyRelease(s, Qt::Key(key));
        QCOMPARE(runs, QList<int>{end});
        const QList<QImage> after = PicturesOf(s);
        for (qsizetype i = 0; i < before.size(); ++i) {
            QVERIFY2(!after[i].isNull() && after[i] == before[i],
                     qPrintable(QStringLiteral("picture %1 changed").arg(i)));
        }
    }

    void trackClick_data() {
        QTest::addColumn<int>("target"); // the position under the pointer
        QTest::addColumn<bool>("hold");  // held past the repeat delay
        QTest::addColumn<QList<int>>("expected");
        QTest::newRow("left, held") << -6 << true << QList<int>{0, -2, -4, -6, -6};
        QTest::newRow("right, held") << 8 << true << QList<int>{4, 6, 8, 8};
        QTest::newRow("left, quick click") << -6 << false << QList<int>{0, 0};
        QTest::newRow("right of the end, held") << 10 << true << QList<int>{4, 6, 8, 10, 10};
    }

    // A press on the track beside the thumb pages 2 towards the pointer at once, repeats
    // after the delay while held, stops at the pointer; the release notifies once more.
    void trackClick() {
        QFETCH(int, target);
        QFETCH(bool, hold);
        QFETCH(QList<int>, expected);
        TTrackBar* s = Prepare(QStringLiteral("tbrRegulacjaWspLinA"));
        QCOMPARE(s->Position(), 2);
        QList<int> runs;
        RecordPositions(s, runs);
        const QPoint pointer = s->PointOfPosition(target);

        QElapsedTimer clock;
        clock.start();
        MousePress(s, pointer);
        QCOMPARE(runs, expected.mid(0, 1));
        if (hold) {
            QTest::qWait(TTrackBar::RepeatDelayMs * 6 / 10);
            if (clock.elapsed() < TTrackBar::RepeatDelayMs) { // not judged on a stalled machine
                QCOMPARE(runs, expected.mid(0, 1));           // nothing before the repeat delay
            }
            QTRY_COMPARE_WITH_TIMEOUT(runs.size(), expected.size() - 1, 5000);
            QTest::qWait(TTrackBar::RepeatIntervalMs * 3);
            QCOMPARE(runs, expected.mid(0, expected.size() - 1)); // stopped at the pointer
        }
        MouseRelease(s, pointer);
        QCOMPARE(runs, expected);
        QCOMPARE(s->Position(), expected.last());
    }

    // A drag follows the pointer in whole steps: one run per new position, none for a
    // move within the same position, and one at the release.
    void drag() {
        TTrackBar* s = Prepare(QStringLiteral("tbrRegulacjaWspLinA"));
        QList<int> runs;
        RecordPositions(s, runs);
        const QPoint grip = s->PointOfPosition(2);
        MousePress(s, grip);
        QCOMPARE(runs, QList<int>{});

        MouseMove(s, s->PointOfPosition(3));
        QCOMPARE(runs, (QList<int>{3}));
        MouseMove(s, s->PointOfPosition(3) + QPoint(1, 3));
        QCOMPARE(runs, (QList<int>{3}));
        MouseMove(s, s->PointOfPosition(5));
        QCOMPARE(runs, (QList<int>{3, 5}));
        MouseMove(s, s->PointOfPosition(4));
        QCOMPARE(runs, (QList<int>{3, 5, 4}));
        MouseMove(s, QPoint(-200, grip.y() + 40)); // far left, below the slider
        QCOMPARE(runs, (QList<int>{3, 5, 4, -10}));
        MouseRelease(s, QPoint(-200, grip.y() + 40));
        QCOMPARE(runs, (QList<int>{3, 5, 4, -10, -10}));
        QCOMPARE(s->Position(), -10);
    }

    // Position, Min and Max assigned from code run no handler and keep the position in
    // the range.
    void assignmentRunsNothing() {
        const QList<TTrackBar*> sliders = {w->tbrRegulacjaWspLinA, w->tbrRegulacjaWspLinB,
                                           w->tbrRegulacjaWspKwA,  w->tbrRegulacjaWspKwB,
                                           w->tbrRegulacjaWspKwC,  w->tbrRegulacjaSkaliWykresu};
        int runs = 0;
        for (TTrackBar* s : sliders) {
            CountRuns(s->OnChange, runs);
        }
        for (TTrackBar* s : sliders) {
            const QString name = s->objectName();
            const int min = s->Min();
            const int max = s->Max();
            s->SetPosition(max + 5);
            QVERIFY2(s->Position() == max, qPrintable(name + ": position past Max"));
            s->SetMin(min + 1);
            s->SetMax(max - 1);
            QVERIFY2(s->Position() == max - 1, qPrintable(name + ": position after SetMax"));
            s->SetRange(min, max);
            s->SetPosition(min);
            QVERIFY2(s->Position() == min, qPrintable(name + ": position at Min"));
            QVERIFY2(runs == 0, qPrintable(name + ": an assignment ran a handler"));
        }
        QCOMPARE(w->lblWartoscWspLinA->Caption(), QStringLiteral("2"));
        QCOMPARE(w->lblPrzepisFunkcjiKwadratowej->Caption(), QStringLiteral("y = 2x^ + 3x + 4"));
    }
};

ORVANTA_TEST_MAIN(TestSlider)
#include "test_slider.moc"
