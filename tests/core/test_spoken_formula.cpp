// The formula texts as a screen reader reads them: the square spelt "x²" instead of the
// screen's "x^", and no trailing space.

#include <QTest>

#include "QuadraticSettings.h"

#include "graph/StanWykresu.h"
#include "texts/PrzepisFunkcji.h"

using namespace orvanta;

class TestSpokenFormula : public QObject {
    Q_OBJECT
private slots:
    void spoken_data() {
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("initial parabola") << "y = 2x^ + 3x + 4"
                                          << "y = 2x² + 3x + 4";
        QTest::addRow("initial line") << "y = 2x + 3"
                                      << "y = 2x + 3";
        QTest::addRow("line ending in a space") << "y = 2x "
                                                << "y = 2x";
        QTest::addRow("square alone, trailing space") << "y = x^ "
                                                      << "y = x²";
        QTest::addRow("square and x, trailing space") << "y = x^ - x "
                                                      << "y = x² - x";
        QTest::addRow("negative coefficients") << "y = -x^ - x - 1"
                                               << "y = -x² - x - 1";
        QTest::addRow("constant") << "y = 0"
                                  << "y = 0";
        QTest::addRow("widest") << "y = -5x^ - 10x + 10"
                                << "y = -5x² - 10x + 10";
        QTest::addRow("empty") << ""
                               << "";
        QTest::addRow("spaces only") << "   "
                                     << "";
    }
    void spoken() {
        QFETCH(QString, shown);
        QFETCH(QString, spoken);
        QCOMPARE(QString::fromStdString(PrzepisDoOdczytu(shown.toStdString())), spoken);
    }

    // The texts the quadratic page actually shows, read aloud: never a caret, never a
    // trailing space, and "x²" exactly where the screen has "x^".
    void everyQuadraticFormula() {
        test::ForEachQuadraticSetting([](int a, int b, int c) {
            const QString shown = QString::fromStdString(PrzepisFunkcjiKwadratowej(a, b, c));
            const QString spoken = QString::fromStdString(PrzepisDoOdczytu(shown.toStdString()));
            QString expected = shown.trimmed();
            expected.replace(QLatin1Char('^'), QChar(0x00B2));
            QCOMPARE(spoken, expected);
        });
    }
};

QTEST_GUILESS_MAIN(TestSpokenFormula)
#include "test_spoken_formula.moc"
