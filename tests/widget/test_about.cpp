// The about page ("Prawa Autorskie"): its controls and their places, the emblem and the
// panel as drawn, the five centred lines, keyboard and hints on the page, the graph-size
// box that hides while the page is shown, and the application icon.

#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPainter>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QtEndian>
#include <memory>

#include "Hints.h"
#include "Pixels.h"
#include "TestMain.h"

using namespace orvanta;

namespace {

QString SourcePath(const QString& relative) {
    return qEnvironmentVariable("ORVANTA_SOURCE_DIR") + QLatin1Char('/') + relative;
}

QByteArray ReadSourceFile(const QString& relative) {
    QFile file(SourcePath(relative));
    if (!file.open(QIODevice::ReadOnly)) {
        return {};
    }
    return file.readAll();
}

quint16 U16(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint16>(bytes.constData() + at);
}
quint32 U32(const QByteArray& bytes, int at) {
    return qFromLittleEndian<quint32>(bytes.constData() + at);
}

// The columns and rows of `area` in `image` whose pixels differ from `background`.
struct Ink {
    int left = INT_MAX, right = INT_MIN, top = INT_MAX, bottom = INT_MIN;
    bool Empty() const { return left > right; }
};

Ink InkIn(const QImage& image, const QRect& area, QRgb background) {
    Ink ink;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((image.pixel(x, y) & 0xffffff) != (background & 0xffffff)) {
                ink.left = std::min(ink.left, x);
                ink.right = std::max(ink.right, x);
                ink.top = std::min(ink.top, y);
                ink.bottom = std::max(ink.bottom, y);
            }
        }
    }
    return ink;
}

// A line as the rule draws it: its box filled with the panel's colour, the text in the
// 13-pixel face and the line's colour, on one line at the top of the box, starting at
// (box width − text width) / 2 truncated (negative when the text is wider than the box,
// which cuts it at both edges).
QImage ExpectedLine(const QSize& box, const QString& text, bool bold, const QColor& colour,
                    const QColor& face) {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(13);
    font.setBold(bold);
    const QFontMetrics fm(font);
    QImage image(box, QImage::Format_RGB32);
    image.fill(face);
    QPainter p(&image);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QPoint((box.width() - fm.horizontalAdvance(text)) / 2, fm.ascent()), text);
    return image;
}

// The first pixel where two equally sized images differ, described for a failure message.
QString FirstDifference(const QImage& actual, const QImage& expected, const QPoint& origin) {
    for (int y = 0; y < expected.height(); ++y) {
        for (int x = 0; x < expected.width(); ++x) {
            const QRgb a = actual.pixel(origin.x() + x, origin.y() + y) & 0xffffff;
            const QRgb e = expected.pixel(x, y) & 0xffffff;
            if (a != e) {
                return QStringLiteral("at (%1, %2) of the box: page %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(test::DescribePixel(actual, origin.x() + x, origin.y() + y),
                         QColor(e).name());
            }
        }
    }
    return {};
}

enum class Action { CtrlTab, CtrlShiftTab, ClickAboutTab, ClickLinearTab, ClickQuadraticTab };

} // namespace

Q_DECLARE_METATYPE(Action)

class TestAbout : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<TfrmOrvanta> form_;

    TLabel* LabelNamed(const QString& name) const { return form_->findChild<TLabel*>(name); }

    // The window shown with the about page made active from code (no page handler runs).
    QImage ShowAboutPage() {
        form_->pctOrvanta->SetActivePage(form_->tshStronaAutora);
        return form_->tshStronaAutora->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    QPoint InPage(const QWidget* w) const { return w->mapTo(form_->tshStronaAutora, QPoint()); }

    QColor Face() const { return form_->pnlZelwo->palette().color(QPalette::Button); }

    void Perform(Action action) {
        QTabBar* tabs = form_->pctOrvanta->tabBar();
        auto clickTab = [tabs](int index) {
            QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
        };
        switch (action) {
        case Action::CtrlTab:
            QTest::keyClick(form_.get(), Qt::Key_Tab, Qt::ControlModifier);
            break;
        case Action::CtrlShiftTab:
            QTest::keyClick(form_.get(), Qt::Key_Backtab, Qt::ControlModifier | Qt::ShiftModifier);
            break;
        case Action::ClickAboutTab:
            clickTab(2);
            break;
        case Action::ClickLinearTab:
            clickTab(0);
            break;
        case Action::ClickQuadraticTab:
            clickTab(1);
            break;
        }
    }

private slots:
    void init() {
        form_ = std::make_unique<TfrmOrvanta>();
        form_->Show();
        QVERIFY(QTest::qWaitForWindowExposed(form_.get()));
        form_->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    }

    void cleanup() { form_.reset(); }

    void controlsAndPlaces_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("parent");
        QTest::addColumn<QRect>("box");
        const QString page = QStringLiteral("tshStronaAutora");
        const QString panel = QStringLiteral("pnlZelwo");
        QTest::newRow("imgZelwo") << "imgZelwo" << page << QRect(20, 110, 195, 196);
        QTest::newRow("pnlZelwo") << "pnlZelwo" << page << QRect(220, 110, 453, 195);
        QTest::newRow("lblZelwo") << "lblZelwo" << panel << QRect(16, 40, 425, 16);
        QTest::newRow("Label1") << "Label1" << panel << QRect(24, 89, 409, 16);
        QTest::newRow("Label2") << "Label2" << panel << QRect(24, 65, 409, 16);
        QTest::newRow("Label3") << "Label3" << panel << QRect(24, 113, 417, 16);
        QTest::newRow("Label4") << "Label4" << panel << QRect(24, 137, 409, 16);
    }
    void controlsAndPlaces() {
        QFETCH(QString, name);
        QFETCH(QString, parent);
        QFETCH(QRect, box);
        QCOMPARE(form_->pctOrvanta->Page(2), form_->tshStronaAutora);
        QCOMPARE(form_->pctOrvanta->tabText(2), QStringLiteral("Prawa Autorskie"));
        auto* w = form_->tshStronaAutora->findChild<QWidget*>(name);
        QVERIFY2(w != nullptr, qPrintable(name + " is not on the about page"));
        QCOMPARE(w->parentWidget()->objectName(), parent);
        QCOMPARE(w->geometry(), box);
    }

    // AutoSize gives the control the picture's size; without it the control keeps its own.
    void imageAutoSize_data() {
        QTest::addColumn<bool>("autoSize");
        QTest::addColumn<QSize>("size");
        QTest::newRow("AutoSize true") << true << QSize(195, 196);
        QTest::newRow("AutoSize false") << false << QSize(40, 30);
    }
    void imageAutoSize() {
        QFETCH(bool, autoSize);
        QFETCH(QSize, size);
        TImage image;
        image.resize(40, 30);
        image.AutoSize = autoSize;
        QVERIFY(image.LoadPicture(QStringLiteral(":/orvanta/emblem.bmp")));
        QCOMPARE(image.size(), size);
        QCOMPARE(image.Picture().size(), QSize(195, 196));
    }

    void lineFonts_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("lblZelwo") << "lblZelwo" << true << QColor(0, 0, 128);
        QTest::newRow("Label1") << "Label1" << true << QColor(0, 0, 255);
        QTest::newRow("Label2") << "Label2" << true << QColor(0, 128, 0);
        QTest::newRow("Label3") << "Label3" << true << QColor(255, 0, 0);
        QTest::newRow("Label4") << "Label4" << false << QColor(255, 255, 0);
    }
    void lineFonts() {
        QFETCH(QString, name);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        const TLabel* label = LabelNamed(name);
        QVERIFY2(label != nullptr, qPrintable(name));
        QCOMPARE(label->Font().Name, std::string("MS Sans Serif"));
        QCOMPARE(label->Font().Height, 13);
        QCOMPARE(label->Font().Style == TFontStyle::Bold, bold);
        QCOMPARE(QFontInfo(label->font()).pixelSize(), 13);
        QCOMPARE(QFontInfo(label->font()).bold(), bold);
        QCOMPARE(label->palette().color(QPalette::WindowText), colour);
        QCOMPARE(label->Alignment, TAlignment::Center);
        QVERIFY2(!label->AutoSize, qPrintable(name + " must keep its stored box"));
    }

    // Every line must fit its box in its own font, and the set must read honestly: the
    // program's name first and a copyright line with the year last.
    void linesFitTheirBoxes_data() { lineFonts_data(); }
    void linesFitTheirBoxes() {
        QFETCH(QString, name);
        const TLabel* label = LabelNamed(name);
        QVERIFY2(label != nullptr, qPrintable(name));
        QVERIFY2(!label->Caption().isEmpty(), qPrintable(name + " has no text"));
        const int width = QFontMetrics(label->font()).horizontalAdvance(label->Caption());
        QVERIFY2(width <= label->width(),
                 qPrintable(QStringLiteral("%1: \"%2\" is %3 px, box %4 px")
                                .arg(name, label->Caption())
                                .arg(width)
                                .arg(label->width())));
    }

    void copyrightLine() {
        const QRegularExpression copyright(QStringLiteral("^Copyright © (\\d{4}) Zespół Orvanta$"));
        const auto line = copyright.match(form_->Label4->Caption());
        QVERIFY2(line.hasMatch(), qPrintable("Label4: " + form_->Label4->Caption()));
        QVERIFY2(form_->lblZelwo->Caption().contains(QStringLiteral("Orvanta")),
                 qPrintable("lblZelwo: " + form_->lblZelwo->Caption()));
        // The caption bar carries the same notice: the title, a space, then the year.
        QVERIFY2(form_->Caption().startsWith(QStringLiteral("Orvanta ")) &&
                     form_->Caption().contains(line.captured(1)),
                 qPrintable("window caption: " + form_->Caption()));
    }

    void emblemFileFormat() {
        const QByteArray bmp = ReadSourceFile(QStringLiteral("resources/emblem.bmp"));
        QVERIFY2(bmp.size() > 54, "resources/emblem.bmp is missing or truncated");
        QCOMPARE(bmp.left(2), QByteArray("BM"));
        QCOMPARE(U32(bmp, 14), 40u);        // BITMAPINFOHEADER
        QCOMPARE(U32(bmp, 18), 195u);       // width
        QCOMPARE(U32(bmp, 22), 196u);       // height, positive: rows stored bottom-up
        QCOMPARE(U16(bmp, 28), quint16(8)); // bits per pixel
        QCOMPARE(U32(bmp, 30), 0u);         // BI_RGB: uncompressed
        QCOMPARE(U32(bmp, 46), 256u);       // palette entries
        const quint32 stride = (195 + 3) / 4 * 4;
        QCOMPARE(U32(bmp, 10), 14u + 40u + 256u * 4u);
        QCOMPARE(quint32(bmp.size()), U32(bmp, 10) + stride * 196u);
        // The picture in the program is the file's picture.
        const QImage file(SourcePath(QStringLiteral("resources/emblem.bmp")));
        const QImage compiled(QStringLiteral(":/orvanta/emblem.bmp"));
        QVERIFY(!compiled.isNull());
        QCOMPARE(compiled.convertToFormat(QImage::Format_RGB32),
                 file.convertToFormat(QImage::Format_RGB32));
    }

    void emblemDrawnPixelForPixel() {
        const QImage page = ShowAboutPage();
        const QImage emblem = QImage(SourcePath(QStringLiteral("resources/emblem.bmp")))
                                  .convertToFormat(QImage::Format_RGB32);
        QCOMPARE(emblem.size(), QSize(195, 196));
        for (int y = 0; y < emblem.height(); ++y) {
            for (int x = 0; x < emblem.width(); ++x) {
                const QRgb expected = emblem.pixel(x, y) & 0xffffff;
                if ((page.pixel(20 + x, 110 + y) & 0xffffff) != expected) {
                    QFAIL(qPrintable(QStringLiteral("emblem pixel (%1, %2): page %3, file %4")
                                         .arg(x)
                                         .arg(y)
                                         .arg(test::DescribePixel(page, 20 + x, 110 + y),
                                              QColor(expected).name())));
                }
            }
        }
    }

    // A raised 1-pixel bevel: highlight along the top and left, shadow along the bottom
    // and right (the shadow owns the top-right and bottom-left corners), button face
    // inside wherever no text is drawn.
    void panelBevel() {
        const QImage page = ShowAboutPage();
        const QPalette& pal = form_->pnlZelwo->palette();
        const QRgb highlight = pal.color(QPalette::Light).rgb() & 0xffffff;
        const QRgb shadow = pal.color(QPalette::Dark).rgb() & 0xffffff;
        const QRgb face = Face().rgb() & 0xffffff;
        QVERIFY2(qGray(highlight) > qGray(face) && qGray(face) > qGray(shadow),
                 "highlight, face and shadow must be distinct, from light to dark");
        const QRect r(220, 110, 453, 195);
        auto expect = [&](int x, int y, QRgb colour, const char* where) {
            if ((page.pixel(x, y) & 0xffffff) != colour) {
                QTest::qFail(
                    qPrintable(QStringLiteral("%1: %2, expected %3")
                                   .arg(QLatin1String(where), test::DescribePixel(page, x, y),
                                        QColor(colour).name())),
                    __FILE__, __LINE__);
                return false;
            }
            return true;
        };
        for (int x = r.left(); x < r.right(); ++x) {
            if (!expect(x, r.top(), highlight, "top edge")) {
                return;
            }
        }
        for (int y = r.top(); y < r.bottom(); ++y) {
            if (!expect(r.left(), y, highlight, "left edge")) {
                return;
            }
        }
        for (int x = r.left(); x <= r.right(); ++x) {
            if (!expect(x, r.bottom(), shadow, "bottom edge")) {
                return;
            }
        }
        for (int y = r.top(); y <= r.bottom(); ++y) {
            if (!expect(r.right(), y, shadow, "right edge")) {
                return;
            }
        }
        const QList<TLabel*> lines = {form_->lblZelwo, form_->Label1, form_->Label2, form_->Label3,
                                      form_->Label4};
        for (int y = r.top() + 1; y < r.bottom(); ++y) {
            for (int x = r.left() + 1; x < r.right(); ++x) {
                const bool inLine = std::any_of(lines.begin(), lines.end(), [&](TLabel* l) {
                    return QRect(InPage(l), l->size()).contains(x, y);
                });
                if (!inLine && !expect(x, y, face, "inside")) {
                    return;
                }
            }
        }
    }

    // Each line's box against the rule's own drawing of it. The last rows give a line
    // wider than its box: only its middle shows, cut at both edges.
    void linesDrawnCentred_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("caption"); // empty: the layout's text
        QTest::addColumn<bool>("bold");
        QTest::addColumn<QColor>("colour");
        QTest::newRow("lblZelwo") << "lblZelwo" << QString() << true << QColor(0, 0, 128);
        QTest::newRow("Label1") << "Label1" << QString() << true << QColor(0, 0, 255);
        QTest::newRow("Label2") << "Label2" << QString() << true << QColor(0, 128, 0);
        QTest::newRow("Label3") << "Label3" << QString() << true << QColor(255, 0, 0);
        QTest::newRow("Label4") << "Label4" << QString() << false << QColor(255, 255, 0);
        const QString longText = QStringLiteral(
            "Wykresy funkcji liniowej i kwadratowej, z suwakami dla każdego współczynnika");
        QTest::newRow("Label2 wider than its box")
            << "Label2" << longText << true << QColor(0, 128, 0);
        QTest::newRow("Label4 wider than its box")
            << "Label4" << QString(60, QLatin1Char('M')) << false << QColor(255, 255, 0);
    }
    void linesDrawnCentred() {
        QFETCH(QString, name);
        QFETCH(QString, caption);
        QFETCH(bool, bold);
        QFETCH(QColor, colour);
        TLabel* label = LabelNamed(name);
        QVERIFY2(label != nullptr, qPrintable(name));
        const QRect box = label->geometry();
        if (!caption.isEmpty()) {
            label->SetCaption(caption);
            QCOMPARE(label->geometry(), box); // AutoSize off: the box stays
            QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(caption) > box.width(),
                     "the long caption must be wider than the box");
        }
        const QImage page = ShowAboutPage();
        const QPoint origin = InPage(label);
        const QImage expected = ExpectedLine(box.size(), label->Caption(), bold, colour, Face());
        const QString diff = FirstDifference(page, expected, origin);
        QVERIFY2(diff.isEmpty(), qPrintable(name + ": " + diff));
        if (!caption.isEmpty()) {
            // The text reaches both edges of the box (within a word gap) and nothing
            // leaks beside it.
            const QRgb face = Face().rgb();
            const Ink inside = InkIn(page, QRect(origin, box.size()), face);
            const int gap = 5;
            QVERIFY2(inside.left < origin.x() + gap &&
                         inside.right >= origin.x() + box.width() - gap,
                     qPrintable(name + ": the cut text does not reach both edges"));
            const QRect left(origin.x() - 6, origin.y(), 6, box.height());
            const QRect right(origin.x() + box.width(), origin.y(), 6, box.height());
            QVERIFY2(InkIn(page, left, face).Empty() && InkIn(page, right, face).Empty(),
                     qPrintable(name + ": text drawn outside its box"));
        }
    }

    // Label3's box is 8 pixels wider than Label1's from the same left edge, so the same
    // text stands 4 pixels further to the right.
    void label3CentredFourPixelsRight() {
        const QString text = QStringLiteral("Ten sam tekst w obu wierszach");
        form_->Label1->SetCaption(text);
        form_->Label3->SetCaption(text);
        const QImage page = ShowAboutPage();
        const QRgb face = Face().rgb();
        const Ink ink1 = InkIn(page, QRect(InPage(form_->Label1), form_->Label1->size()), face);
        const Ink ink3 = InkIn(page, QRect(InPage(form_->Label3), form_->Label3->size()), face);
        QVERIFY2(!ink1.Empty() && !ink3.Empty(), "both lines must show their text");
        QCOMPARE(ink3.left - ink1.left, 4);
        QCOMPARE(ink3.right - ink1.right, 4);
    }

    // Top to bottom: the organisation, then Label2, Label1, Label3, Label4, each line's
    // text clear of the next.
    void readingOrder() {
        const QImage page = ShowAboutPage();
        const QRgb face = Face().rgb();
        int previousBottom = INT_MIN;
        for (TLabel* l :
             {form_->lblZelwo, form_->Label2, form_->Label1, form_->Label3, form_->Label4}) {
            const Ink ink = InkIn(page, QRect(InPage(l), l->size()), face);
            QVERIFY2(!ink.Empty(), qPrintable(l->objectName() + " shows no text"));
            QVERIFY2(ink.top > previousBottom,
                     qPrintable(l->objectName() + " does not stand below the line before it"));
            previousBottom = ink.bottom;
        }
    }

    // The page has no tab stops: Tab and Shift+Tab move between the tab strip and the
    // close button only (the graph-size slider is hidden with its box).
    void tabOnlyBetweenTabStripAndButton_data() {
        QTest::addColumn<Qt::Key>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Tab") << Qt::Key_Tab << Qt::KeyboardModifiers(Qt::NoModifier);
        QTest::newRow("Shift+Tab") << Qt::Key_Backtab << Qt::KeyboardModifiers(Qt::ShiftModifier);
    }
    void tabOnlyBetweenTabStripAndButton() {
        QFETCH(Qt::Key, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QTabBar* tabs = form_->pctOrvanta->tabBar();
        tabs->setFocus(Qt::OtherFocusReason);
        Perform(Action::CtrlShiftTab);
        QCOMPARE(form_->pctOrvanta->ActivePage(), form_->tshStronaAutora);
        for (QWidget* w : form_->tshStronaAutora->findChildren<QWidget*>()) {
            QVERIFY2(!(w->focusPolicy() & Qt::TabFocus),
                     qPrintable(w->objectName() + " on the about page takes the Tab focus"));
        }
        tabs->setFocus(Qt::OtherFocusReason);
        QStringList visited;
        for (int i = 0; i < 4; ++i) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
            QWidget* focus = QApplication::focusWidget();
            QVERIFY2(focus == tabs || focus == form_->btnKoniecPracy,
                     qPrintable(QStringLiteral("press %1 gave the focus to %2")
                                    .arg(i + 1)
                                    .arg(focus != nullptr ? focus->metaObject()->className()
                                                          : "nothing")));
            visited << (focus == tabs ? QStringLiteral("tabs") : QStringLiteral("button"));
        }
        QCOMPARE(visited, QStringList({"button", "tabs", "button", "tabs"}));
    }

    // Wherever the pointer rests on the page, no control decides a hint; the same search
    // does find the graph-size slider's hint, so it can tell a hint when there is one.
    void noHintOnPage() {
        ShowAboutPage();
        QWidget* page = form_->tshStronaAutora;
        for (int y = 0; y < page->height(); y += 4) {
            for (int x = 0; x < page->width(); x += 4) {
                QWidget* w = page->childAt(x, y);
                if (w == nullptr) {
                    w = page;
                }
                const TControl* deciding = THintController::DecidingControl(w);
                const QString text = THintController::HintText(deciding);
                QVERIFY2(text.isEmpty(),
                         qPrintable(QStringLiteral("hint \"%1\" at (%2, %3) over %4")
                                        .arg(text)
                                        .arg(x)
                                        .arg(y)
                                        .arg(w->objectName())));
            }
        }
        const TControl* slider = THintController::DecidingControl(form_->tbrRegulacjaSkaliWykresu);
        QCOMPARE(THintController::HintText(slider),
                 QStringLiteral("Ustawia zakres wartości na osiach wykresu"));
    }

    // Selected by the user, the about page hides the graph-size box and the close button
    // stays; leaving it shows the box again.
    void graphSizeBoxHiddenOnPage_data() {
        QTest::addColumn<QList<Action>>("toAbout");
        QTest::addColumn<Action>("leave");
        QTest::addColumn<int>("pageAfter");
        QTest::newRow("Ctrl+Shift+Tab in, Ctrl+Tab out")
            << QList<Action>{Action::CtrlShiftTab} << Action::CtrlTab << 0;
        QTest::newRow("Ctrl+Tab twice in, Ctrl+Shift+Tab out")
            << QList<Action>{Action::CtrlTab, Action::CtrlTab} << Action::CtrlShiftTab << 1;
        QTest::newRow("tab click in, linear tab click out")
            << QList<Action>{Action::ClickAboutTab} << Action::ClickLinearTab << 0;
        QTest::newRow("tab click in, quadratic tab click out")
            << QList<Action>{Action::ClickAboutTab} << Action::ClickQuadraticTab << 1;
    }
    void graphSizeBoxHiddenOnPage() {
        QFETCH(QList<Action>, toAbout);
        QFETCH(Action, leave);
        QFETCH(int, pageAfter);
        QVERIFY(form_->gbxSkalaWykresu->isVisible());
        for (Action a : toAbout) {
            Perform(a);
        }
        QCOMPARE(form_->pctOrvanta->ActivePage(), form_->tshStronaAutora);
        QVERIFY2(!form_->gbxSkalaWykresu->isVisible(), "the box stays on the about page");
        QVERIFY2(form_->btnKoniecPracy->isVisible(), "the close button left the about page");
        // A click on the tab already shown selects nothing and changes nothing.
        Perform(Action::ClickAboutTab);
        QVERIFY(!form_->gbxSkalaWykresu->isVisible());
        Perform(leave);
        QCOMPARE(form_->pctOrvanta->ActivePage(), form_->pctOrvanta->Page(pageAfter));
        QVERIFY2(form_->gbxSkalaWykresu->isVisible(), "the box did not come back");
    }

    // The window and taskbar icon: the picture the entry point installs, 32 × 32 with 16
    // colours; the .ico beside it carries the same size at 4 bits per pixel.
    void applicationIcon() {
        const QImage picture(QString::fromUtf8(IkonaAplikacji));
        QVERIFY2(!picture.isNull(), IkonaAplikacji);
        QCOMPARE(picture.size(), QSize(32, 32));
        QVERIFY2(picture.colorCount() > 0 && picture.colorCount() <= 16,
                 qPrintable(QStringLiteral("%1 colours").arg(picture.colorCount())));
        Application()->SetIcon(QString::fromUtf8(IkonaAplikacji));
        const QIcon icon = QApplication::windowIcon();
        QVERIFY(!icon.isNull());
        const QSize actual = icon.actualSize(QSize(32, 32));
        QVERIFY2(
            actual.width() >= 32 && actual.height() >= 32,
            qPrintable(QStringLiteral("icon %1 x %2").arg(actual.width()).arg(actual.height())));
        QVERIFY(!form_->windowIcon().isNull());

        const QByteArray ico = ReadSourceFile(QStringLiteral("resources/orvanta.ico"));
        QVERIFY2(ico.size() > 22 + 40, "resources/orvanta.ico is missing or truncated");
        QCOMPARE(U16(ico, 2), quint16(1));    // an icon, not a cursor
        QCOMPARE(U16(ico, 4), quint16(1));    // one image
        QCOMPARE(quint8(ico[6]), quint8(32)); // width
        QCOMPARE(quint8(ico[7]), quint8(32)); // height
        QCOMPARE(quint8(ico[8]), quint8(16)); // colours
        QCOMPARE(U16(ico, 12), quint16(4));   // bits per pixel
        const quint32 at = U32(ico, 18);
        QCOMPARE(quint32(ico.size()), at + U32(ico, 14)); // the image fills the file
        QCOMPARE(U16(ico, int(at) + 14), quint16(4));     // and its bitmap agrees
    }
};

ORVANTA_TEST_MAIN(TestAbout)
#include "test_about.moc"
