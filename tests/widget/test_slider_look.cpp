// How a slider looks: a plain groove with no fill between Min and the thumb (no
// selection range is shown), the thumb pointing down at the tick marks below it, one
// tick per position, in the system colours.

#include <QColor>
#include <QTest>

#include "TestMain.h"
#include "WindowDriver.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// A pixel tinted like the highlight colour (what a filled selection range is drawn
// in): clearly coloured, with a hue near the highlight's.
bool HighlightTinted(QRgb pixel, const QColor& highlight) {
    const QColor c(pixel);
    if (c.hsvSaturation() < 60 || c.hsvHue() < 0) {
        return false;
    }
    const int d = std::abs(c.hsvHue() - highlight.hsvHue());
    return std::min(d, 360 - d) <= 30;
}

bool Dark(QRgb pixel) {
    return qGray(pixel) < 0x80;
}

} // namespace

class TestSliderLook : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;

    // The slider as on the screen, with the controls beneath it.
    static QImage Shot(TTrackBar* s) {
        return s->window()->grab(QRect(s->mapTo(s->window(), QPoint(0, 0)), s->size())).toImage();
    }

private slots:
    void init() {
        w = ShowActiveWindow();
        QVERIFY2(w != nullptr, "the window did not become active");
        w->pctOrvanta->SetActivePage(w->tshFunkcjaKwadratowa);
    }
    void cleanup() {
        w.reset();
        frmOrvanta = nullptr;
    }

    void look_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<int>("position");
        QTest::addColumn<bool>("focused");
        QTest::newRow("quadratic b at -7") << "tbrRegulacjaWspKwB" << -7 << false;
        QTest::newRow("quadratic b at 8") << "tbrRegulacjaWspKwB" << 8 << false;
        QTest::newRow("quadratic a at 5, focused") << "tbrRegulacjaWspKwA" << 5 << true;
        QTest::newRow("graph size at 2") << "tbrRegulacjaSkaliWykresu" << 2 << false;
        QTest::newRow("graph size at 9, focused") << "tbrRegulacjaSkaliWykresu" << 9 << true;
    }

    void look() {
        QFETCH(QString, slider);
        QFETCH(int, position);
        QFETCH(bool, focused);
        auto* s = w->findChild<TTrackBar*>(slider);
        QVERIFY2(s != nullptr, qPrintable(slider));
        s->SetPosition(position);
        if (focused) {
            s->setFocus(Qt::OtherFocusReason);
        }
        const QImage image = Shot(s);
        const QColor highlight = s->palette().color(QPalette::Highlight);
        const QRect thumb = s->ThumbRect();

        // Nothing outside the thumb is drawn in the highlight colour.
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                QVERIFY2(thumb.contains(x, y) || !HighlightTinted(image.pixel(x, y), highlight),
                         qPrintable(QStringLiteral("highlight colour at (%1, %2)").arg(x).arg(y)));
            }
        }
        // The groove is there on both sides of the thumb: its rows differ from the
        // background left of the thumb and right of it alike.
        const QRgb background = s->palette().color(QPalette::Window).rgb();
        int left = 0;
        int right = 0;
        for (int y = thumb.top(); y <= thumb.bottom(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (!thumb.contains(x, y) && image.pixel(x, y) != background) {
                    (x < thumb.left() ? left : right) += 1;
                }
            }
        }
        if (position != s->Min()) {
            QVERIFY2(left > 0, "no groove left of the thumb");
        }
        if (position != s->Max()) {
            QVERIFY2(right > 0, "no groove right of the thumb");
        }

        // The thumb points down: its bottom row is drawn only at its centre column, and
        // its top row across its whole width.
        auto drawn = [&](int y) {
            QList<int> xs;
            for (int x = thumb.left(); x <= thumb.right(); ++x) {
                const bool focusFrame = focused && (x == 0 || x == image.width() - 1);
                if (!focusFrame && image.pixel(x, y) != background) {
                    xs << x;
                }
            }
            return xs;
        };
        QVERIFY(drawn(thumb.top()).size() >= thumb.width() - 1);
        QCOMPARE(drawn(thumb.bottom()), QList<int>{thumb.center().x()});

        // A tick mark below the point at every position, and none between two of them.
        QList<int> ticks;
        for (int x = 0; x < image.width(); ++x) {
            for (int y = thumb.bottom() + 1; y < image.height(); ++y) {
                if (Dark(image.pixel(x, y)) &&
                    !(focused && (y == image.height() - 1 || x == 0 || x == image.width() - 1))) {
                    ticks << x;
                    break;
                }
            }
        }
        QList<int> expected;
        for (int v = s->Min(); v <= s->Max(); ++v) {
            expected << s->PointOfPosition(v).x();
        }
        QCOMPARE(ticks, expected);
        QCOMPARE(ticks.contains(thumb.center().x()), true);
    }
};

ORVANTA_TEST_MAIN(TestSliderLook)
#include "test_slider_look.moc"
