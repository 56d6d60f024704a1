// Whole slider notifications as the user makes them: a key press delivered to the
// focused slider through the application's event dispatch, which moves the thumb and runs
// its OnChange handler: value label, formula label and the complete redraw of the graph
// (of both graphs for the graph-size slider). Right and Left alternate, so every press
// moves the thumb by one and every iteration is one movement notification.
//
// The *Painted variants also let the window repaint what the notification changed
// (labels, slider, image) into its backing store, as the event loop does next.

#include <QApplication>
#include <QTest>
#include <benchmark/benchmark.h>

#include "BenchWindow.h"

namespace orvanta::bench {
namespace {

void Notifications(benchmark::State& state, TTabSheet* page, TTrackBar* slider,
                   const TLabel* valueLabel, bool paint) {
    TfrmOrvanta& w = Window();
    w.pctOrvanta->SetActivePage(page);
    slider->setFocus();
    QApplication::processEvents();
    const int start = slider->Position();
    // From the end of the range the first press goes inwards.
    const int first = start < slider->Max() ? +1 : -1;
    bool right = first > 0;
    for (auto _ : state) {
        QTest::keyPress(slider, right ? Qt::Key_Right : Qt::Key_Left);
        if (paint) {
            QApplication::processEvents();
        }
        right = !right;
    }
    // Outside the timing: the presses really moved the thumb and rewrote the value label.
    const int expected = state.iterations() % 2 == 1 ? start + first : start;
    if (slider->Position() != expected) {
        state.SkipWithError("the slider did not move once per press");
    } else if (valueLabel != nullptr &&
               valueLabel->Caption() != QString::number(slider->Position())) {
        state.SkipWithError("the value label does not show the slider's position");
    }
    QTest::keyRelease(slider, right ? Qt::Key_Left : Qt::Key_Right);
    QApplication::processEvents();
}

void BM_LinearNotification(benchmark::State& state) {
    TfrmOrvanta& w = Window();
    Notifications(state, w.tshFunkcjaLiniowa, w.tbrRegulacjaWspLinA, w.lblWartoscWspLinA, false);
}
BENCHMARK(BM_LinearNotification);

void BM_QuadraticNotification(benchmark::State& state) {
    TfrmOrvanta& w = Window();
    Notifications(state, w.tshFunkcjaKwadratowa, w.tbrRegulacjaWspKwA, w.lblWartoscWspKwA, false);
}
BENCHMARK(BM_QuadraticNotification);

void BM_SizeNotification(benchmark::State& state) {
    TfrmOrvanta& w = Window();
    Notifications(state, w.tshFunkcjaLiniowa, w.tbrRegulacjaSkaliWykresu, nullptr, false);
}
BENCHMARK(BM_SizeNotification);

void BM_LinearNotificationPainted(benchmark::State& state) {
    TfrmOrvanta& w = Window();
    Notifications(state, w.tshFunkcjaLiniowa, w.tbrRegulacjaWspLinA, w.lblWartoscWspLinA, true);
}
BENCHMARK(BM_LinearNotificationPainted);

void BM_SizeNotificationPainted(benchmark::State& state) {
    TfrmOrvanta& w = Window();
    Notifications(state, w.tshFunkcjaLiniowa, w.tbrRegulacjaSkaliWykresu, nullptr, true);
}
BENCHMARK(BM_SizeNotificationPainted);

} // namespace
} // namespace orvanta::bench
