#pragma once
// TLabel, TGroupBox, TButton and TPanel.

#include <QGroupBox>
#include <QPointer>
#include <QPushButton>
#include <QStaticText>
#include <QWidget>

#include "Control.h"

#include "layout/UkladOkna.h"

namespace orvanta {

// A line of text. With AutoSize the control takes the size of its text (left-aligned);
// without it the text stands on one line at the top of the fixed box, aligned by
// Alignment and cut at the box's edges. An opaque label first fills its box with its
// parent's colour; a transparent one draws only the glyphs.
class TLabel : public QWidget, public TControl {
public:
    explicit TLabel(QWidget* parent = nullptr);

    const QString& Caption() const { return caption_; }
    void SetCaption(const QString& caption);
    bool Windowed() const override { return false; }

    bool AutoSize = true;
    TAlignment Alignment = TAlignment::LeftJustify;
    bool Transparent = false; // taken into account when the label is first shown

    // The control this label names for assistive technology (its buddy); may be null.
    QPointer<QWidget> FocusControl;
    // What a screen reader reads instead of the caption as shown; null: the caption.
    using TSpokenText = QString (*)(const QString& caption);
    TSpokenText SpokenCaption = nullptr;

    void SetFont(const TFontSpec& font) override;
    // Re-applies AutoSize (after the font or the AutoSize setting changed).
    void AdjustBounds();

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Lays out and measures the caption in the current font: at the first paint after
    // either changes, not at every paint, and not for a caption replaced unseen.
    void LayOut();

    QString caption_;
    QStaticText text_;       // caption_ laid out in font(), plain text
    int textWidth_ = 0;      // caption_'s advance in font(), pixels
    qreal naturalWidth_ = 0; // the same unrounded, pixels
    bool plain_ = true;      // caption_ has no control characters
    bool laidOut_ = false;   // text_ and the widths belong to caption_ and font()
    TAlignment laidOutFor_ = TAlignment::LeftJustify; // and to this alignment
};

// A group box: an etched frame whose top edge runs through the middle of the caption,
// drawn over the parent's colour with no fill of its own, so that the opaque labels in it
// blend with it as they do with the page.
//
// The caption is measured when it or the font changes, not at every paint: a label in
// the box that changes has the box repainted beneath it, and such a paint draws only the
// parts of the frame and caption that its region touches.
class TGroupBox : public QGroupBox, public TControl {
public:
    explicit TGroupBox(QWidget* parent = nullptr) : QGroupBox(parent), TControl(this) {}
    QString Caption() const { return title(); }
    void SetCaption(const QString& caption);

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void Measure();
    // Measures of the caption in the current font, in pixels.
    QString measured_; // the caption they belong to
    int lineHeight_ = 0;
    int ascent_ = 0;
    int captionWidth_ = 0;
};

// A push button; a click by mouse, Space or Enter runs OnClick.
class TButton : public QPushButton, public TControl {
public:
    explicit TButton(QWidget* parent = nullptr);
    QString Caption() const { return text(); }
    void SetCaption(const QString& caption) { setText(caption); }
    TNotifyEvent OnClick;

protected:
    void keyPressEvent(QKeyEvent* event) override;
};

// A panel with a raised bevel one pixel wide (highlight on the top and left, shadow on
// the bottom and right), filled with the button face colour; its children take that
// colour as their background.
class TPanel : public QWidget, public TControl {
public:
    explicit TPanel(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace orvanta
