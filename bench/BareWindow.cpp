// The floor for the program's start-up and key-to-screen figures: a bare toolkit window
// with one 465 × 433 image (the graph images' size), repainted on every arrow key and
// nothing else. bench/measure-outside starts it and the program the same way and watches
// both from outside the process.

#include <QApplication>
#include <QImage>
#include <QKeyEvent>
#include <QPainter>
#include <QWidget>

namespace {

class BareImage : public QWidget {
public:
    BareImage() {
        setFixedSize(image_.size());
        setFocusPolicy(Qt::StrongFocus);
        image_.fill(Qt::white);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter p(this);
        p.drawImage(QPoint(0, 0), image_);
    }

    void keyPressEvent(QKeyEvent* event) override {
        switch (event->key()) {
        case Qt::Key_Left:
        case Qt::Key_Right:
        case Qt::Key_Up:
        case Qt::Key_Down:
            // A new picture in every pixel: the image alternates between two colours.
            dark_ = !dark_;
            image_.fill(dark_ ? QColor(0, 0, 128) : QColor(Qt::white));
            update();
            return;
        default:
            QWidget::keyPressEvent(event);
        }
    }

private:
    QImage image_{465, 433, QImage::Format_RGB32}; // pixels
    bool dark_ = false;
};

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    BareImage window;
    window.setWindowTitle(QStringLiteral("bare"));
    window.show();
    return QApplication::exec();
}
