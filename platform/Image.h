#pragma once
// TImage: a control that shows a picture one to one from its top-left corner. A graph
// image has no picture until its canvas is first used, which makes a bitmap of the
// control's size and keeps it for the life of the control. Every drawing on the canvas
// marks the control for repainting.

#include <QImage>
#include <QWidget>
#include <memory>

#include "platform/Canvas.h"
#include "platform/Control.h"

namespace orvanta {

class TImage : public QWidget, public TControl {
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    bool Windowed() const override { return false; }
    TCanvas& Canvas();
    bool HasBitmap() const { return bitmap_ != nullptr; }
    // The picture the control shows: the bitmap, a loaded picture, or a null image.
    QImage Picture() const;

    // Shows a picture file unscaled; with AutoSize the control takes the picture's size.
    bool AutoSize = false;
    bool LoadPicture(const QString& path);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TBitmap> bitmap_;
    QImage picture_;
};

} // namespace orvanta
