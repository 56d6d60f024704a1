#pragma once
// The application object: initialises the toolkit, holds the title and the main window,
// runs the message loop, shows hints, and shows every error that escapes a handler in a
// critical message box titled with the application title.

#include <QApplication>
#include <QString>
#include <memory>

namespace orvanta {

class TForm;
class THintController;

class TApplication {
public:
    // Creates the toolkit application; argc/argv must outlive the object.
    TApplication(int& argc, char** argv);
    ~TApplication();
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    static TApplication* Instance() { return instance_; }

    void Initialize() {}
    const QString& Title() const { return title_; }
    void SetTitle(const QString& title);
    void SetIcon(const QString& resourcePath);

    // Creates the window; the first one created becomes the main window. An error while
    // it is built is shown in the error box and start-up goes on.
    template <class T> void CreateForm(T*& ref) {
        ref = new T();
        if (mainForm_ == nullptr) {
            SetMainForm(ref);
        }
    }
    TForm* MainForm() const { return mainForm_; }

    // Shows and activates the main window and runs the loop until it is closed, or until
    // its native window is destroyed from outside (exit code 0 then); returns the exit code.
    int Run();

    THintController& Hints() { return *hints_; }

    // Shows `message` in the error box (a critical message box with the application
    // title and an OK button) and returns when the user has closed it.
    static void HandleException(const QString& message);

private:
    void SetMainForm(TForm* form);

    static TApplication* instance_;
    std::unique_ptr<QApplication> app_;
    std::unique_ptr<THintController> hints_;
    QString title_;
    TForm* mainForm_ = nullptr;
};

// The one application object, as the class library provides it.
inline TApplication* Application() {
    return TApplication::Instance();
}

// Installs the font substitutions, the style, the light palette and the accessibility
// interfaces that every window of the program uses.
// TApplication does this; tests that build components without one call it themselves.
void InstallPlatformDefaults();

} // namespace orvanta
