// What a notification costs in drawing: each graph routine asks for one repaint of its
// image, however many lines and labels it draws; a key-up, whose notification repeats the
// one before it, draws nothing again while its handler still runs and leaves the labels,
// the pictures and the frame values as a full redraw would; a picture that something else
// drew over is drawn again. Also the group box caption, measured when it changes.

#include <QApplication>
#include <QGroupBox>
#include <QScreen>
#include <QTest>

#include "ExpectedGraph.h"
#include "Main.h"
#include "TestMain.h"
#include "WindowDriver.h"
#include "frame/Skala.h"

using namespace orvanta;

namespace {

// Counts the repaint requests an image's canvas makes, keeping its own handler.
void CountRequests(TImage* image, int& requests) {
    TCanvas& canvas = image->Canvas();
    canvas.OnChange = [original = canvas.OnChange, &requests] {
        ++requests;
        original();
    };
}

// The frame values of a 465 × 433 image at graph size p, from the core's scale table and
// the worked figures of the frame (the margins of 10 and the centre 232.5, 216.5).
QString FrameValuesAt(int p) {
    const Extended r = ZakresOsi.at(static_cast<std::size_t>(p));
    const Extended want[] = {-r, r, 10, 455, 10, 423, 232.5L, 216.5L};
    const Extended got[] = {xMin,       xMax,       ekranLewy, ekranPrawy,
                            ekranGorny, ekranDolny, ekranX0,   ekranY0};
    for (std::size_t i = 0; i < std::size(want); ++i) {
        if (!(got[i] == want[i])) {
            return QStringLiteral("frame value %1 is %2, not %3")
                .arg(i)
                .arg(static_cast<double>(got[i]))
                .arg(static_cast<double>(want[i]));
        }
    }
    return {};
}

} // namespace

class TestRedrawWork : public QObject {
    Q_OBJECT

    TTrackBar* Slider(const QString& name) const { return w->findChild<TTrackBar*>(name); }

private slots:
    void init() {
        w = test::ShowActiveWindow();
        QVERIFY(w != nullptr);
    }
    void cleanup() {
        frmOrvanta = nullptr;
        w.reset();
    }

    // On the page shown, each routine asks once for a repaint however much it draws; the
    // graph on a hidden page is not drawn until it is needed (here: read), then once.
    void oneRepaintRequestPerRoutine_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<bool>("quadraticPage");
        QTest::addColumn<int>("linearRequests");
        QTest::addColumn<int>("quadraticRequests");
        QTest::addColumn<int>("hiddenRequestsWhenRead");
        QTest::addRow("linear coefficient") << "tbrRegulacjaWspLinA" << false << 1 << 0 << 0;
        QTest::addRow("quadratic coefficient") << "tbrRegulacjaWspKwB" << true << 0 << 1 << 0;
        QTest::addRow("graph size, linear page")
            << "tbrRegulacjaSkaliWykresu" << false << 1 << 0 << 1;
        QTest::addRow("graph size, quadratic page")
            << "tbrRegulacjaSkaliWykresu" << true << 0 << 1 << 1;
    }
    void oneRepaintRequestPerRoutine() {
        QFETCH(QString, slider);
        QFETCH(bool, quadraticPage);
        QFETCH(int, linearRequests);
        QFETCH(int, quadraticRequests);
        QFETCH(int, hiddenRequestsWhenRead);
        if (quadraticPage) {
            w->pctOrvanta->SetActivePage(w->tshFunkcjaKwadratowa);
        }
        TTrackBar* s = Slider(slider);
        QVERIFY(s != nullptr);
        int linear = 0;
        int quadratic = 0;
        CountRequests(w->imgWykresFunkcjiLiniowej, linear);
        CountRequests(w->imgWykresFunkcjiKwadratowej, quadratic);
        s->setFocus();
        // Position 10 is new for the graph size, so its frame is drawn, not copied.
        QTest::keyPress(s, Qt::Key_End);
        QCOMPARE(linear, linearRequests);
        QCOMPARE(quadratic, quadraticRequests);
        TImage* hidden =
            quadraticPage ? w->imgWykresFunkcjiLiniowej : w->imgWykresFunkcjiKwadratowej;
        (void)hidden->Picture();
        QCOMPARE(quadraticPage ? linear : quadratic, hiddenRequestsWhenRead);
    }

    // A window just made, not yet shown, has both graphs still to draw; the frame values
    // are those of its graph size already.
    void frameValuesSetBeforeAnyGraphIsDrawn() {
        xMin = xMax = ekranLewy = ekranPrawy = ekranGorny = ekranDolny = ekranX0 = ekranY0 = 99;
        const auto fresh = std::make_unique<TfrmOrvanta>(0);
        frmOrvanta = w.get();
        const QString why = FrameValuesAt(6);
        QVERIFY2(why.isEmpty(), qPrintable(why));
    }

    // The graph of a hidden page, left undrawn through several changes, is the graph of
    // the last of them when the page is shown, drawn once, and the frame values were
    // set at every change as a full redraw sets them.
    void hiddenGraphDrawnWhenShown() {
        int quadratic = 0;
        CountRequests(w->imgWykresFunkcjiKwadratowej, quadratic);
        TTrackBar* size = Slider("tbrRegulacjaSkaliWykresu");
        size->setFocus();
        for (const Qt::Key key : {Qt::Key_End, Qt::Key_Left, Qt::Key_Home, Qt::Key_PageDown}) {
            QTest::keyClick(size, key);
            const QString why = FrameValuesAt(size->Position());
            QVERIFY2(why.isEmpty(), qPrintable(why));
        }
        QCOMPARE(size->Position(), 3);
        QCOMPARE(quadratic, 0);
        w->pctOrvanta->SetActivePage(w->tshFunkcjaKwadratowa);
        QCOMPARE(quadratic, 1);
        QApplication::processEvents();
        TImage* image = w->imgWykresFunkcjiKwadratowej;
        const QImage screen = w->screen()
                                  ->grabWindow(w->winId())
                                  .toImage()
                                  .copy(QRect(image->mapTo(w.get(), QPoint(0, 0)), image->size()));
        const QString why =
            test::CompareWithExpected(screen, {}, test::BuildExpectedQuadraticGraph(3, 2, 3, 4));
        QVERIFY2(why.isEmpty(), qPrintable(why));
        QCOMPARE(quadratic, 1);
    }

    void keyUpDrawsNothingAgain_data() {
        QTest::addColumn<QString>("slider");
        for (const char* name :
             {"tbrRegulacjaWspLinA", "tbrRegulacjaWspLinB", "tbrRegulacjaWspKwA",
              "tbrRegulacjaWspKwB", "tbrRegulacjaWspKwC", "tbrRegulacjaSkaliWykresu"}) {
            QTest::addRow("%s", name) << QString::fromLatin1(name);
        }
    }
    void keyUpDrawsNothingAgain() {
        QFETCH(QString, slider);
        TTrackBar* s = Slider(slider);
        QVERIFY(s != nullptr);
        int runs = 0;
        test::CountRuns(s->OnChange, runs);
        s->setFocus();
        QTest::keyPress(s, Qt::Key_Right);
        QCOMPARE(runs, 1);
        const QImage linear = w->imgWykresFunkcjiLiniowej->Picture();
        const QImage quadratic = w->imgWykresFunkcjiKwadratowej->Picture();
        const std::uint64_t linearChanges = w->imgWykresFunkcjiLiniowej->Canvas().Changes();
        const std::uint64_t quadraticChanges = w->imgWykresFunkcjiKwadratowej->Canvas().Changes();
        // The key-up's handler must set these again.
        xMin = xMax = ekranLewy = ekranPrawy = ekranGorny = ekranDolny = ekranX0 = ekranY0 = 99;

        QTest::keyRelease(s, Qt::Key_Right);
        QCOMPARE(runs, 2);
        QCOMPARE(w->imgWykresFunkcjiLiniowej->Canvas().Changes(), linearChanges);
        QCOMPARE(w->imgWykresFunkcjiKwadratowej->Canvas().Changes(), quadraticChanges);
        QVERIFY(w->imgWykresFunkcjiLiniowej->Picture() == linear);
        QVERIFY(w->imgWykresFunkcjiKwadratowej->Picture() == quadratic);
        const QString why = FrameValuesAt(w->tbrRegulacjaSkaliWykresu->Position());
        QVERIFY2(why.isEmpty(), qPrintable(why));
        if (slider == "tbrRegulacjaWspLinA") {
            QCOMPARE(w->lblWartoscWspLinA->Caption(), QStringLiteral("3"));
            QCOMPARE(w->lblPrzepisFunkcjiLiniowej->Caption(), QStringLiteral("y = 3x + 3"));
        }
    }

    // What reaches the screen after each movement is the whole window as a full repaint
    // draws it now: the parts repainted (the thumb's old and new cell, the labels, the
    // image) leave nothing stale behind, wherever the thumb jumps and with the focus
    // frame drawn around the slider.
    void screenAfterMovesIsFullRepaint_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<bool>("quadraticPage");
        QTest::addRow("linear a") << "tbrRegulacjaWspLinA" << false;
        QTest::addRow("linear b") << "tbrRegulacjaWspLinB" << false;
        QTest::addRow("quadratic c") << "tbrRegulacjaWspKwC" << true;
        QTest::addRow("graph size") << "tbrRegulacjaSkaliWykresu" << false;
    }
    void screenAfterMovesIsFullRepaint() {
        QFETCH(QString, slider);
        QFETCH(bool, quadraticPage);
        if (quadraticPage) {
            w->pctOrvanta->SetActivePage(w->tshFunkcjaKwadratowa);
        }
        TTrackBar* s = Slider(slider);
        QVERIFY(s != nullptr);
        s->setFocus();
        QApplication::processEvents();
        const Qt::Key keys[] = {Qt::Key_Right, Qt::Key_Right,    Qt::Key_End,   Qt::Key_Left,
                                Qt::Key_Home,  Qt::Key_PageDown, Qt::Key_Right, Qt::Key_PageUp};
        for (const Qt::Key key : keys) {
            QTest::keyClick(s, key);
            QApplication::processEvents();
            // The screen keeps what was flushed from the window's backing store; grab()
            // paints every control afresh.
            const QImage screen =
                w->screen()->grabWindow(w->winId()).toImage().convertToFormat(QImage::Format_RGB32);
            const QImage full = w->grab().toImage().convertToFormat(QImage::Format_RGB32);
            QCOMPARE(screen.size(), full.size());
            QVERIFY2(screen == full, qPrintable(QStringLiteral("stale pixels after key %1 at %2")
                                                    .arg(key, 0, 16)
                                                    .arg(s->Position())));
        }
    }

    // A repaint of any part of a control (another window uncovering it, say) gives that
    // part as a full repaint draws it: the frame lines along the edges are not left out
    // of a repaint that reaches them, nor the caption or the focus frame.
    void partialRepaintIsFullRepaint_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QRect>("part");
        for (const char* name : {"tbrRegulacjaWspLinA", "gbxWspolczynnikiLiniowe"}) {
            const QString control = QString::fromLatin1(name);
            QTest::addRow("%s top-left corner", name) << control << QRect(0, 0, 3, 3);
            QTest::addRow("%s left edge", name) << control << QRect(0, 12, 2, 8);
            QTest::addRow("%s right edge", name) << control << QRect(-2, 10, 2, 10);
            QTest::addRow("%s bottom edge", name) << control << QRect(60, -2, 20, 2);
            QTest::addRow("%s inside", name) << control << QRect(40, 20, 9, 9);
        }
    }
    void partialRepaintIsFullRepaint() {
        QFETCH(QString, control);
        QFETCH(QRect, part);
        QWidget* c = w->findChild<QWidget*>(control);
        QVERIFY(c != nullptr);
        Slider("tbrRegulacjaWspLinA")->setFocus(); // its focus frame is drawn
        QApplication::processEvents();
        // Negative coordinates count from the right or bottom edge.
        const QRect local(part.x() < 0 ? c->width() + part.x() : part.x(),
                          part.y() < 0 ? c->height() + part.y() : part.y(), part.width(),
                          part.height());
        c->repaint(local);
        const QRect inWindow(c->mapTo(w.get(), local.topLeft()), local.size());
        const QImage screen = w->screen()->grabWindow(w->winId()).toImage().copy(inWindow);
        const QImage full = w->grab().toImage().copy(inWindow);
        QCOMPARE(screen.convertToFormat(QImage::Format_RGB32),
                 full.convertToFormat(QImage::Format_RGB32));
        if (dynamic_cast<TTrackBar*>(c) != nullptr &&
            !QByteArray(QTest::currentDataTag()).endsWith("inside")) {
            // The focused slider's edges carry the dots of its focus frame.
            bool dotted = false;
            const QRgb text = c->palette().color(QPalette::WindowText).rgb();
            for (int y = 0; y < full.height(); ++y) {
                for (int x = 0; x < full.width(); ++x) {
                    dotted = dotted || full.pixel(x, y) == text;
                }
            }
            QVERIFY2(dotted, "no focus frame on the slider's edge");
        }
    }

    // Something else drew on the image since the routine's last picture: the same
    // positions must give the routine's picture again, not the scribbled one.
    void overdrawnPictureIsDrawnAgain_data() {
        QTest::addColumn<bool>("linear");
        QTest::addRow("linear") << true;
        QTest::addRow("quadratic") << false;
    }
    void overdrawnPictureIsDrawnAgain() {
        QFETCH(bool, linear);
        TImage* image = linear ? w->imgWykresFunkcjiLiniowej : w->imgWykresFunkcjiKwadratowej;
        const QImage drawn = image->Picture();
        image->Canvas().Brush.Color = clGreen;
        image->Canvas().FillRect(TRect{100, 100, 300, 300});
        QVERIFY(image->Picture() != drawn);
        if (linear) {
            w->RysujWykresFunkcjiLiniowej();
        } else {
            w->RysujWykresFunkcjiKwadratowej();
        }
        QVERIFY(image->Picture() == drawn);
    }

    // A caption set or a font changed after the first paint is painted in full: the
    // cached measures follow the change.
    void groupBoxCaptionFollowsChanges_data() {
        QTest::addColumn<bool>("changeFont");
        QTest::addRow("new caption") << false;
        QTest::addRow("new font") << true;
    }
    void groupBoxCaptionFollowsChanges() {
        QFETCH(bool, changeFont);
        QWidget page;
        page.resize(300, 200);
        TFontSpec big;
        big.Height = 19;
        auto* box = new TGroupBox(&page);
        box->setGeometry(10, 10, 250, 150);
        box->SetCaption(QStringLiteral("Wi"));
        auto* fresh = new TGroupBox(&page);
        fresh->setGeometry(10, 10, 250, 150);
        fresh->hide();
        page.show();
        QVERIFY(QTest::qWaitForWindowExposed(&page));
        (void)box->grab(); // painted once with the first measures
        if (changeFont) {
            box->SetFont(big);
            fresh->SetFont(big);
            fresh->SetCaption(QStringLiteral("Wi"));
        } else {
            box->SetCaption(QStringLiteral("Współczynniki funkcji"));
            fresh->SetCaption(QStringLiteral("Współczynniki funkcji"));
        }
        fresh->show();
        box->raise();
        QCOMPARE(box->grab().toImage(), fresh->grab().toImage());
    }

private:
    std::unique_ptr<TfrmOrvanta> w;
};

ORVANTA_TEST_MAIN(TestRedrawWork)
#include "test_redraw_work.moc"
