#include "Application.h"

#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QStyleFactory>
#include <exception>

#include "Accessibility.h"
#include "ComponentHooks.h"
#include "DestroyWatch.h"
#include "Form.h"
#include "Hints.h"
#include "IconName.h"
#include "ImageFile.h"
#include "LightPalette.h"
#include "WaylandFixedSize.h"
#include "WholeScale.h"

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

// The scaling is set up before the toolkit's application object exists: it reads it
// only then.
std::unique_ptr<QApplication> CreateGuardedApplication(int& argc, char** argv) {
    UseWholeNumberScale();
    return std::make_unique<GuardedApplication>(argc, argv);
}

} // namespace

TApplication* TApplication::instance_ = nullptr;

void InstallPlatformDefaults() {
    // The layout was designed for "MS Sans Serif"; DejaVu Sans gives the same 13-pixel
    // line height at 11 pixels, so the layout is used unscaled.
    QFont::insertSubstitution(QStringLiteral("MS Sans Serif"), QStringLiteral("DejaVu Sans"));
    if (QStyle* style = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(style);
    }
    // After the style: the style may bring the desktop's palette with it.
    QApplication::setPalette(LightPalette());
    InstallAccessibility();
    ComponentHooks().FormShown = KeepFixedSizeOnWayland;
    ComponentHooks().HandlerFailed = TApplication::HandleException;
}

TApplication::TApplication(int& argc, char** argv)
    : app_(CreateGuardedApplication(argc, argv)), hints_(std::make_unique<THintController>()) {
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
    if (mainForm_ != nullptr) {
        SetIconName(mainForm_, title_);
    }
}

void TApplication::SetIcon(const QString& resourcePath) {
    const QImage image = ReadImageFile(resourcePath);
    QApplication::setWindowIcon(image.isNull() ? QIcon() : QIcon(QPixmap::fromImage(image)));
}

void TApplication::SetMainForm(TForm* form) {
    mainForm_ = form;
    // The taskbar button and the window switcher belong to the application: they show
    // its title (the window's icon name), while the caption bar shows the caption.
    SetIconName(mainForm_, title_);
}

int TApplication::Run() {
    if (mainForm_ == nullptr) {
        return 0;
    }
    QObject::connect(mainForm_, &TForm::Closed, app_.get(), &QApplication::quit);
    const TDestroyWatch destroyWatch(mainForm_);
    mainForm_->Show();
    SetIconName(mainForm_, title_); // its native window exists now
    // With no window manager on X11 nobody gives a new window the input focus, and the
    // keyboard would do nothing until a click; the toolkit asks once the window is mapped.
    // Wayland compositors focus new windows themselves.
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        mainForm_->activateWindow();
    }
    return QApplication::exec();
}

void TApplication::HandleException(const QString& message) {
    const QString title =
        instance_ != nullptr ? instance_->Title() : QApplication::applicationName();
    QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok);
    box.exec();
}

} // namespace orvanta
