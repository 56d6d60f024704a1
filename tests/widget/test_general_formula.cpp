// The general formula of the quadratic page: "y = ax + bx + c" with the exponent "2" of
// its own transparent label raised just after "ax".

#include <QFontMetrics>
#include <QTest>

#include "TestMain.h"
#include "WindowDriver.h"

using namespace orvanta;

namespace {

QRgb Rgb(const QImage& image, int x, int y) {
    return image.pixel(x, y) & 0xFFFFFFu;
}

// A glyph pixel, smoothed or not: each channel lies between the background's and the
// text colour's.
bool Between(QRgb background, QRgb pixel, QRgb text) {
    auto within = [](int b, int p, int t) { return std::min(b, t) <= p && p <= std::max(b, t); };
    return within(qRed(background), qRed(pixel), qRed(text)) &&
           within(qGreen(background), qGreen(pixel), qGreen(text)) &&
           within(qBlue(background), qBlue(pixel), qBlue(text));
}

} // namespace

class TestGeneralFormula : public QObject {
    Q_OBJECT
private slots:
    void init() {
        form_ = test::ShowActiveWindow();
        QVERIFY(form_ != nullptr);
        form_->pctOrvanta->SetActivePage(form_->tshFunkcjaKwadratowa);
        QCoreApplication::processEvents();
    }
    void cleanup() {
        frmOrvanta = nullptr;
        form_.reset();
    }

    // The exponent takes the window font (it stores none) and the size of its text.
    void exponentLabel() {
        TLabel* two = form_->lblKwadrat;
        QCOMPARE(two->Caption(), QStringLiteral("2"));
        QCOMPARE(two->font().pixelSize(), 11);
        QVERIFY(!two->font().bold());
        QVERIFY(two->Transparent);
        const QFontMetrics fm(two->font());
        // Its column follows the formula's "y = ax" as measured in the formula's font (the
        // ink of the two is checked on a real screen); its top is the layout's row 2.
        const QFontMetrics formula(form_->lblWzorFunkcjiKwadratowej->font());
        QCOMPARE(two->geometry(), QRect(208 + formula.horizontalAdvance("y = ax"), 2,
                                        fm.horizontalAdvance("2"), fm.height()));
        // Created after the formula label, it is painted above it.
        const QObjectList& siblings = form_->tshFunkcjaKwadratowa->children();
        QVERIFY(siblings.indexOf(two) > siblings.indexOf(form_->lblWzorFunkcjiKwadratowej));
    }

    // Transparent: with and without the exponent the page differs only in the glyph
    // pixels, all inside the exponent's box, shades of the text colour over what lies
    // beneath; the formula label's own pixels beside the glyph stay as they are.
    void exponentIsDrawnOverTheFormula() {
        QWidget* page = form_->tshFunkcjaKwadratowa;
        const QImage with = page->grab().toImage();
        form_->lblKwadrat->hide();
        const QImage without = page->grab().toImage();
        form_->lblKwadrat->show();

        const QRect box = form_->lblKwadrat->geometry();
        const QRect formula = form_->lblWzorFunkcjiKwadratowej->geometry();
        const QRgb text =
            form_->lblKwadrat->palette().color(QPalette::WindowText).rgb() & 0xFFFFFFu;
        int glyph = 0;
        int glyphOverFormula = 0;
        int top = box.bottom();
        for (int y = 0; y < with.height(); ++y) {
            for (int x = 0; x < with.width(); ++x) {
                if (Rgb(with, x, y) == Rgb(without, x, y)) {
                    continue;
                }
                QVERIFY2(box.contains(x, y),
                         qPrintable(QStringLiteral("change outside the exponent "
                                                   "at (%1, %2)")
                                        .arg(x)
                                        .arg(y)));
                QVERIFY2(Between(Rgb(without, x, y), Rgb(with, x, y), text),
                         qPrintable(QStringLiteral("glyph pixel not in the text colour at (%1, %2)")
                                        .arg(x)
                                        .arg(y)));
                ++glyph;
                glyphOverFormula += formula.contains(x, y) ? 1 : 0;
                top = std::min(top, y);
            }
        }
        QVERIFY2(glyph > 0, "the exponent draws nothing");
        // Raised: the glyph starts above the formula label's box and reaches into it.
        QVERIFY2(top < formula.top(), qPrintable(QStringLiteral("glyph top row %1").arg(top)));
        QVERIFY(glyphOverFormula > 0);
    }

    // The formula label is opaque: it fills its box with the page colour before its text.
    void formulaLabelIsOpaque() {
        TLabel* formula = form_->lblWzorFunkcjiKwadratowej;
        QVERIFY(!formula->Transparent);
        QCOMPARE(formula->Caption(), QStringLiteral("y = ax + bx + c"));
        QCOMPARE(formula->font().pixelSize(), 16);
        QVERIFY(formula->font().bold());
        const QImage image = formula->grab().toImage();
        const QRgb page =
            form_->tshFunkcjaKwadratowa->palette().color(QPalette::Window).rgb() & 0xFFFFFFu;
        // The last row lies below every glyph: all of it is the page colour.
        for (int x = 0; x < image.width(); ++x) {
            QVERIFY2(Rgb(image, x, image.height() - 1) == page,
                     qPrintable(QStringLiteral("column %1").arg(x)));
        }
    }

private:
    std::unique_ptr<TfrmOrvanta> form_;
};

ORVANTA_TEST_MAIN(TestGeneralFormula)
#include "test_general_formula.moc"
