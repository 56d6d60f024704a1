#include "platform/Application.h"

#include <QFont>
#include <QIcon>
#include <QMessageBox>
#include <QStyleFactory>
#include <exception>

#include "platform/Form.h"
#include "platform/Hints.h"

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

// The desktop's scale factor, rounded to a whole number for the whole program (1.25 → 1,
// 1.5 → 2, 1.75 → 2, 3 → 3): every pixel of a graph bitmap then covers an exact square of
// N × N screen pixels, where a fractional factor would stretch its one-pixel lines
// unevenly. The toolkit reads both settings only before its application object exists.
std::unique_ptr<QApplication> CreateGuardedApplication(int& argc, char** argv) {
    QGuiApplication::setHighDpiScaleFactorRoundingPolicy(
        Qt::HighDpiScaleFactorRoundingPolicy::Round);
    // By default the toolkit would report the rounding's remainder as a changed logical
    // density (72 dpi at a desktop scale of 1.5), and the layout, which follows the
    // density, would shrink to 9/13 of its size. The whole-number factor alone scales the
    // window: N times the layout at scale 1. Whoever sets the variable decides instead.
    if (!qEnvironmentVariableIsSet("QT_DPI_ADJUSTMENT_POLICY")) {
        qputenv("QT_DPI_ADJUSTMENT_POLICY", "DontAdjustDpi");
    }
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
}

void TApplication::SetIcon(const QString& resourcePath) {
    QApplication::setWindowIcon(QIcon(resourcePath));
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
