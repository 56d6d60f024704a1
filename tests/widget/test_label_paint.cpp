// A label's pixels: the caption as the toolkit's own text drawing places it, over the
// label's background, although the label lays its text out when the caption or the font
// changes rather than at every paint.

#include <QFontMetrics>
#include <QPainter>
#include <QTest>

#include "StdCtrls.h"
#include "TestMain.h"

using namespace orvanta;

namespace {

// The label's box as the toolkit draws it directly: background, then one line of text,
// left or right from the top edge, or centred on a whole pixel (x in pixels, truncated).
QImage Expected(const TLabel& label) {
    QImage image(label.size(), QImage::Format_RGB32);
    image.fill(label.palette().color(QPalette::Window));
    QPainter p(&image);
    p.setPen(label.palette().color(QPalette::WindowText));
    p.setFont(label.font());
    const QFontMetrics fm(label.font());
    if (label.Alignment == TAlignment::Center) {
        p.drawText(QPoint((label.width() - fm.horizontalAdvance(label.Caption())) / 2, fm.ascent()),
                   label.Caption());
    } else {
        const Qt::Alignment side =
            label.Alignment == TAlignment::RightJustify ? Qt::AlignRight : Qt::AlignLeft;
        p.drawText(QRect(QPoint(0, 0), label.size()),
                   static_cast<int>(Qt::AlignTop | side | Qt::TextSingleLine) | Qt::TextDontClip,
                   label.Caption());
    }
    return image;
}

QImage Shown(TLabel& label) {
    return label.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestLabelPaint : public QObject {
    Q_OBJECT
private slots:
    void asTheToolkitDraws_data() {
        QTest::addColumn<int>("alignment");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QString>("caption");
        const QStringList captions = {
            QStringLiteral("3"), QStringLiteral("-10"), QStringLiteral("y = -2,5x² + 13x - 7"),
            QStringLiteral("Współczynnik ąęł"), QStringLiteral("1 iii W")};
        int row = 0;
        for (const int alignment : {int(TAlignment::LeftJustify), int(TAlignment::RightJustify),
                                    int(TAlignment::Center)}) {
            for (const int size : {11, 13, 17, 21}) {
                for (const QString& caption : captions) {
                    QTest::addRow("%d", row++)
                        << alignment << size << (size == 21 || size == 13) << caption;
                }
            }
        }
    }
    void asTheToolkitDraws() {
        QFETCH(int, alignment);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);
        QFETCH(QString, caption);
        QWidget parent;
        auto* label = new TLabel(&parent);
        label->AutoSize = false;
        label->Alignment = static_cast<TAlignment>(alignment);
        QFont font = label->font();
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        label->setFont(font);
        label->SetCaption(caption);
        // Boxes wider than, odd and even, and narrower than the text.
        const int text = QFontMetrics(font).horizontalAdvance(caption);
        for (const int width : {text + 41, text + 40, text, std::max(1, text - 7)}) {
            label->resize(width, QFontMetrics(font).height() + 3);
            QCOMPARE(Shown(*label), Expected(*label));
        }
        // The font changed after the caption: the text is laid out again.
        font.setPixelSize(pixelSize + 1);
        label->setFont(font);
        QCOMPARE(Shown(*label), Expected(*label));
        // The alignment changed after the caption was laid out: measured again.
        label->Alignment = static_cast<TAlignment>((alignment + 1) % 3);
        QCOMPARE(Shown(*label), Expected(*label));
    }
};

ORVANTA_TEST_MAIN(TestLabelPaint)
#include "test_label_paint.moc"
