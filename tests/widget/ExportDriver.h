#pragma once
// Helpers shared by the copy and save tests: the shown graph and its clipboard check,
// sliders moved as the user would, and a script that answers the modal dialogs an action
// opens (file dialog, overwrite question, error box) without ever hanging.

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDialog>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QPointer>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <functional>

#include "Main.h"

namespace orvanta::test {

// One step of a script for modal widgets: called with the active modal widget at every
// poll until it returns true (it acted). A step must not block: anything that opens
// another modal widget is run later, from the event loop (Later).
using ModalStep = std::function<bool(QWidget*)>;

inline void Later(QObject* context, std::function<void()> action) {
    QTimer::singleShot(0, context, std::move(action));
}

// Accepts a dialog from the event loop, as its Save button would (the overwrite question
// included: QFileDialog asks in its accept()).
inline void AcceptLater(QDialog* dialog) {
    Later(dialog, [dialog] { dialog->accept(); });
}

// Runs `action` while the steps answer the modal widgets it opens, in order. A modal
// widget still open 10 s after the start is rejected, so a failing test never hangs.
// Returns how many steps acted.
inline int RunWithModals(const std::function<void()>& action, QList<ModalStep> steps) {
    int done = 0;
    const QDeadlineTimer deadline(10000);
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (deadline.hasExpired()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                Later(dialog, [dialog = QPointer<QDialog>(dialog)] {
                    if (dialog) {
                        dialog->reject();
                    }
                });
            }
            return;
        }
        if (done < steps.size() && steps[done](modal)) {
            ++done;
        }
    });
    poll.start();
    action();
    poll.stop();
    return done;
}

inline QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

inline QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline void ClickTab(TfrmOrvanta& w, int index) {
    QTabBar* strip = w.pctOrvanta->tabBar();
    QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
}

// The coefficient sliders of a function page (0 linear, 1 quadratic), a first.
inline QList<TTrackBar*> PageSliders(TfrmOrvanta& w, int page) {
    return page == 0 ? QList<TTrackBar*>{w.tbrRegulacjaWspLinA, w.tbrRegulacjaWspLinB}
                     : QList<TTrackBar*>{w.tbrRegulacjaWspKwA, w.tbrRegulacjaWspKwB,
                                         w.tbrRegulacjaWspKwC};
}

// Shows a function page and moves its sliders to `positions` (a, b(, c), then the graph
// size) as key presses would: each position, then the slider's own handler.
inline void ShowState(TfrmOrvanta& w, int page, const QList<int>& positions) {
    if (page != 0) {
        ClickTab(w, page);
    }
    QList<TTrackBar*> sliders = PageSliders(w, page);
    sliders.append(w.tbrRegulacjaSkaliWykresu);
    for (qsizetype i = 0; i < sliders.size(); ++i) {
        sliders[i]->SetPosition(positions[i]);
        sliders[i]->OnChange(sliders[i]);
    }
}

// Activates the window again after a dialog (offscreen, no window manager does it).
inline bool Reactivate(TfrmOrvanta& w) {
    w.activateWindow();
    return QTest::qWaitForWindowActive(&w);
}

inline TImage* ShownImage(const TfrmOrvanta& w) {
    return w.pctOrvanta->currentIndex() == 0 ? w.imgWykresFunkcjiLiniowej
                                             : w.imgWykresFunkcjiKwadratowej;
}

// Empty when the clipboard holds the shown graph: its 465 × 433 bitmap as the image and
// `text` as plain text; otherwise what differs.
inline QString ClipboardMismatch(const TfrmOrvanta& w, const QString& text) {
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasImage()) {
        return QStringLiteral("no image on the clipboard");
    }
    const QImage image = qvariant_cast<QImage>(data->imageData());
    if (image.size() != QSize(465, 433)) {
        return QStringLiteral("image of %1 x %2").arg(image.width()).arg(image.height());
    }
    if (Rgb32(image) != Rgb32(ShownImage(w)->Picture())) {
        return QStringLiteral("the image differs from the graph's bitmap");
    }
    if (data->text() != text) {
        return QStringLiteral("text \"%1\"").arg(data->text());
    }
    return {};
}

} // namespace orvanta::test
