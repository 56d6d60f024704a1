// The sound key offscreen, with no sound server reachable: nothing audio-related exists
// before the first press; D on a function page reports "no sound" to assistive
// technology (the window's description) and the program goes on; D on the about page does
// nothing; the key's name is "D".

#include <QAccessible>
#include <QAction>

#include "DzwiekWykresu.h"
#include "KlawiszDzwieku.h"
#include "TestMain.h"
#include "WindowDriver.h"

using namespace orvanta;
using namespace orvanta::test;

class TestSoundKey : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;
    DzwiekWykresu* dzwiek = nullptr;

    QString WindowDescription() const {
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w.get());
        return iface != nullptr ? iface->text(QAccessible::Description) : QString();
    }

private slots:
    void initTestCase() {
        // A server that does not exist: the toolkit finds no audio output.
        qputenv("PULSE_SERVER", "unix:/nonexistent/orvanta-test/native");
    }
    void init() {
        w = ShowActiveWindow();
        QVERIFY2(w != nullptr, "the window did not become active");
        dzwiek = new DzwiekWykresu(*w);
    }
    void cleanup() {
        dzwiek = nullptr;
        w.reset();
        frmOrvanta = nullptr;
    }

    void keyIsD() {
        QCOMPARE(dzwiek->Klawisz()->shortcut(), QKeySequence(QStringLiteral("D")));
        QCOMPARE(QString::fromUtf8(NazwaKlawiszaDzwieku), QStringLiteral("D"));
        QCOMPARE(dzwiek->Klawisz()->shortcutContext(), Qt::WindowShortcut);
    }

    // Start-up creates no player; the first press on a function page does.
    void noPlayerBeforeTheFirstPress() {
        QVERIFY(!dzwiek->MaOdtwarzacz());
        QTest::keyClick(w->tbrRegulacjaWspLinA, Qt::Key_Right);
        w->pctOrvanta->SelectNextPage(+1);
        QVERIFY(!dzwiek->MaOdtwarzacz());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_D);
        QVERIFY(dzwiek->MaOdtwarzacz());
    }

    // With no device: the message goes to assistive technology, the slider still works.
    // The player module is found in the build tree and loaded; the reason is the device's.
    void noDeviceIsAnnounced_data() {
        QTest::addColumn<bool>("quadratic");
        QTest::newRow("linear page") << false;
        QTest::newRow("quadratic page") << true;
    }
    void noDeviceIsAnnounced() {
        QFETCH(bool, quadratic);
        if (quadratic) {
            w->pctOrvanta->SelectNextPage(+1);
        }
        TTrackBar* slider = quadratic ? w->tbrRegulacjaWspKwA : w->tbrRegulacjaWspLinA;
        slider->setFocus();
        QVERIFY(WindowDescription().isEmpty());
        QTest::keyClick(slider, Qt::Key_D);
        QVERIFY(!dzwiek->Gra());
        QVERIFY2(
            WindowDescription().startsWith(QStringLiteral("Nie można odtworzyć dźwięku wykresu: ")),
            qPrintable(WindowDescription()));
        const int before = slider->Position();
        QTest::keyClick(slider, Qt::Key_Left);
        QCOMPARE(slider->Position(), before - 1);
        QVERIFY(w->isVisible());
    }

    void nothingOnTheAboutPage() {
        w->pctOrvanta->SelectNextPage(-1);
        QCOMPARE(w->pctOrvanta->ActivePage(), w->tshStronaAutora);
        QTest::keyClick(w->pctOrvanta, Qt::Key_D);
        QVERIFY(!dzwiek->MaOdtwarzacz());
        QVERIFY(WindowDescription().isEmpty());
    }
};

ORVANTA_TEST_MAIN(TestSoundKey)
#include "test_sound_key.moc"
