#include "platform/Application.h"

#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QStyleFactory>
#include <exception>

#include "platform/Form.h"
#include "platform/Hints.h"
#include "platform/ImageFile.h"

namespace orvanta {
namespace {

// The toolkit's event dispatch is the one place every event passes through: an exception
// that escapes a handler ends here, in the error box, and the loop takes the next event.
class GuardedApplication : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override {
        try {
            return QApplication::notify(receiver, event);
        } catch (const std::exception& e) {
            TApplication::HandleException(QString::fromUtf8(e.what()));
        } catch (...) {
            TApplication::HandleException(QStringLiteral("Unknown error"));
        }
        return false;
    }
};

} // namespace

TApplication* TApplication::instance_ = nullptr;

void InstallPlatformDefaults() {
    // The layout was designed for "MS Sans Serif"; DejaVu Sans gives the same 13-pixel
    // line height at 11 pixels, so the layout is used unscaled.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
}

TApplication::TApplication(int& argc, char** argv)
    : app_(std::make_unique<GuardedApplication>(argc, argv)),
      hints_(std::make_unique<THintController>()) {
    instance_ = this;
    InstallPlatformDefaults();
    // Before the program sets its title, the executable's name stands in for it.
    title_ = QApplication::applicationName();
    app_->installEventFilter(hints_.get());
}

TApplication::~TApplication() {
    delete mainForm_;
    mainForm_ = nullptr;
    app_->removeEventFilter(hints_.get());
    instance_ = nullptr;
}

void TApplication::SetTitle(const QString& title) {
    title_ = title;
    QApplication::setApplicationName(title);
}

void TApplication::SetIcon(const QString& resourcePath) {
    const QImage image = ReadImageFile(resourcePath);
    QApplication::setWindowIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

void TApplication::SetMainForm(TForm* form) {
    mainForm_ = form;
}

int TApplication::Run() {
    if (mainForm_ == nullptr) {
        return 0;
    }
    QObject::connect(mainForm_, &TForm::Closed, app_.get(), &QApplication::quit);
    mainForm_->Show();
    return QApplication::exec();
}

void TApplication::HandleException(const QString& message) {
    const QString title =
        instance_ != nullptr ? instance_->Title() : QApplication::applicationName();
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok);
    box.exec();
}

} // namespace orvanta
