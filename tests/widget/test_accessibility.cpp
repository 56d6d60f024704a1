// The window as assistive technology reads it through the toolkit's accessibility
// interfaces: sliders with names, hints, values and ranges; labels with their texts (the
// formula read with "x²"); the graphs named after their formulas and described in words;
// group boxes and pages named by their captions. A value set by assistive technology
// takes the path of a key.

#include <QAccessible>
#include <QTest>

#include "TestMain.h"
#include "WindowDriver.h"
#include "frame/Skala.h"
#include "layout/UkladOkna.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

QAccessibleInterface* Iface(QWidget* w) {
    return QAccessible::queryAccessibleInterface(w);
}

QString Name(QWidget* w) {
    QAccessibleInterface* i = Iface(w);
    return i != nullptr ? i->text(QAccessible::Name) : QStringLiteral("<no interface>");
}

QString Description(QWidget* w) {
    QAccessibleInterface* i = Iface(w);
    return i != nullptr ? i->text(QAccessible::Description) : QStringLiteral("<no interface>");
}

} // namespace

class TestAccessibility : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;

    TTrackBar* Slider(const QString& name) const { return w->findChild<TTrackBar*>(name); }

private slots:
    void init() {
        w = ShowActiveWindow();
        QVERIFY(w != nullptr);
    }
    void cleanup() {
        frmOrvanta = nullptr;
        w.reset();
    }

    void sliders_data() {
        QTest::addColumn<QString>("slider");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("hint");
        // The hint, then the key that plays the graph's sound and the key that speaks its
        // whole description.
        const QString key = QStringLiteral(
            ". Klawisz D odtwarza dźwięk wykresu. Klawisz F2 czyta cały opis wykresu.");
        const QString a = QStringLiteral("Ustawia wartość współczynnika a") + key;
        const QString b = QStringLiteral("Ustawia wartość współczynnika b") + key;
        const QString c = QStringLiteral("Ustawia wartość współczynnika c") + key;
        QTest::addRow("linear a") << "tbrRegulacjaWspLinA"
                                  << "Współczynnik a" << a;
        QTest::addRow("linear b") << "tbrRegulacjaWspLinB"
                                  << "Współczynnik b" << b;
        QTest::addRow("quadratic a") << "tbrRegulacjaWspKwA"
                                     << "Współczynnik a" << a;
        QTest::addRow("quadratic b") << "tbrRegulacjaWspKwB"
                                     << "Współczynnik b" << b;
        QTest::addRow("quadratic c") << "tbrRegulacjaWspKwC"
                                     << "Współczynnik c" << c;
        QTest::addRow("graph size") << "tbrRegulacjaSkaliWykresu"
                                    << "Wielkość wykresu"
                                    << "Ustawia zakres wartości na osiach wykresu" + key;
    }
    void sliders() {
        QFETCH(QString, slider);
        QFETCH(QString, name);
        QFETCH(QString, hint);
        // The range and start position of the layout's row.
        const TLayoutRow* row = WierszUkladu(slider.toStdString());
        QVERIFY(row != nullptr);
        const int value = *row->Position;
        const int min = *row->Min;
        const int max = *row->Max;
        TTrackBar* s = Slider(slider);
        QVERIFY(s != nullptr);
        QAccessibleInterface* i = Iface(s);
        QVERIFY(i != nullptr);
        QCOMPARE(i->role(), QAccessible::Slider);
        QCOMPARE(i->text(QAccessible::Name), name);
        QCOMPARE(i->text(QAccessible::Description), hint);
        QAccessibleValueInterface* v = i->valueInterface();
        QVERIFY(v != nullptr);
        QCOMPARE(v->currentValue().toInt(), value);
        QCOMPARE(v->minimumValue().toInt(), min);
        QCOMPARE(v->maximumValue().toInt(), max);
        QCOMPARE(v->minimumStepSize().toInt(), 1);
        QVERIFY(i->state().focusable);
    }

    // A value set by assistive technology runs the handler as a key does (once for the
    // movement, once for the key-up), clamped to the range; the labels and the graph
    // description follow.
    void valueSetByAssistiveTechnology_data() {
        QTest::addColumn<int>("requested");
        QTest::addColumn<int>("position");
        QTest::addColumn<QList<int>>("runs");
        QTest::addColumn<QString>("spoken");
        QTest::addRow("inside the range") << -4 << -4 << QList<int>{-4, -4} << "minus 4";
        QTest::addRow("past the end") << 99 << 10 << QList<int>{10, 10} << "10";
        QTest::addRow("unchanged: only the key-up") << 2 << 2 << QList<int>{2} << "2";
    }
    void valueSetByAssistiveTechnology() {
        QFETCH(int, requested);
        QFETCH(int, position);
        QFETCH(QList<int>, runs);
        QFETCH(QString, spoken);
        QList<int> log;
        RecordPositions(w->tbrRegulacjaWspLinA, log);
        Iface(w->tbrRegulacjaWspLinA)->valueInterface()->setCurrentValue(requested);
        QCOMPARE(log, runs);
        QCOMPARE(w->tbrRegulacjaWspLinA->Position(), position);
        QCOMPARE(Name(w->lblWartoscWspLinA), spoken);
        const QString formula = QStringLiteral("y równa się %1 x plus 3").arg(spoken);
        QCOMPARE(Name(w->lblPrzepisFunkcjiLiniowej), formula);
        QCOMPARE(Name(w->imgWykresFunkcjiLiniowej), "Wykres funkcji " + formula);
    }

    void labels_data() {
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("text");
        QTest::addRow("coefficient name") << "lblOpisWspLinA"
                                          << "Współczynnik a";
        QTest::addRow("value") << "lblWartoscWspKwC"
                               << "4";
        QTest::addRow("scale, minus in words") << "lblOpis1"
                                               << "minus 10";
        QTest::addRow("linear formula") << "lblPrzepisFunkcjiLiniowej"
                                        << "y równa się 2 x plus 3";
        QTest::addRow("quadratic formula, square spoken")
            << "lblPrzepisFunkcjiKwadratowej"
            << "y równa się 2 x kwadrat plus 3 x plus 4";
        QTest::addRow("about page line") << "lblZelwo" << QString();
    }
    void labels() {
        QFETCH(QString, label);
        QFETCH(QString, text);
        auto* l = w->findChild<TLabel*>(label);
        QVERIFY(l != nullptr);
        if (text.isEmpty()) {
            text = l->Caption(); // a line whose wording is free: read as shown
        }
        QAccessibleInterface* i = Iface(l);
        QVERIFY(i != nullptr);
        QCOMPARE(i->role(), QAccessible::StaticText);
        QCOMPARE(i->text(QAccessible::Name), text);
        QAccessibleTextInterface* t = i->textInterface();
        QVERIFY(t != nullptr);
        QCOMPARE(t->characterCount(), text.size());
        QCOMPARE(t->text(0, t->characterCount()), text);
        QCOMPARE(t->text(0, -1), text);
    }

    // The general quadratic formula reads with its square; the raised "2" that shows the
    // square on the screen says nothing by itself. Each general formula heads its page.
    void generalFormula() {
        QCOMPARE(Name(w->lblWzorFunkcjiKwadratowej),
                 QStringLiteral("y równa się a x kwadrat plus b x plus c"));
        QCOMPARE(Name(w->lblKwadrat), QString());
        QCOMPARE(Name(w->lblWzorFunkcjiLiniowej), QStringLiteral("y równa się a x plus b"));
        QCOMPARE(Iface(w->lblWzorFunkcjiLiniowej)->role(), QAccessible::Heading);
        QCOMPARE(Iface(w->lblWzorFunkcjiKwadratowej)->role(), QAccessible::Heading);
        // What the screen shows stays as it was.
        QCOMPARE(w->lblWzorFunkcjiLiniowej->Caption(), QStringLiteral("y = ax + b"));
        QCOMPARE(w->lblPrzepisFunkcjiKwadratowej->Caption(), QStringLiteral("y = 2x^ + 3x + 4"));
    }

    // The about page's panel is named by its texts, top to bottom, each spoken once with
    // it: name, subject, version, purpose, copyright; the emblem has a name.
    void aboutPanel() {
        QAccessibleInterface* panel = Iface(w->pnlZelwo);
        QCOMPARE(panel->role(), QAccessible::Pane);
        QCOMPARE(panel->text(QAccessible::Name),
                 QStringLiteral("Zespół Orvanta Wykresy funkcji liniowej i kwadratowej Wersja 1.0 "
                                "Program do nauki matematyki w szkole Copyright 2026 Zespół "
                                "Orvanta"));
        const auto labelled = Iface(w->Label4)->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), w->pnlZelwo);
        QVERIFY(!Iface(w->imgZelwo)->text(QAccessible::Name).isEmpty());
    }

    // The coefficient label names its slider, and says so both ways: the label is the
    // slider's Label, the slider is Labelled by it.
    void labelRelations() {
        QAccessibleInterface* label = Iface(w->lblOpisWspKwB);
        QAccessibleInterface* slider = Iface(w->tbrRegulacjaWspKwB);
        QList<QObject*> labelsOfSlider;
        for (const auto& [iface, relation] : slider->relations(QAccessible::Label)) {
            labelsOfSlider.append(iface->object());
        }
        QVERIFY(labelsOfSlider.contains(w->lblOpisWspKwB));
        QVERIFY(!labelsOfSlider.contains(w->lblOpisWspKwA));
        const auto labelled = label->relations(QAccessible::Labelled);
        QCOMPARE(labelled.size(), 1);
        QCOMPARE(labelled.first().first->object(), w->tbrRegulacjaWspKwB);
    }

    // After a key press on a coefficient slider every text a screen reader reads agrees
    // with the new setting: a = 3, b = 3, c = 4 has its vertex at (−1/2, 13/4) and no zeros.
    void textsFollowAKey() {
        w->pctOrvanta->SetActivePage(w->tshFunkcjaKwadratowa);
        w->tbrRegulacjaWspKwA->setFocus();
        QTest::keyClick(w->tbrRegulacjaWspKwA, Qt::Key_Right);
        QCOMPARE(Iface(w->tbrRegulacjaWspKwA)->valueInterface()->currentValue().toInt(), 3);
        QCOMPARE(Name(w->lblWartoscWspKwA), QStringLiteral("3"));
        QCOMPARE(Name(w->lblPrzepisFunkcjiKwadratowej),
                 QStringLiteral("y równa się 3 x kwadrat plus 3 x plus 4"));
        QCOMPARE(Name(w->imgWykresFunkcjiKwadratowej),
                 QStringLiteral("Wykres funkcji y równa się 3 x kwadrat plus 3 x plus 4"));
        const QString description = Description(w->imgWykresFunkcjiKwadratowej);
        QVERIFY2(description.contains(QStringLiteral(
                     "Wierzchołek w punkcie o współrzędnych minus 1 przez 2 i 13 przez 4.")),
                 qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("Wyróżnik delta równa się minus 39.")),
                 qPrintable(description));
        QVERIFY2(description.contains(QStringLiteral("Brak miejsc zerowych.")),
                 qPrintable(description));
    }

    // The graph-size slider changes the range both descriptions state, the hidden page's
    // graph included.
    void rangeFollowsTheGraphSize() {
        w->tbrRegulacjaSkaliWykresu->setFocus();
        QTest::keyClick(w->tbrRegulacjaSkaliWykresu, Qt::Key_End);
        for (TImage* image : {w->imgWykresFunkcjiLiniowej, w->imgWykresFunkcjiKwadratowej}) {
            QAccessibleInterface* i = Iface(image);
            QCOMPARE(i->role(), QAccessible::Graphic);
            const QString description = i->text(QAccessible::Description);
            // End: the last row of the axis table, the widest axes.
            const QString range = QStringLiteral("Widoczny zakres osi od minus %1 do %1.")
                                      .arg(ZakresOsi.at(ZakresOsi.size() - 1));
            QVERIFY2(description.endsWith(range), qPrintable(description));
        }
        QVERIFY(Description(w->imgWykresFunkcjiLiniowej)
                    .startsWith(QStringLiteral("Prosta rosnąca, współczynnik kierunkowy 2.")));
    }

    void containers_data() {
        QTest::addColumn<QString>("widget");
        QTest::addColumn<QAccessible::Role>("role");
        QTest::addColumn<QString>("name");
        QTest::addRow("coefficients box")
            << "gbxWspolczynnikiLiniowe" << QAccessible::Grouping << "Wartości współczynników";
        QTest::addRow("formula box")
            << "gbxPostacFunkcjiKwadratowej" << QAccessible::Grouping << "Aktualna postać funkcji";
        QTest::addRow("size box") << "gbxSkalaWykresu" << QAccessible::Grouping
                                  << "Wielkość wykresu";
        QTest::addRow("linear page")
            << "tshFunkcjaLiniowa" << QAccessible::Pane << "Funkcja liniowa";
        QTest::addRow("about page") << "tshStronaAutora" << QAccessible::Pane << "Prawa Autorskie";
        QTest::addRow("emblem") << "imgZelwo" << QAccessible::Graphic
                                << "Godło programu Orvanta, prosta i parabola w układzie "
                                   "współrzędnych na papierze w kratkę";
        QTest::addRow("window") << "frmOrvanta" << QAccessible::Window
                                << "Orvanta © 2026 Zespół Orvanta";
        QTest::addRow("close button")
            << "btnKoniecPracy" << QAccessible::Button << "Koniec pracy z programem";
    }
    void containers() {
        QFETCH(QString, widget);
        QFETCH(QAccessible::Role, role);
        QFETCH(QString, name);
        auto* x = widget == QLatin1String("frmOrvanta") ? w.get() : w->findChild<QWidget*>(widget);
        QVERIFY(x != nullptr);
        QAccessibleInterface* i = Iface(x);
        QVERIFY(i != nullptr);
        QCOMPARE(i->role(), role);
        QCOMPARE(i->text(QAccessible::Name), name);
    }
};

ORVANTA_TEST_MAIN(TestAccessibility)
#include "test_accessibility.moc"
