// A storm of slider notifications in the offscreen window: key bursts with auto-repeat,
// thumb drags and track clicks, spread over all six sliders, until 100,000 handler runs
// (fewer under AddressSanitizer, which is many times slower). Every 1000th run is
// checked right after its handler returned: the labels match the positions and both
// pictures are complete for the current settings. Resident memory after the first 1,000
// runs and at the end must not grow by more than 2 MB (skipped under the sanitizer, whose
// allocator quarantines freed memory).

#include <QApplication>
#include <QFile>
#include <QTest>
#include <random>

#include "CurveCheck.h"
#include "Main.h"
#include "TestMain.h"
#include "WindowDriver.h"
#include "texts/PrzepisFunkcji.h"

using namespace orvanta;

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr bool UnderSanitizer = true;
constexpr int Notifications = 10'000;
#else
constexpr bool UnderSanitizer = false;
constexpr int Notifications = 100'000;
#endif
constexpr int CheckEvery = 1000;
constexpr long RssToleranceKb = 2 * 1024;

// Resident set size of this process in kB (VmRSS of /proc/self/status), -1 if unknown.
long ResidentKb() {
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly)) {
        return -1;
    }
    for (const QByteArray& line : status.readAll().split('\n')) {
        if (line.startsWith("VmRSS:")) {
            return line.mid(6).trimmed().split(' ').value(0).toLong();
        }
    }
    return -1;
}

QString Text(int v) {
    return QString::fromStdString(TekstLiczby(v));
}

} // namespace

class TestEndurance : public QObject {
    Q_OBJECT

private slots:
    void storm();

private:
    // Empty when every label and both pictures agree with the slider positions.
    QString Consistency() const;
    void KeyBurst(TTrackBar* slider, int key, int repeats);
    void Drag(TTrackBar* slider, int target);
    void TrackClick(TTrackBar* slider, int towards);

    std::unique_ptr<TfrmOrvanta> w_;
};

QString TestEndurance::Consistency() const {
    const TfrmOrvanta& w = *w_;
    const struct {
        const char* name;
        const TLabel* label;
        QString expected;
    } labels[] = {
        {"lblWartoscWspLinA", w.lblWartoscWspLinA, Text(w.tbrRegulacjaWspLinA->Position())},
        {"lblWartoscWspLinB", w.lblWartoscWspLinB, Text(w.tbrRegulacjaWspLinB->Position())},
        {"lblWartoscWspKwA", w.lblWartoscWspKwA, Text(w.tbrRegulacjaWspKwA->Position())},
        {"lblWartoscWspKwB", w.lblWartoscWspKwB, Text(w.tbrRegulacjaWspKwB->Position())},
        {"lblWartoscWspKwC", w.lblWartoscWspKwC, Text(w.tbrRegulacjaWspKwC->Position())},
        {"lblPrzepisFunkcjiLiniowej", w.lblPrzepisFunkcjiLiniowej,
         QString::fromStdString(PrzepisFunkcjiLiniowej(w.tbrRegulacjaWspLinA->Position(),
                                                       w.tbrRegulacjaWspLinB->Position()))},
        {"lblPrzepisFunkcjiKwadratowej", w.lblPrzepisFunkcjiKwadratowej,
         QString::fromStdString(PrzepisFunkcjiKwadratowej(w.tbrRegulacjaWspKwA->Position(),
                                                          w.tbrRegulacjaWspKwB->Position(),
                                                          w.tbrRegulacjaWspKwC->Position()))},
    };
    for (const auto& l : labels) {
        if (l.label->Caption() != l.expected) {
            return QStringLiteral("%1 shows \"%2\", expected \"%3\"")
                .arg(QLatin1String(l.name), l.label->Caption(), l.expected);
        }
    }
    const int p = w.tbrRegulacjaSkaliWykresu->Position();
    const int la = w.tbrRegulacjaWspLinA->Position();
    const int lb = w.tbrRegulacjaWspLinB->Position();
    if (const QString why = test::JudgeLinear(w.imgWykresFunkcjiLiniowej->Picture(), p, la, lb);
        !why.isEmpty()) {
        return QStringLiteral("linear picture (size %1, a=%2, b=%3): %4")
            .arg(p)
            .arg(la)
            .arg(lb)
            .arg(why);
    }
    const int qa = w.tbrRegulacjaWspKwA->Position();
    const int qb = w.tbrRegulacjaWspKwB->Position();
    const int qc = w.tbrRegulacjaWspKwC->Position();
    if (const QString why =
            test::JudgeQuadratic(w.imgWykresFunkcjiKwadratowej->Picture(), p, qa, qb, qc);
        !why.isEmpty()) {
        return QStringLiteral("quadratic picture (size %1, a=%2, b=%3, c=%4): %5")
            .arg(p)
            .arg(qa)
            .arg(qb)
            .arg(qc)
            .arg(why);
    }
    return {};
}

// A key held down: the first press, `repeats` auto-repeated presses (each preceded by
// its auto-repeat release, as the window system sends them), then the real key-up.
void TestEndurance::KeyBurst(TTrackBar* slider, int key, int repeats) {
    test::SendKey(slider, QEvent::KeyPress, key, false);
    for (int i = 0; i < repeats; ++i) {
        test::SendKey(slider, QEvent::KeyRelease, key, true);
        test::SendKey(slider, QEvent::KeyPress, key, true);
    }
    test::SendKey(slider, QEvent::KeyRelease, key, false);
}

// The thumb pressed at its centre, moved one position at a time to `target`, released.
void TestEndurance::Drag(TTrackBar* slider, int target) {
    QTest::mousePress(slider, Qt::LeftButton, {}, slider->ThumbRect().center());
    const int step = target >= slider->Position() ? 1 : -1;
    for (int pos = slider->Position(); pos != target + step; pos += step) {
        QTest::mouseMove(slider, slider->PointOfPosition(pos));
    }
    QTest::mouseRelease(slider, Qt::LeftButton, {}, slider->PointOfPosition(target));
}

// A press on the track at the point of position `towards`, released at once (before the
// repeat timer fires).
void TestEndurance::TrackClick(TTrackBar* slider, int towards) {
    const QPoint at = slider->PointOfPosition(towards);
    QTest::mousePress(slider, Qt::LeftButton, {}, at);
    QTest::mouseRelease(slider, Qt::LeftButton, {}, at);
}

void TestEndurance::storm() {
    w_ = test::ShowActiveWindow();
    QVERIFY2(w_ != nullptr, "the window could not be shown and activated");
    TfrmOrvanta& w = *w_;

    struct Slider {
        const char* name;
        TTrackBar* slider;
        TTabSheet* page;
    };
    const Slider sliders[] = {
        {"tbrRegulacjaWspLinA", w.tbrRegulacjaWspLinA, w.tshFunkcjaLiniowa},
        {"tbrRegulacjaWspLinB", w.tbrRegulacjaWspLinB, w.tshFunkcjaLiniowa},
        {"tbrRegulacjaWspKwA", w.tbrRegulacjaWspKwA, w.tshFunkcjaKwadratowa},
        {"tbrRegulacjaWspKwB", w.tbrRegulacjaWspKwB, w.tshFunkcjaKwadratowa},
        {"tbrRegulacjaWspKwC", w.tbrRegulacjaWspKwC, w.tshFunkcjaKwadratowa},
        {"tbrRegulacjaSkaliWykresu", w.tbrRegulacjaSkaliWykresu, w.tshFunkcjaLiniowa},
    };

    int runs = 0;
    int perSlider[std::size(sliders)] = {};
    long rssAfterFirst = -1;
    QString firstFailure;
    const char* currentAction = "";
    for (std::size_t i = 0; i < std::size(sliders); ++i) {
        int* count = &perSlider[i];
        test::WrapHandler(sliders[i].slider->OnChange, {}, [&, count, i](TObject*) {
            ++runs;
            ++*count;
            if (runs == CheckEvery) {
                rssAfterFirst = ResidentKb();
            }
            if (runs % CheckEvery == 0 && firstFailure.isEmpty()) {
                if (const QString why = Consistency(); !why.isEmpty()) {
                    firstFailure = QStringLiteral("run %1 (%2 on %3): %4")
                                       .arg(runs)
                                       .arg(QLatin1String(currentAction))
                                       .arg(QLatin1String(sliders[i].name))
                                       .arg(why);
                }
            }
        });
    }

    static constexpr int Keys[] = {Qt::Key_Left,   Qt::Key_Right,    Qt::Key_Up,   Qt::Key_Down,
                                   Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
    std::mt19937 random(20260101); // fixed seed: the same storm every run
    // A few actions on one slider, then the next: a page change repaints the whole page.
    constexpr int ActionsPerSlider = 8;
    while (runs < Notifications && firstFailure.isEmpty()) {
        const Slider& s = sliders[random() % std::size(sliders)];
        w.pctOrvanta->SetActivePage(s.page);
        s.slider->setFocus();
        for (int action = 0; action < ActionsPerSlider; ++action) {
            const int target =
                s.slider->Min() + int(random() % unsigned(s.slider->Max() - s.slider->Min() + 1));
            switch (random() % 3) {
            case 0:
                currentAction = "key burst";
                KeyBurst(s.slider, Keys[random() % std::size(Keys)], int(random() % 12));
                break;
            case 1:
                currentAction = "drag";
                Drag(s.slider, target);
                break;
            default:
                currentAction = "track click";
                TrackClick(s.slider, target);
                break;
            }
        }
        // The window repaints what changed, as the event loop does between actions.
        QApplication::processEvents();
    }
    const long rssAtEnd = ResidentKb();

    QVERIFY2(firstFailure.isEmpty(), qPrintable(firstFailure));
    QVERIFY2(runs >= Notifications, qPrintable(QStringLiteral("only %1 runs").arg(runs)));
    for (std::size_t i = 0; i < std::size(sliders); ++i) {
        QVERIFY2(perSlider[i] > runs / 20, qPrintable(QStringLiteral("%1 ran only %2 of %3 times")
                                                          .arg(QLatin1String(sliders[i].name))
                                                          .arg(perSlider[i])
                                                          .arg(runs)));
    }
    qInfo("endurance: %d notifications; VmRSS after %d: %ld kB, at the end: %ld kB "
          "(growth %ld kB, tolerance %ld kB)",
          runs, CheckEvery, rssAfterFirst, rssAtEnd, rssAtEnd - rssAfterFirst, RssToleranceKb);
    if (UnderSanitizer) {
        return; // the sanitizer's quarantine keeps freed memory resident by design
    }
    QVERIFY2(rssAfterFirst > 0 && rssAtEnd > 0, "VmRSS could not be read");
    QVERIFY2(
        rssAtEnd - rssAfterFirst <= RssToleranceKb,
        qPrintable(
            QStringLiteral("VmRSS grew from %1 kB to %2 kB").arg(rssAfterFirst).arg(rssAtEnd)));
}

ORVANTA_TEST_MAIN(TestEndurance)
#include "test_endurance.moc"
