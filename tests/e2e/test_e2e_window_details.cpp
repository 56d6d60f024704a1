// Details of the main window a user sees on a real X server with a window manager: the
// raised exponent of the general formula, the title the taskbar and the switcher show,
// centring only once, and the timing of hints.

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFont>
#include <QPainter>
#include <QTest>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>

#include "OrvantaScreen.h"
#include "TestMain.h"
#include "XServer.h"

#if defined(ORVANTA_HAVE_XCB)
#include <xcb/xcb.h>
#endif

using namespace orvanta::test;

namespace {

const QString kCaptionPrefix = QStringLiteral("Orvanta ©");

// Timings are judged by the best of a few tries: a busy machine only ever adds time.
constexpr int kTries = 6;

// A pixel of text ink: dark on the light page (the formula and the exponent are drawn in
// the window text colour, black here, smoothed at the edges).
bool Ink(const QImage& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width() && y < image.height() &&
           qGray(image.pixel(x, y)) < 0x80;
}

// The bounding box of the ink inside `area`; null when there is none.
QRect InkBounds(const QImage& image, const QRect& area) {
    QRect box;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (Ink(image, x, y)) {
                box = box.united(QRect(x, y, 1, 1));
            }
        }
    }
    return box;
}

// Where the "x" of "y = ax" leaves ink, relative to the first ink column of the text,
// from a reference drawing of the text in the formula's face (DejaVu Sans Bold, 16 px):
// the columns "y = ax" inks beyond those "y = a" inks.
int ReferenceXRight() {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(16);
    font.setBold(true);
    auto inkRight = [&](const QString& text, int* firstInk) {
        QImage image(200, 40, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter p(&image);
        p.setFont(font);
        p.setPen(Qt::black);
        p.drawText(QPoint(10, 25), text);
        p.end();
        const QRect box = InkBounds(image, image.rect());
        if (firstInk != nullptr) {
            *firstInk = box.left();
        }
        return box.right();
    };
    int first = 0;
    const int right = inkRight(QStringLiteral("y = ax"), &first);
    return right - first;
}

#if defined(ORVANTA_HAVE_XCB)
// Asks the window manager to take away (or give back) the frame of a window, as its
// Un/Decorate menu entry does: a _NET_WM_STATE request to add (remove) openbox's own
// state _OB_WM_STATE_UNDECORATED, sent to the root window.
bool RequestUndecorated(const QString& display, const QString& windowId, bool undecorated) {
    xcb_connection_t* c = xcb_connect(display.toLatin1().constData(), nullptr);
    if (xcb_connection_has_error(c) != 0) {
        xcb_disconnect(c);
        return false;
    }
    auto atom = [c](const char* name) {
        xcb_intern_atom_reply_t* r = xcb_intern_atom_reply(
            c, xcb_intern_atom(c, 0, static_cast<std::uint16_t>(qstrlen(name)), name), nullptr);
        const xcb_atom_t a = r != nullptr ? r->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(r);
        return a;
    };
    xcb_client_message_event_t message{};
    message.response_type = XCB_CLIENT_MESSAGE;
    message.format = 32;
    message.window = windowId.toUInt();
    message.type = atom("_NET_WM_STATE");
    message.data.data32[0] = undecorated ? 1 : 0; // add, remove
    message.data.data32[1] = atom("_OB_WM_STATE_UNDECORATED");
    message.data.data32[3] = 2; // from a pager: the user's own request
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(c)).data->root;
    xcb_send_event(c, 0, root,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char*>(&message));
    const bool ok = xcb_flush(c) > 0 && message.type != XCB_ATOM_NONE &&
                    message.data.data32[1] != XCB_ATOM_NONE;
    xcb_disconnect(c);
    return ok;
}
#endif

} // namespace

class TestE2eWindowDetails : public QObject {
    Q_OBJECT

    XServer server_;
    std::unique_ptr<ProgramUnderTest> program_;
    int run_ = 0;

    // Starts a fresh program and waits until its first picture is on the screen; returns
    // the page area's top-left corner in client pixels.
    QPoint StartProgram(const QString& name) {
        const QString path = qEnvironmentVariable("ORVANTA_E2E_PROGRAM");
        const QString log = QStringLiteral("%1/e2e-logs/details-%2-%3.log")
                                .arg(QDir::currentPath())
                                .arg(++run_)
                                .arg(name);
        program_ = std::make_unique<ProgramUnderTest>(server_, path, log);
        const QString error = program_->Start(kCaptionPrefix);
        if (!error.isEmpty()) {
            QTest::qFail(qPrintable(name + QStringLiteral(": ") + error), __FILE__, __LINE__);
            return {};
        }
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        while (!deadline.hasExpired()) {
            if (const auto graph = FindGraphImage(program_->GrabClient())) {
                return *graph - kGraphInPage;
            }
            Pause(kPollIntervalMs);
        }
        QTest::qFail(qPrintable(Fail(name, QStringLiteral("no graph image appeared"))), __FILE__,
                     __LINE__);
        return {};
    }

    // The program's visible windows (its class name) besides its main window: a hint's
    // tip window. Screen pixels, from one xdotool run.
    QList<QRect> Popups() const {
        const CommandResult r = server_.Run(
            QStringLiteral("xdotool"),
            {QStringLiteral("search"), QStringLiteral("--onlyvisible"),
             QStringLiteral("--classname"), QStringLiteral("^orvanta$"),
             QStringLiteral("getwindowgeometry"), QStringLiteral("--shell"), QStringLiteral("%@")});
        QList<QRect> popups;
        QString window;
        QRect g;
        for (const QByteArray& line : r.out.split('\n')) {
            const QList<QByteArray> kv = line.trimmed().split('=');
            if (kv.size() != 2) {
                continue;
            }
            const QByteArray& key = kv[0];
            const int value = kv[1].toInt();
            if (key == "WINDOW") {
                window = QString::fromLatin1(kv[1]);
            } else if (key == "X") {
                g.moveLeft(value);
            } else if (key == "Y") {
                g.moveTop(value);
            } else if (key == "WIDTH") {
                g.setWidth(value);
            } else if (key == "HEIGHT") {
                g.setHeight(value);
                if (window != program_->WindowId()) {
                    popups << g;
                }
            }
        }
        return popups;
    }

    // Milliseconds until `done` holds, polling; -1 when it does not within timeoutMs.
    template <class Condition> static qint64 MsUntil(Condition done, int timeoutMs) {
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < timeoutMs) {
            if (done()) {
                return clock.elapsed();
            }
        }
        return -1;
    }

    // Moves the pointer to a client point (a plain move, no click).
    bool PointerTo(QPoint client) const {
        return program_->MovePointer(program_->ClientGeometry().topLeft() + client);
    }

    QString Fail(const QString& name, const QString& what) {
        return QStringLiteral("%1: %2; screenshot %3")
            .arg(name, what,
                 SaveFailureScreenshot(server_.GrabScreen(), QStringLiteral("details-") + name));
    }

private slots:
    void initTestCase() {
        const QString error = server_.Start();
        QVERIFY2(error.isEmpty(), qPrintable(error));
    }

    void cleanup() { program_.reset(); }

    void cleanupTestCase() { server_.Stop(); }

    // y = ax² + bx + c: the exponent's ink starts right of the x's ink and lies above the
    // x's middle row.
    void exponentStandsAfterTheX() {
        const QPoint page = StartProgram(QStringLiteral("exponent"));
        QVERIFY(!QTest::currentTestFailed());
        const ScreenLayout layout{page};
        QVERIFY(program_->Click(layout.Tab(Page::Quadratic)));
        // The formula label's box starts at row 10 of the page and the exponent's at row 2;
        // the x has no ascender, so rows 15 and below hold only the formula's ink there.
        const QRect formulaArea(page + QPoint(200, 15), QSize(160, 15));
        const QRect exponentArea(page + QPoint(200, 0), QSize(160, 10));
        QImage client;
        QRect exponent;
        const QDeadlineTimer deadline(kSettleTimeoutMs);
        while (!deadline.hasExpired()) {
            client = program_->GrabClient();
            exponent = InkBounds(client, exponentArea);
            if (!exponent.isNull() && !InkBounds(client, formulaArea).isNull()) {
                break;
            }
            Pause(kPollIntervalMs);
        }
        const QRect formula = InkBounds(client, formulaArea);
        ORVANTA_VERIFY_OR_SHOT(!exponent.isNull() && !formula.isNull(),
                               Fail(QStringLiteral("exponent"),
                                    QStringLiteral("the general formula is not on the screen")));
        // The exponent's whole ink, reaching down into the formula label's top rows.
        exponent = InkBounds(client, QRect(exponent.left() - 2, page.y(), exponent.width() + 4,
                                           formulaArea.top() - page.y()));
        const int xRight = formula.left() + ReferenceXRight();
        const QRect x = InkBounds(client, QRect(QPoint(xRight - 6, formulaArea.top()),
                                                QPoint(xRight, formulaArea.bottom())));
        ORVANTA_VERIFY_OR_SHOT(exponent.left() > x.right(),
                               Fail(QStringLiteral("exponent"),
                                    QStringLiteral("the exponent's ink starts at column %1, "
                                                   "the x's ink ends at column %2")
                                        .arg(exponent.left())
                                        .arg(x.right())));
        const int xMiddle = (x.top() + x.bottom()) / 2;
        ORVANTA_VERIFY_OR_SHOT(exponent.bottom() < xMiddle,
                               Fail(QStringLiteral("exponent"),
                                    QStringLiteral("the exponent's ink reaches row %1, the x's "
                                                   "middle is row %2")
                                        .arg(exponent.bottom())
                                        .arg(xMiddle)));
    }

#if defined(ORVANTA_HAVE_XCB)
    void centredOnlyOnce_data() {
        QTest::addColumn<int>("changes"); // frame changes after the move: off, on again
        QTest::newRow("moved, then undecorated") << 1;
        QTest::newRow("moved, undecorated, decorated again") << 2;
    }

    // The user moves the window; a later change of the frame (the window manager's
    // Un/Decorate) leaves the client area where the user put it.
    void centredOnlyOnce() {
        QFETCH(int, changes);
        const QString name = QString::fromLatin1(QTest::currentDataTag());
        StartProgram(QStringLiteral("centring"));
        QVERIFY(!QTest::currentTestFailed());
        const QPoint moved(100, 80);
        QVERIFY(server_
                    .Run(QStringLiteral("xdotool"),
                         {QStringLiteral("windowmove"), program_->WindowId(),
                          QString::number(moved.x()), QString::number(moved.y())})
                    .Ok());
        QDeadlineTimer deadline(kSettleTimeoutMs);
        while (program_->ClientGeometry().topLeft() != moved && !deadline.hasExpired()) {
            Pause(kPollIntervalMs);
        }
        ORVANTA_VERIFY_OR_SHOT(program_->ClientGeometry().topLeft() == moved,
                               Fail(name, QStringLiteral("xdotool did not move the window")));

        for (int i = 0; i < changes; ++i) {
            const bool undecorate = i % 2 == 0;
            const int height = program_->FrameGeometry().height();
            // The window manager now and then drops a request that comes while it is busy
            // with the window; an add or remove can be repeated safely.
            deadline.setRemainingTime(kSettleTimeoutMs);
            while (program_->FrameGeometry().height() == height && !deadline.hasExpired()) {
                QVERIFY(RequestUndecorated(server_.Display(), program_->WindowId(), undecorate));
                const QDeadlineTimer answer(1000);
                while (program_->FrameGeometry().height() == height && !answer.hasExpired()) {
                    Pause(kPollIntervalMs);
                }
            }
            ORVANTA_VERIFY_OR_SHOT(program_->FrameGeometry().height() != height,
                                   Fail(name, QStringLiteral("the frame did not change")));
        }
        // The program would put the window back within a few moves of the frame: watch
        // for a while.
        const QDeadlineTimer watch(1500);
        while (!watch.hasExpired()) {
            const QRect client = program_->ClientGeometry();
            ORVANTA_VERIFY_OR_SHOT(client.topLeft() == moved,
                                   Fail(name, QStringLiteral("the client area went from (%1, %2) "
                                                             "to (%3, %4)")
                                                  .arg(moved.x())
                                                  .arg(moved.y())
                                                  .arg(client.x())
                                                  .arg(client.y())));
            Pause(100);
        }
    }
#endif

    // A hint goes the moment the pointer leaves its control (not after the toolkit's
    // hide delay of about 300 ms).
    void hintHidesAtOnce() {
        const QPoint page = StartProgram(QStringLiteral("hint-leave"));
        QVERIFY(!QTest::currentTestFailed());
        const ScreenLayout layout{page};
        const QRect slider = layout.SliderRect(Slider::LinA);
        const QPoint onSlider(slider.left() + 20, slider.center().y());
        const QPoint onGraph = layout.Graph().center(); // no hint there
        qint64 best = -1;
        for (int attempt = 0; attempt < kTries && !(best >= 0 && best < 200); ++attempt) {
            QVERIFY(PointerTo(onGraph));
            QVERIFY(PointerTo(onSlider));
            QVERIFY2(MsUntil([&] { return !Popups().isEmpty(); }, 5000) >= 0,
                     "no hint appeared over the slider");
            QVERIFY(PointerTo(onGraph));
            const qint64 gone = MsUntil([&] { return Popups().isEmpty(); }, 3000);
            QVERIFY2(gone >= 0, "the hint stayed after the pointer left");
            best = best < 0 ? gone : std::min(best, gone);
        }
        qInfo("the hint went %lld ms after the pointer left (best of the tries)", best);
        QVERIFY2(best < 200, qPrintable(QStringLiteral("the hint stayed %1 ms after the pointer "
                                                       "left its control")
                                            .arg(best)));
    }

    // After a hint has shown, the next control's hint follows the short pause (50 ms)
    // after the pointer rests, also when it moves on a little inside the new control (not
    // the full pause of 500 ms).
    void nextHintAfterTheShortPause() {
        const QPoint page = StartProgram(QStringLiteral("hint-next"));
        QVERIFY(!QTest::currentTestFailed());
        const ScreenLayout layout{page};
        const QRect a = layout.SliderRect(Slider::LinA);
        const QRect b = layout.SliderRect(Slider::LinB);
        const QPoint onA(a.left() + 20, a.center().y());
        const QPoint onB(b.left() + 20, b.center().y());
        qint64 best = -1;
        for (int attempt = 0; attempt < kTries && !(best >= 0 && best < 400); ++attempt) {
            QVERIFY(PointerTo(layout.Graph().center()));
            QVERIFY(PointerTo(onA));
            QVERIFY2(MsUntil([&] { return !Popups().isEmpty(); }, 5000) >= 0,
                     "no hint appeared over the first slider");
            // Onto the second slider and a few small moves inside it, each sooner than the
            // short pause, in one run of xdotool.
            const QPoint b0 = program_->ClientGeometry().topLeft() + onB;
            QStringList moves{QStringLiteral("mousemove"), QString::number(b0.x()),
                              QString::number(b0.y())};
            for (int i = 0; i < 10; ++i) {
                moves << QStringLiteral("sleep") << QStringLiteral("0.03")
                      << QStringLiteral("mousemove_relative") << QStringLiteral("2")
                      << QStringLiteral("0");
            }
            QVERIFY(server_.Run(QStringLiteral("xdotool"), moves).Ok());
            // The second hint is the tip window below the pointer on the second slider.
            const int pointerY = program_->ClientGeometry().top() + onB.y();
            const qint64 shown = MsUntil(
                [&] {
                    const QList<QRect> popups = Popups();
                    return std::any_of(popups.begin(), popups.end(),
                                       [&](const QRect& r) { return r.top() > pointerY; });
                },
                3000);
            QVERIFY2(shown >= 0, "no hint appeared over the second slider");
            best = best < 0 ? shown : std::min(best, shown);
        }
        qInfo("the second hint came %lld ms after the last move (best of the tries)", best);
        QVERIFY2(best < 400, qPrintable(QStringLiteral("the second hint came %1 ms after the "
                                                       "pointer rested")
                                            .arg(best)));
    }

    // The taskbar and the window switcher read the icon name: the application title.
    void taskbarShowsTheTitle() {
        StartProgram(QStringLiteral("title"));
        QVERIFY(!QTest::currentTestFailed());
        for (const char* property : {"_NET_WM_ICON_NAME", "WM_ICON_NAME"}) {
            const CommandResult r =
                server_.Run(QStringLiteral("xprop"), {QStringLiteral("-id"), program_->WindowId(),
                                                      QString::fromLatin1(property)});
            QVERIFY2(r.Ok(), property);
            const QString line = QString::fromUtf8(r.out).trimmed();
            QVERIFY2(line.endsWith(QStringLiteral(" = \"Orvanta\"")), qPrintable(line));
        }
    }
};

ORVANTA_TEST_MAIN(TestE2eWindowDetails)
#include "test_e2e_window_details.moc"
