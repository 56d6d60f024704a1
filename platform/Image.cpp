#include "platform/Image.h"

#include <QPaintEvent>
#include <QPainter>

#include "platform/ImageFile.h"

namespace orvanta {

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(this) {}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmap>(width(), height());
        bitmap_->Canvas().OnChange = [this] { update(); };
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
    return bitmap_ && !pictureKey_.empty() && key == pictureKey_ &&
           bitmap_->Canvas().Changes() == changesAtKey_;
}

QImage TImage::Picture() const {
    return bitmap_ ? bitmap_->Image() : picture_;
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
    const QImage& shown = bitmap_ ? bitmap_->Image() : picture_;
    if (shown.isNull()) {
        return;
    }
    QPainter p(this);
    p.setClipRegion(event->region());
    p.drawImage(QPoint(0, 0), shown);
}

} // namespace orvanta
