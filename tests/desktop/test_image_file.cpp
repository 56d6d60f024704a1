// The program's pictures read by the format their names give: the same pixels as the
// toolkit's guessing reader, and no image format plugin loaded into the process for them.

#include <QFile>
#include <QTest>

#include "ImageFile.h"
#include "TestMain.h"

using namespace orvanta;

namespace {

// Image format plugins mapped into this process, from the kernel's list of its mappings.
QStringList LoadedFormatPlugins() {
    QFile maps(QStringLiteral("/proc/self/maps"));
    if (!maps.open(QIODevice::ReadOnly)) {
        return {QStringLiteral("cannot read /proc/self/maps")};
    }
    QStringList plugins;
    for (const QByteArray& line : maps.readAll().split('\n')) {
        if (line.contains("/imageformats/") || line.contains("libjpeg")) {
            plugins.append(QString::fromLatin1(line.mid(line.lastIndexOf(' ') + 1)));
        }
    }
    plugins.removeDuplicates();
    return plugins;
}

// The program's two pictures with their sizes in pixels.
void PictureRows() {
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    QTest::addRow("application icon") << ":/orvanta/MAINICON.png" << QSize(32, 32);
    QTest::addRow("about page emblem") << ":/orvanta/emblem.bmp" << QSize(195, 196);
}

} // namespace

class TestImageFile : public QObject {
    Q_OBJECT
private slots:
    // Runs first: nothing in this process has read a picture before.
    void readWithoutFormatPlugins_data() { PictureRows(); }
    void readWithoutFormatPlugins() {
        QFETCH(QString, path);
        QFETCH(QSize, size);
        QCOMPARE(ReadImageFile(path).size(), size);
        QCOMPARE(LoadedFormatPlugins(), QStringList());
    }

    // The guessing reader as the reference; it may load plugins, so it runs last.
    void samePixelsAsTheGuessingReader_data() { PictureRows(); }
    void samePixelsAsTheGuessingReader() {
        QFETCH(QString, path);
        QCOMPARE(ReadImageFile(path), QImage(path));
    }

    void missingFileIsNull() {
        QVERIFY(ReadImageFile(QStringLiteral(":/orvanta/no-such-picture.png")).isNull());
    }
};

ORVANTA_TEST_MAIN(TestImageFile)
#include "test_image_file.moc"
