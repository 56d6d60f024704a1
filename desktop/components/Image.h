#pragma once
// TImage: a control that shows a picture one to one from its top-left corner. A graph
// image has no picture until its canvas is first used, which makes a bitmap of the
// control's size and keeps it for the life of the control. Every drawing on the canvas
// marks the control for repainting.

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "Bitmap.h"
#include "Control.h"

namespace orvanta {

class TImage : public QWidget, public TControl {
public:
    explicit TImage(QWidget* parent = nullptr);
    ~TImage() override;

    bool Windowed() const override { return false; }
    TCanvas& Canvas();
    bool HasBitmap() const;
    // The picture the control shows: the bitmap, a loaded picture, or a null image.
    QImage Picture() const;

    // A routine that draws the whole picture from a few numbers may record them as the
    // picture's key. Until the canvas draws again, ShowsPicture with the same numbers is
    // true: drawing them again would give the same pixels.
    void SetPictureKey(std::vector<int> key);
    bool ShowsPicture(const std::vector<int>& key) const;

    // Such a routine may leave the drawing of a picture nobody sees yet to the moment it
    // is needed. `draw` draws the picture that `key` stands for and records the key. It
    // runs at once while the control is visible and returns true; otherwise it is kept
    // (replacing any kept before, and counted as shown by ShowsPicture) and runs before
    // the control is shown or painted, and before its canvas, bitmap or picture is used.
    bool DrawWhenNeeded(std::vector<int> key, std::function<void()> draw);

    // Shows a picture file unscaled; with AutoSize the control takes the picture's size.
    bool AutoSize = false;
    bool LoadPicture(const QString& path);

protected:
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawPending() const;

    std::unique_ptr<TBitmap> bitmap_;
    mutable std::function<void()> pendingDraw_; // a picture still to draw, or empty
    std::vector<int> pendingKey_;
    QImage picture_;
    std::vector<int> pictureKey_;
    std::uint64_t changesAtKey_ = 0; // the canvas's Changes() when the key was recorded
};

} // namespace orvanta
