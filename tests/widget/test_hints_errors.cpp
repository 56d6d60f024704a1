// Hints of the real window (which controls show which text, and when), and the error box
// for an exception that escapes a handler.

#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QToolTip>
#include <stdexcept>

#include "ExpectedGraph.h"
#include "Hints.h"
#include "TestMain.h"
#include "WindowDriver.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// What an error box showed.
struct SeenBox {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QStringList buttons;
};

} // namespace

class TestHintsErrors : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;

    static QString HintAt(QWidget* widget) {
        return THintController::HintText(THintController::DecidingControl(widget));
    }

    // Moves the pointer onto the middle of `target` from a point of the window where no
    // hint is shown (the page area above the image).
    void PointerOnto(QWidget* target) { MouseMove(target, target->rect().center()); }
    void PointerToNoHint() { MouseMove(w.get(), QPoint(300, 50)); }

private slots:
    void init() {
        QToolTip::hideText();
        w = ShowActiveWindow();
        QVERIFY2(w != nullptr, "the window did not become active");
    }
    void cleanup() {
        QToolTip::hideText();
        w.reset();
        frmOrvanta = nullptr;
    }

    void hintTexts_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("hint"); // empty: no hint shown
        const QString a = QStringLiteral("Ustawia wartość współczynnika a");
        const QString b = QStringLiteral("Ustawia wartość współczynnika b");
        const QString c = QStringLiteral("Ustawia wartość współczynnika c");
        QTest::newRow("size slider") << "tbrRegulacjaSkaliWykresu"
                                     << "Ustawia zakres wartości na osiach wykresu";
        QTest::newRow("linear a") << "tbrRegulacjaWspLinA" << a;
        QTest::newRow("linear b (from its group box)") << "tbrRegulacjaWspLinB" << b;
        QTest::newRow("quadratic a") << "tbrRegulacjaWspKwA" << a;
        QTest::newRow("quadratic b (from its group box)") << "tbrRegulacjaWspKwB" << b;
        QTest::newRow("quadratic c") << "tbrRegulacjaWspKwC" << c;
        for (const char* none :
             {"lblWartoscWspLinA", "lblOpis1", "lblOpisWspKwC", "lblPrzepisFunkcjiLiniowej",
              "lblOpis24", "gbxSkalaWykresu", "gbxWspolczynnikiLiniowe",
              "gbxWspolczynnikiKwadratowe", "gbxPostacFunkcjiLiniowej", "btnKoniecPracy",
              "pctOrvanta", "tshFunkcjaLiniowa", "imgWykresFunkcjiLiniowej",
              "imgWykresFunkcjiKwadratowej", "pnlZelwo", "lblZelwo"}) {
            QTest::newRow(none) << none << QString();
        }
    }

    void hintTexts() {
        QFETCH(QString, control);
        QFETCH(QString, hint);
        QWidget* widget = w->findChild<QWidget*>(control);
        QVERIFY2(widget != nullptr, qPrintable(control));
        QCOMPARE(HintAt(widget), hint);
        QCOMPARE(HintAt(w.get()), QString());
    }

    // The pointer resting on a slider shows its hint after about 500 ms, not at 400 ms.
    void hintAppearsAfterPause() {
        PointerToNoHint();
        QElapsedTimer clock;
        PointerOnto(w->tbrRegulacjaWspLinA);
        clock.start();
        QTest::qWait(400);
        QVERIFY2(!QToolTip::isVisible() || clock.elapsed() >= THintController::PauseMs,
                 "the hint showed before the pause");
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);
        QVERIFY2(clock.elapsed() >= THintController::PauseMs - 50,
                 qPrintable(QStringLiteral("shown after %1 ms").arg(clock.elapsed())));
        QCOMPARE(QToolTip::text(), QStringLiteral("Ustawia wartość współczynnika a"));
    }

    // No hint where no control has one, also after the pause.
    void noHintOnLabel() {
        PointerToNoHint();
        PointerOnto(w->lblWartoscWspLinA);
        QTest::qWait(THintController::PauseMs + 300);
        QVERIFY2(!QToolTip::isVisible(), qPrintable("shown: " + QToolTip::text()));
    }

    // Moving on from a control whose hint shows to another hinted control switches the
    // text after the short pause, well before the long one.
    void movingOnSwitchesQuickly() {
        PointerToNoHint();
        PointerOnto(w->tbrRegulacjaWspLinA);
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible(), 3000);

        QElapsedTimer clock;
        PointerOnto(w->tbrRegulacjaWspLinB);
        clock.start();
        const QString b = QStringLiteral("Ustawia wartość współczynnika b");
        QTRY_VERIFY_WITH_TIMEOUT(QToolTip::isVisible() && QToolTip::text() == b, 3000);
        QVERIFY2(clock.elapsed() < THintController::PauseMs - 100,
                 qPrintable(QStringLiteral("switched after %1 ms").arg(clock.elapsed())));
    }

    // An exception escaping a handler is shown in a critical box titled "Orvanta" with its
    // message and an OK button, once for every notification; the window goes on working.
    void errorBoxAndRecovery() {
        TTrackBar* s = w->tbrRegulacjaWspLinA;
        const TNotifyEvent original = s->OnChange;
        s->OnChange = [](TObject*) { throw std::runtime_error("boom"); };

        QList<SeenBox> seen;
        QTimer watcher;
        watcher.setInterval(20);
        connect(&watcher, &QTimer::timeout, this, [&seen] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            SeenBox b{box->windowTitle(), box->text(), box->icon(), {}};
            for (QAbstractButton* button : box->buttons()) {
                b.buttons << button->text().remove(QLatin1Char('&'));
            }
            seen.append(b);
            QAbstractButton* ok = box->button(QMessageBox::Ok);
            (ok != nullptr ? ok : box->buttons().value(0))->click();
        });
        watcher.start();
        s->setFocus(Qt::OtherFocusReason);
        QTest::keyClick(s, Qt::Key_Right); // the press and the key-up each notify
        watcher.stop();

        QCOMPARE(seen.size(), 2);
        for (qsizetype i = 0; i < seen.size(); ++i) {
            const QString box = QStringLiteral("box %1").arg(i);
            QVERIFY2(seen[i].title == QStringLiteral("Orvanta"), qPrintable(box + seen[i].title));
            QVERIFY2(seen[i].text == QStringLiteral("boom"), qPrintable(box + seen[i].text));
            QVERIFY2(seen[i].icon == QMessageBox::Critical, qPrintable(box + ": icon"));
            QVERIFY2(seen[i].buttons == QStringList{"OK"},
                     qPrintable(box + ": buttons " + seen[i].buttons.join(',')));
        }
        QCOMPARE(QApplication::activeModalWidget(), nullptr);
        QCOMPARE(s->Position(), 3);

        s->OnChange = original;
        QVERIFY(w->isVisible());
        QTest::keyClick(s, Qt::Key_Right);
        QCOMPARE(w->lblWartoscWspLinA->Caption(), QStringLiteral("4"));
        QCOMPARE(w->lblPrzepisFunkcjiLiniowej->Caption(), QStringLiteral("y = 4x + 3"));
        const QString graph = CompareWithExpected(w->imgWykresFunkcjiLiniowej->Picture(), {},
                                                  BuildExpectedLinearGraph(6, 4, 3));
        QVERIFY2(graph.isEmpty(), qPrintable(graph));
    }
};

ORVANTA_TEST_MAIN(TestHintsErrors)
#include "test_hints_errors.moc"
