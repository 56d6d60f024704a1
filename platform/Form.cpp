#include "platform/Form.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QShortcut>
#include <algorithm>

namespace orvanta {

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window), TControl(this) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    ShowHint = false;
    ParentShowHint = false;
    // Alt+F4 closes the window also where no window manager offers it.
    auto* altF4 = new QShortcut(QKeySequence(Qt::ALT | Qt::Key_F4), this);
    connect(altF4, &QShortcut::activated, this, &QWidget::close);
}

void TForm::SetClientSize(int width, int height) {
    setFixedSize(width, height);
}

void TForm::Show() {
    show();
}

QPoint TForm::CentredPosition(const QRect& screen, const QSize& outer) {
    auto half = [](int free) { return free >= 0 ? free / 2 : 0; };
    return {screen.left() + half(screen.width() - outer.width()),
            screen.top() + half(screen.height() - outer.height())};
}

void TForm::Centre() {
    const QScreen* s = QGuiApplication::primaryScreen();
    if (s == nullptr) {
        return;
    }
    move(CentredPosition(s->geometry(), frameGeometry().size()));
}

void TForm::showEvent(QShowEvent* event) {
    if (!centred_) {
        centred_ = true;
        Centre();
    }
    QWidget::showEvent(event);
}

bool TForm::event(QEvent* event) {
    // Under a window manager the frame is known only once the window is mapped; the
    // placement is corrected once then, with the outer size known.
    if (centred_ && !frameKnown_ &&
        (event->type() == QEvent::Move || event->type() == QEvent::WindowActivate)) {
        if (frameGeometry().size() != size()) {
            frameKnown_ = true;
            Centre();
        }
    }
    return QWidget::event(event);
}

void TForm::closeEvent(QCloseEvent* event) {
    event->accept();
    emit Closed();
}

} // namespace orvanta
