// The floor a command-line render is measured against: a bare QGuiApplication on the
// offscreen platform that writes a blank (white) 465 × 433 PNG, the graph image's size.
//   orvanta_blank_png FILE
// bench/measure-render runs it interleaved with `orvanta --render`.

#include <QGuiApplication>
#include <QImage>

int main(int argc, char** argv) {
    if (argc != 2) {
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", "offscreen");
    int toolkitArgc = 1;
    char* toolkitArgv[] = {argv[0], nullptr};
    QGuiApplication app(toolkitArgc, toolkitArgv);
    QImage image(465, 433, QImage::Format_RGB32);
    image.fill(Qt::white);
    return image.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}
