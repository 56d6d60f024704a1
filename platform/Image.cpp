#include "platform/Image.h"

#include <QPaintEvent>
#include <QPainter>

namespace orvanta {

TImage::TImage(QWidget* parent) : QWidget(parent), TControl(this) {}

TImage::~TImage() = default;

TCanvas& TImage::Canvas() {
    if (!bitmap_) {
        bitmap_ = std::make_unique<TBitmap>(width(), height());
        bitmap_->Canvas().OnChange = [this] { update(); };
    }
    return bitmap_->Canvas();
}

QImage TImage::Picture() const {
    return bitmap_ ? bitmap_->Image() : picture_;
}

bool TImage::LoadPicture(const QString& path) {
    QImage loaded(path);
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
