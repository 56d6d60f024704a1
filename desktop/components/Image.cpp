#include "Image.h"

#include <QPaintEvent>
#include <QPainter>

#include "ImageFile.h"

namespace orvanta {

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(this) {}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    DrawPending();
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmap>(width(), height());
        // Only the part the drawing changed is repainted.
        bitmap_->Canvas().OnChange = [this] {
            update(ToQRect(bitmap_->Canvas().TakeChangedArea()));
        };
        // The bitmap has the control's size and is painted whole: nothing beneath it
        // needs painting first.
        setAttribute(Qt::WA_OpaquePaintEvent,
                     bitmap_->Width() == width() && bitmap_->Height() == height());
    }
    return bitmap_->Canvas();
}

void TImage::SetPictureKey(std::vector<int> key) {
    pictureKey_ = std::move(key);
    changesAtKey_ = bitmap_ ? bitmap_->Canvas().Changes() : 0;
}

bool TImage::ShowsPicture(const std::vector<int>& key) const {
    if (pendingDraw_) {
        return key == pendingKey_;
    }
    return bitmap_ && !pictureKey_.empty() && key == pictureKey_ &&
           bitmap_->Canvas().Changes() == changesAtKey_;
}

bool TImage::DrawWhenNeeded(std::vector<int> key, std::function<void()> draw) {
    if (isVisible()) {
        pendingDraw_ = nullptr;
        draw();
        return true;
    }
    pendingKey_ = std::move(key);
    pendingDraw_ = std::move(draw);
    return false;
}

void TImage::DrawPending() const {
    if (pendingDraw_) {
        // Taken out first: the drawing uses the canvas, which asks for pending drawing.
        const std::function<void()> draw = std::move(pendingDraw_);
        pendingDraw_ = nullptr;
        draw();
    }
}

bool TImage::HasBitmap() const {
    DrawPending();
    return bitmap_ != nullptr;
}

QImage TImage::Picture() const {
    DrawPending();
    // A copy: the bitmap's image shows its pixels, which later drawing changes.
    return bitmap_ ? bitmap_->Image().copy() : picture_;
}

void TImage::showEvent(QShowEvent* event) {
    DrawPending();
    QWidget::showEvent(event);
}

bool TImage::LoadPicture(const QString& path) {
    const QImage loaded = ReadImageFile(path);
    if (loaded.isNull()) {
        return false;
    }
    picture_ = loaded;
    if (AutoSize) {
        resize(picture_.size());
    }
    update();
    return true;
}

void TImage::paintEvent(QPaintEvent* event) {
    DrawPending();
    const QImage& shown = bitmap_ ? bitmap_->Image() : picture_;
    if (shown.isNull()) {
        return;
    }
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), shown);
}

} // namespace orvanta
