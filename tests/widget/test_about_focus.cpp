// The keyboard focus when the about page is opened from a control of a function page:
// the page has no tab stop, so its panel takes the focus, and Tab / Shift+Tab go on from
// the panel's place in the tab order (after the page's contents, before the close button).

#include <QTabBar>
#include <QTest>

#include "TestMain.h"
#include "WindowDriver.h"

using namespace orvanta;
using namespace orvanta::test;

class TestAboutFocus : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;

    QString Focused() const {
        QWidget* f = QApplication::focusWidget();
        return f == w->pctOrvanta->tabBar() ? QStringLiteral("tab strip") : NameOf(f);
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

    void fromAFunctionPage_data() {
        QTest::addColumn<int>("page");       // the function page shown first
        QTest::addColumn<QString>("slider"); // the control focused on it
        QTest::addColumn<bool>("forward");   // Ctrl+Tab, else Ctrl+Shift+Tab, to the about page
        QTest::addColumn<bool>("tab");       // then Tab, else Shift+Tab, three times
        QTest::addColumn<QStringList>("visited");
        const QString btn = QStringLiteral("btnKoniecPracy");
        const QString strip = QStringLiteral("tab strip");
        const QStringList onwards{btn, strip, btn};
        const QStringList back{strip, btn, strip};
        QTest::newRow("linear a, Ctrl+Shift+Tab, Tab")
            << 0 << "tbrRegulacjaWspLinA" << false << true << onwards;
        QTest::newRow("linear b, Ctrl+Shift+Tab, Shift+Tab")
            << 0 << "tbrRegulacjaWspLinB" << false << false << back;
        QTest::newRow("quadratic a, Ctrl+Tab, Tab")
            << 1 << "tbrRegulacjaWspKwA" << true << true << onwards;
        QTest::newRow("quadratic c, Ctrl+Tab, Shift+Tab")
            << 1 << "tbrRegulacjaWspKwC" << true << false << back;
    }

    void fromAFunctionPage() {
        QFETCH(int, page);
        QFETCH(QString, slider);
        QFETCH(bool, forward);
        QFETCH(bool, tab);
        QFETCH(QStringList, visited);
        w->pctOrvanta->SetActivePage(w->pctOrvanta->Page(page));
        auto* s = w->findChild<TTrackBar*>(slider);
        QVERIFY2(s != nullptr, qPrintable(slider));
        s->setFocus(Qt::OtherFocusReason);
        QCOMPARE(Focused(), slider);

        if (forward) {
            KeyToFocus(w.get(), Qt::Key_Tab, Qt::ControlModifier);
        } else {
            KeyToFocus(w.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
        }
        QCOMPARE(w->pctOrvanta->ActivePage(), w->tshStronaAutora);
        QCOMPARE(Focused(), QStringLiteral("pnlZelwo"));

        QStringList seen;
        for (qsizetype i = 0; i < visited.size(); ++i) {
            if (tab) {
                KeyToFocus(w.get(), Qt::Key_Tab);
            } else {
                KeyToFocus(w.get(), Qt::Key_Backtab, Qt::ShiftModifier);
            }
            seen << Focused();
        }
        QCOMPARE(seen, visited);
    }
};

ORVANTA_TEST_MAIN(TestAboutFocus)
#include "test_about_focus.moc"
