// The built program on X11 desktops of several scales (Xft.dpi, as desktops publish it):
// the scale factor is rounded to a whole number N (1.25 → 1, 1.5 → 2, 1.75 → 2, 2 → 2,
// 3 → 3), the client area is exactly N times its size at scale 1, and the graph on the
// screen is the graph at scale 1 with every pixel an N × N square, pixel for pixel.

#include <QDeadlineTimer>
#include <QDir>
#include <QTest>
#include <memory>

#include "ExpectedGraph.h"
#include "OrvantaScreen.h"
#include "TestMain.h"
#include "XServer.h"

using namespace orvanta::test;

namespace {

const QString kCaptionPrefix = QStringLiteral("Orvanta ©");

// The client area of the program started on an X server with this Xft.dpi (screen large
// enough for the window at scale 3) and, when not empty, this QT_SCALE_FACTOR; null on
// failure, with *error saying why.
QImage ClientAtDpi(int dpi, QString* error, const QByteArray& scaleFactor = {}) {
    XServer server;
    XServer::Options options;
    options.screen = QSize(2400, 1800);
    options.resources = QStringLiteral("Xft.dpi: %1\n").arg(dpi);
    *error = server.Start(options);
    if (!error->isEmpty()) {
        return {};
    }
    const QString log =
        QStringLiteral("%1/e2e-logs/scale-%2.log").arg(QDir::currentPath()).arg(dpi);
    ProgramUnderTest program(server, qEnvironmentVariable("ORVANTA_E2E_PROGRAM"), log);
    // The program inherits the variable from this process.
    if (scaleFactor.isEmpty()) {
        qunsetenv("QT_SCALE_FACTOR");
    } else {
        qputenv("QT_SCALE_FACTOR", scaleFactor);
    }
    *error = program.Start(kCaptionPrefix);
    qunsetenv("QT_SCALE_FACTOR");
    if (!error->isEmpty()) {
        return {};
    }
    // Wait for the first complete picture: two equal grabs in a row once the window has
    // its final size. A grab of a window three times as large takes long on a loaded
    // machine (and the sanitizer build paints slowly): a longer limit than usual.
    const QDeadlineTimer deadline(3 * kSettleTimeoutMs);
    QImage previous;
    while (!deadline.hasExpired()) {
        Pause(200);
        const QImage client = program.GrabClient();
        if (!client.isNull() && client == previous) {
            return client;
        }
        previous = client;
    }
    *error = QStringLiteral("the window's picture did not settle at %1 dpi").arg(dpi);
    return {};
}

} // namespace

class TestE2eScale : public QObject {
    Q_OBJECT

    QImage client1_;  // the client area at scale 1
    QPoint graph1_;   // the linear graph's top-left pixel in it
    QImage graphAt1_; // the linear graph at scale 1

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("ORVANTA_E2E_PROGRAM"),
                 "ORVANTA_E2E_PROGRAM names no program");
        QString error;
        client1_ = ClientAtDpi(96, &error);
        QVERIFY2(!client1_.isNull(), qPrintable(error));
        QCOMPARE(client1_.size(), kClientSize);
        const auto graph = FindGraphImage(client1_);
        QVERIFY2(graph, "no graph image at scale 1");
        graph1_ = *graph;
        // The reference itself is judged by the drawing rules, not taken on trust.
        const QString mismatch =
            CompareWithExpected(client1_, graph1_, BuildExpectedLinearGraph(6, 2, 3));
        QVERIFY2(mismatch.isEmpty(), qPrintable(QStringLiteral("graph at scale 1: ") + mismatch));
        graphAt1_ = client1_.copy(QRect(graph1_, kGraphSize));
    }

    void graphIsScaledByWholePixels_data() {
        QTest::addColumn<int>("dpi");
        QTest::addColumn<QByteArray>("scaleFactor"); // QT_SCALE_FACTOR, empty: unset
        QTest::addColumn<int>("factor");             // the rounded scale factor N
        QTest::newRow("144 dpi (1.5)") << 144 << QByteArray() << 2;
        QTest::newRow("168 dpi (1.75)") << 168 << QByteArray() << 2;
        QTest::newRow("192 dpi (2)") << 192 << QByteArray() << 2;
        QTest::newRow("288 dpi (3)") << 288 << QByteArray() << 3;
        QTest::newRow("QT_SCALE_FACTOR=1.5 at 96 dpi") << 96 << QByteArray("1.5") << 2;
    }

    void graphIsScaledByWholePixels() {
        QFETCH(int, dpi);
        QFETCH(QByteArray, scaleFactor);
        QFETCH(int, factor);
        QString error;
        const QImage client = ClientAtDpi(dpi, &error, scaleFactor);
        QVERIFY2(!client.isNull(), qPrintable(error));
        // Nothing clipped, nothing added: the whole layout, N times as large.
        QCOMPARE(client.size(), kClientSize * factor);

        const QPoint origin = graph1_ * factor;
        int mismatches = 0;
        QString first;
        for (int y = 0; y < kGraphSize.height() * factor; ++y) {
            for (int x = 0; x < kGraphSize.width() * factor; ++x) {
                const QRgb want = graphAt1_.pixel(x / factor, y / factor);
                const QRgb got = client.pixel(origin.x() + x, origin.y() + y);
                if (want != got && mismatches++ == 0) {
                    first = QStringLiteral("screen pixel (%1, %2) of the graph is #%3, expected "
                                           "#%4 (pixel (%5, %6) at scale 1)")
                                .arg(x)
                                .arg(y)
                                .arg(got & 0xffffff, 6, 16, QLatin1Char('0'))
                                .arg(want & 0xffffff, 6, 16, QLatin1Char('0'))
                                .arg(x / factor)
                                .arg(y / factor);
                }
            }
        }
        if (mismatches != 0) {
            QFAIL(qPrintable(
                QStringLiteral("%1 pixels differ; first: %2; screenshots %3 and, at scale 1, %4")
                    .arg(mismatches)
                    .arg(first)
                    .arg(SaveFailureScreenshot(client, QStringLiteral("scale-%1dpi").arg(dpi)))
                    .arg(SaveFailureScreenshot(client1_, QStringLiteral("scale-96dpi")))));
        }
    }
};

ORVANTA_TEST_MAIN(TestE2eScale)
#include "test_e2e_scale.moc"
