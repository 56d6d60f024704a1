// The window on desktops with a dark colour scheme looks exactly as on the default
// desktop: every page, pixel for pixel. The program's label colours (maroon values and
// formulas, blue scales, green size labels) were chosen for the light button face and
// would be unreadable on a dark one.
//
// The dark schemes reach the toolkit as they do on real desktops:
// - GNOME: the GTK platform theme (QT_QPA_PLATFORMTHEME=gtk3) with GTK_THEME=Adwaita:dark;
// - KDE Plasma: the toolkit's KDE theme (XDG_CURRENT_DESKTOP=KDE, KDE_SESSION_VERSION=5)
//   reading the Breeze Dark colours from kdeglobals in XDG_CONFIG_HOME.

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

#include "OrvantaScreen.h"
#include "TestMain.h"
#include "XServer.h"

using namespace orvanta::test;

namespace {

const QString kCaptionPrefix = QStringLiteral("Orvanta ©");

// The colours of KDE's Breeze Dark scheme, as Plasma writes them into kdeglobals.
const char* const kBreezeDarkKdeglobals = R"([General]
ColorScheme=BreezeDark

[Colors:Button]
BackgroundAlternate=30,87,116
BackgroundNormal=49,54,59
DecorationFocus=61,174,233
DecorationHover=61,174,233
ForegroundActive=61,174,233
ForegroundInactive=161,169,177
ForegroundLink=29,153,243
ForegroundNegative=218,68,83
ForegroundNeutral=246,116,0
ForegroundNormal=252,252,252
ForegroundPositive=39,174,96
ForegroundVisited=155,89,182

[Colors:Selection]
BackgroundAlternate=30,87,116
BackgroundNormal=61,174,233
ForegroundNormal=252,252,252

[Colors:Tooltip]
BackgroundNormal=49,54,59
ForegroundNormal=252,252,252

[Colors:View]
BackgroundAlternate=35,38,41
BackgroundNormal=27,30,32
ForegroundInactive=161,169,177
ForegroundNormal=252,252,252

[Colors:Window]
BackgroundAlternate=49,54,59
BackgroundNormal=42,46,50
ForegroundInactive=161,169,177
ForegroundNormal=252,252,252
)";

struct Scheme {
    QString name;
    QList<QPair<QByteArray, QByteArray>> environment; // "@config" stands for the folder
};

const QList<QByteArray> kSchemeVariables = {"QT_QPA_PLATFORMTHEME", "GTK_THEME",
                                            "XDG_CURRENT_DESKTOP",  "KDE_SESSION_VERSION",
                                            "XDG_CONFIG_HOME",      "DESKTOP_SESSION"};

} // namespace

Q_DECLARE_METATYPE(Scheme)

class TestE2eColourSchemes : public QObject {
    Q_OBJECT

    XServer server_;
    QTemporaryDir config_;
    // The default desktop's pictures of the three pages, taken first.
    QList<QImage> reference_;

    // Starts the program under `scheme`, shows each page in turn and returns its pictures.
    QList<QImage> PagesUnder(const Scheme& scheme) {
        for (const QByteArray& variable : kSchemeVariables) {
            qunsetenv(variable.constData());
        }
        for (const auto& [variable, value] : scheme.environment) {
            qputenv(variable.constData(),
                    value == "@config" ? QFile::encodeName(config_.path()) : value);
        }
        const QString log =
            QStringLiteral("%1/e2e-logs/colour-%2.log").arg(QDir::currentPath(), scheme.name);
        ProgramUnderTest program(server_, qEnvironmentVariable("ORVANTA_E2E_PROGRAM"), log);
        const QString error = program.Start(kCaptionPrefix);
        for (const QByteArray& variable : kSchemeVariables) {
            qunsetenv(variable.constData());
        }
        if (!error.isEmpty()) {
            qWarning("%s: %s", qPrintable(scheme.name), qPrintable(error));
            return {};
        }
        QList<QImage> pages;
        for (int page = 0; page < kPageCount; ++page) {
            if (page > 0 && !program.Keys({QStringLiteral("ctrl+Tab")})) {
                return {};
            }
            // The pointer stays off the window: no hover highlight, no hint.
            program.MovePointer({0, server_.ScreenSize().height() - 1});
            pages.append(Settled(program, page));
        }
        return pages;
    }

    // The client area once two pictures in a row agree (the page has been repainted).
    static QImage Settled(const ProgramUnderTest& program, int page) {
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        QImage last;
        while (!deadline.hasExpired()) {
            QImage now = program.GrabClient();
            const bool graphShown = FindGraphImage(now).has_value();
            if (!now.isNull() && now == last && graphShown == (page != int(Page::About))) {
                return now;
            }
            last = now;
            Pause(4 * kPollIntervalMs);
        }
        return last;
    }

    static int DifferentPixels(const QImage& a, const QImage& b) {
        if (a.size() != b.size()) {
            return a.width() * a.height();
        }
        int n = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                n += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        return n;
    }

private slots:
    void initTestCase() {
        QVERIFY(config_.isValid());
        QFile kdeglobals(config_.filePath(QStringLiteral("kdeglobals")));
        QVERIFY(kdeglobals.open(QIODevice::WriteOnly));
        kdeglobals.write(kBreezeDarkKdeglobals);
        kdeglobals.close();
        QVERIFY2(!qEnvironmentVariableIsEmpty("ORVANTA_E2E_PROGRAM"),
                 "ORVANTA_E2E_PROGRAM names no program");
        const QString error = server_.Start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
        reference_ = PagesUnder({QStringLiteral("default"), {}});
        QCOMPARE(reference_.size(), kPageCount);
    }

    void cleanupTestCase() { server_.Stop(); }

    void samePixels_data() {
        QTest::addColumn<Scheme>("scheme");
        QTest::addRow("GNOME, Adwaita dark")
            << Scheme{QStringLiteral("gtk-dark"),
                      {{"QT_QPA_PLATFORMTHEME", "gtk3"}, {"GTK_THEME", "Adwaita:dark"}}};
        QTest::addRow("KDE, Breeze Dark") << Scheme{QStringLiteral("kde-dark"),
                                                    {{"XDG_CURRENT_DESKTOP", "KDE"},
                                                     {"KDE_SESSION_VERSION", "5"},
                                                     {"DESKTOP_SESSION", "plasma"},
                                                     {"XDG_CONFIG_HOME", "@config"}}};
    }
    void samePixels() {
        QFETCH(Scheme, scheme);
        const QList<QImage> pages = PagesUnder(scheme);
        QCOMPARE(pages.size(), kPageCount);
        for (int page = 0; page < kPageCount; ++page) {
            const int different = DifferentPixels(pages[page], reference_[page]);
            ORVANTA_VERIFY_OR_SHOT(
                different == 0,
                QStringLiteral("%1, page %2: %3 pixels differ from the default desktop; "
                               "screenshots %4 and %5")
                    .arg(scheme.name)
                    .arg(page)
                    .arg(different)
                    .arg(SaveFailureScreenshot(
                             pages[page],
                             QStringLiteral("colour-%1-page%2").arg(scheme.name).arg(page)),
                         SaveFailureScreenshot(reference_[page],
                                               QStringLiteral("colour-default-page%1").arg(page))));
        }
    }
};

ORVANTA_TEST_MAIN(TestE2eColourSchemes)
#include "test_e2e_colour_schemes.moc"
