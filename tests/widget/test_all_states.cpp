// Every reachable picture drawn once through the real routines: the 441 linear and 4851
// quadratic coefficient settings at each of the ten graph sizes. Positions are set from
// code (no handler runs), then the graph routine redraws; each picture is judged against
// the computed curve points (tests/widget/CurveCheck.h). Mainly a sanitizer workout: it
// covers every coordinate path of the frame and the curve, far outside the bitmap too.

#include <QTest>

#include "CurveCheck.h"
#include "Main.h"
#include "TestMain.h"
#include "graph/StanWykresu.h"

using namespace orvanta;

class TestAllStates : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        window_ = std::make_unique<TfrmOrvanta>();
        frmOrvanta = window_.get();
    }
    void cleanupTestCase() {
        frmOrvanta = nullptr;
        window_.reset();
    }

    void everySetting_data() {
        QTest::addColumn<int>("size");
        for (int p = PozycjaSkaliMin; p <= PozycjaSkaliMax; ++p) {
            QTest::addRow("graph size %d", p) << p;
        }
    }

    void everySetting() {
        QFETCH(int, size);
        TfrmOrvanta& w = *window_;
        w.tbrRegulacjaSkaliWykresu->SetPosition(size);
        QCOMPARE(w.tbrRegulacjaSkaliWykresu->Position(), size);

        int linear = 0;
        for (int a = w.tbrRegulacjaWspLinA->Min(); a <= w.tbrRegulacjaWspLinA->Max(); ++a) {
            for (int b = w.tbrRegulacjaWspLinB->Min(); b <= w.tbrRegulacjaWspLinB->Max(); ++b) {
                w.tbrRegulacjaWspLinA->SetPosition(a);
                w.tbrRegulacjaWspLinB->SetPosition(b);
                w.RysujWykresFunkcjiLiniowej();
                const QString why =
                    test::JudgeLinear(w.imgWykresFunkcjiLiniowej->Picture(), size, a, b);
                QVERIFY2(why.isEmpty(),
                         qPrintable(QStringLiteral("linear a=%1 b=%2: %3").arg(a).arg(b).arg(why)));
                ++linear;
            }
        }
        // Every setting of the core's ranges, counted from the ranges themselves.
        const auto width = [](RodzajFunkcji f, int k) {
            const ZakresSuwaka r = ZakresWspolczynnika(f, k);
            return r.max - r.min + 1;
        };
        QCOMPARE(linear, width(RodzajFunkcji::Liniowa, 0) * width(RodzajFunkcji::Liniowa, 1));

        int quadratic = 0;
        for (int a = w.tbrRegulacjaWspKwA->Min(); a <= w.tbrRegulacjaWspKwA->Max(); ++a) {
            for (int b = w.tbrRegulacjaWspKwB->Min(); b <= w.tbrRegulacjaWspKwB->Max(); ++b) {
                for (int c = w.tbrRegulacjaWspKwC->Min(); c <= w.tbrRegulacjaWspKwC->Max(); ++c) {
                    w.tbrRegulacjaWspKwA->SetPosition(a);
                    w.tbrRegulacjaWspKwB->SetPosition(b);
                    w.tbrRegulacjaWspKwC->SetPosition(c);
                    w.RysujWykresFunkcjiKwadratowej();
                    const QString why = test::JudgeQuadratic(
                        w.imgWykresFunkcjiKwadratowej->Picture(), size, a, b, c);
                    QVERIFY2(why.isEmpty(),
                             qPrintable(QStringLiteral("quadratic a=%1 b=%2 c=%3: %4")
                                            .arg(a)
                                            .arg(b)
                                            .arg(c)
                                            .arg(why)));
                    ++quadratic;
                }
            }
        }
        QCOMPARE(quadratic, width(RodzajFunkcji::Kwadratowa, 0) *
                                width(RodzajFunkcji::Kwadratowa, 1) *
                                width(RodzajFunkcji::Kwadratowa, 2));
    }

private:
    std::unique_ptr<TfrmOrvanta> window_;
};

ORVANTA_TEST_MAIN(TestAllStates)
#include "test_all_states.moc"
