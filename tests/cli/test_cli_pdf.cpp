// orvanta --pdf, run as a separate process with no display, judged by poppler's tools as a
// reader of the file would see it: each page's graph image taken out (pdfimages) is the
// very picture `orvanta --render` writes for the same graph, stored losslessly at the
// resolution that makes each graph pixel a whole number of the sheet's dots (the graph
// at most 12 cm wide), on a page of the paper asked for; the page's texts (pdftotext) are
// the window's; several --pdf groups give one page each, in order; bad arguments and
// paths that cannot be written end with one line and exit code 2, writing nothing.

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include "ProgramRun.h"
#include "TestMain.h"

using namespace orvanta;
using orvanta::test::Describe;
using orvanta::test::RefusalFault;
using orvanta::test::Run;
using orvanta::test::RunProgram;
using orvanta::test::ScratchFolder;

namespace {

struct Tool {
    bool ok = false;
    QByteArray out;
    QString problem;
};

// Runs one of poppler's tools; ok when it ended with exit code 0.
Tool RunTool(const QString& name, const QStringList& args) {
    QProcess process;
    process.start(name, args);
    Tool tool;
    if (!process.waitForStarted(10000)) {
        tool.problem = name + " did not start (poppler-utils missing?)";
        return tool;
    }
    if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit ||
        process.exitCode() != 0) {
        tool.problem = name + " failed: " + QString::fromUtf8(process.readAllStandardError());
        return tool;
    }
    tool.ok = true;
    tool.out = process.readAllStandardOutput();
    return tool;
}

// One graph of a sheet set: its --pdf group and what its page must show.
struct Graph {
    QStringList group;    // e.g. {"kwadratowa", "2", "3", "4"} and its --rozmiar
    QStringList texts;    // lines the page's text must hold, as written here by hand
    QStringList notTexts; // lines it must not hold
};

// The largest whole k with 465 · k dots at most 12 cm at `dpi`, counted in millimetres.
int Factor(int dpi) {
    int k = 1;
    while (465.0 * (k + 1) * 25.4 / dpi <= 120.0) {
        ++k;
    }
    return k;
}

// Whitespace runs as one space: pdftotext keeps the words, not the spacing.
QString Simplified(const QByteArray& text) {
    return QString::fromUtf8(text).simplified();
}

} // namespace

Q_DECLARE_METATYPE(Graph)

class TestCliPdf : public QObject {
    Q_OBJECT

    ScratchFolder scratch_;

    QString Out(const QString& name) const { return scratch_.Path(name); }

    // The PNG `orvanta --render` writes for a --pdf group.
    QImage Rendered(const QStringList& group) {
        const QString file = Out(QStringLiteral("render-%1.png").arg(group.join(QLatin1Char('_'))));
        const Run run = RunProgram(QStringList{"--render"} + group + QStringList{"-o", file},
                                   QStringLiteral("offscreen"));
        if (!run.finished || run.exitCode != 0) {
            qWarning("%s", qPrintable(Describe(run)));
            return {};
        }
        return QImage(file).convertToFormat(QImage::Format_RGB32);
    }

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("ORVANTA_PROGRAM"), "ORVANTA_PROGRAM is not set");
        QVERIFY(scratch_.Prepare());
    }

    void badArgument_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("output");
        const QString out = Out(QStringLiteral("never.pdf"));
        const QString o = QStringLiteral("-o");
        const auto row = [&](const char* name, const QStringList& args, const QString& names,
                             const QString& output = QString()) {
            QTest::newRow(name) << args << names << output;
        };
        row("no function", {"--pdf"}, "--pdf needs a function");
        row("unknown function", {"--pdf", "sinus", "1", "2", o, out}, "'sinus'", out);
        row("coefficient over", {"--pdf", "kwadratowa", "6", "0", "0", o, out}, "'6'", out);
        row("second group: no function", {"--pdf", "liniowa", "1", "2", "--pdf", o, out},
            "unknown function '-o'", out);
        row("second group at the end", {"--pdf", "liniowa", "1", "2", o, out, "--pdf"},
            "--pdf needs a function", out);
        row("second group: coefficient missing",
            {"--pdf", "liniowa", "1", "2", "--pdf", "kwadratowa", "1", "2", o, out},
            "missing coefficient c of --pdf kwadratowa", out);
        row("second group: size over",
            {"--pdf", "liniowa", "1", "2", "--pdf", "liniowa", "0", "0", "--rozmiar", "11", o, out},
            "'11'", out);
        row("size twice in one group",
            {"--pdf", "liniowa", "1", "2", "--rozmiar", "2", "--rozmiar", "3", o, out},
            "--rozmiar is given twice for one graph", out);
        row("unknown paper", {"--pdf", "liniowa", "1", "2", "--papier", "A5", o, out},
            "unknown paper 'A5'", out);
        row("paper without a name", {"--pdf", "liniowa", "1", "2", o, out, "--papier"},
            "--papier needs the paper", out);
        row("paper twice",
            {"--pdf", "liniowa", "1", "2", "--papier", "A4", "--papier", "Letter", o, out},
            "--papier is given twice", out);
        row("no -o", {"--pdf", "liniowa", "1", "2", "--pdf", "liniowa", "3", "4"}, "-o FILE");
        row("-o twice",
            {"--pdf", "liniowa", "1", "2", o, out, "--pdf", "liniowa", "3", "4", o, out},
            "-o is given twice", out);
        row("--pdf after --render",
            {"--render", "liniowa", "1", "2", "--pdf", "liniowa", "1", "2", o, out},
            "unknown option '--pdf' for --render", out);
        row("--papier after --render", {"--render", "liniowa", "1", "2", "--papier", "A4", o, out},
            "unknown option '--papier' for --render", out);
        // Paths that cannot be written.
        const QString missingFolder = Out(QStringLiteral("no-such-folder/x.pdf"));
        const QString underFile = Out(QStringLiteral("a-file/x.pdf"));
        row("folder missing", {"--pdf", "liniowa", "1", "2", o, missingFolder},
            "cannot write the PDF to '" + missingFolder + "'", missingFolder);
        row("parent is a file", {"--pdf", "kwadratowa", "1", "2", "3", o, underFile},
            "cannot write the PDF to '" + underFile + "'", underFile);
        row("output is a folder",
            {"--pdf", "liniowa", "1", "2", o, Out(QStringLiteral("a-folder"))},
            "cannot write the PDF to '" + Out(QStringLiteral("a-folder")) + "'");
    }
    void badArgument() {
        QFETCH(QStringList, args);
        QFETCH(QString, names);
        QFETCH(QString, output);
        const Run run = RunProgram(args, QStringLiteral("offscreen"));
        const QString fault =
            RefusalFault(run, names, QStringLiteral("cannot write the PDF to"), output, scratch_);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        // Nothing half-written: no temporary file left beside the target either.
        QCOMPARE(scratch_.Files(), QStringList{QStringLiteral("a-file")});
    }

    // "-o -" into a full disk: one line and exit code 2.
    void standardOutputThatCannotBeWritten() {
        const Run run = RunProgram({"--pdf", "liniowa", "1", "2", "-o", "-"},
                                   QStringLiteral("offscreen"), QStringLiteral("/dev/full"));
        QVERIFY2(run.finished && run.exitCode == 2, qPrintable(Describe(run)));
        QVERIFY2(run.err.startsWith("orvanta: ") && run.err.count('\n') == 1 &&
                     run.err.contains("cannot write the PDF to standard output"),
                 qPrintable(Describe(run)));
    }

    void help() {
        const Run help = RunProgram({"--help"}, QStringLiteral("xcb"));
        QVERIFY2(help.finished && help.exitCode == 0, qPrintable(Describe(help)));
        for (const char* usage : {"--pdf liniowa A B [--rozmiar N] -o FILE.pdf",
                                  "--pdf kwadratowa A B C [--rozmiar N] -o FILE.pdf",
                                  "[--pdf GRAPH]...", "--papier A4|Letter"}) {
            QVERIFY2(help.out.contains(usage), usage);
        }
    }

    // Sheet sets, each one file: page by page, the graph, its printed size and the texts.
    void sheets_data() {
        QTest::addColumn<QList<Graph>>("graphs");
        QTest::addColumn<QString>("paper"); // empty: the default, A4
        QTest::addColumn<QString>("pageSize");
        // The texts below are written out by hand from the window's labels and the
        // description's worked values, not taken from the program.
        const Graph initialLine{
            {"liniowa", "2", "3"},
            {"Funkcja liniowa", "y = ax + b", "Aktualna postać funkcji: y = 2x + 3",
             "Prosta rosnąca, współczynnik kierunkowy 2.", "Przecina oś y w punkcie (0, 3).",
             "Przecina oś x w punkcie (−3/2, 0).", "Widoczny zakres osi: od −6 do 6."},
            {"Funkcja kwadratowa"}};
        const Graph initialParabola{
            {"kwadratowa", "2", "3", "4", "--rozmiar", "6"},
            {"Funkcja kwadratowa", "y = ax² + bx + c", "Aktualna postać funkcji: y = 2x^ + 3x + 4",
             "Parabola o ramionach skierowanych w górę.", "Wyróżnik Δ = −23.",
             "Wierzchołek W(−3/4, 23/8).", "Brak miejsc zerowych.",
             "Przecina oś y w punkcie (0, 4).", "Widoczny zakres osi: od −6 do 6."},
            {"Funkcja liniowa"}};
        const Graph surdZeros{{"kwadratowa", "2", "6", "1", "--rozmiar", "3"},
                              {"Aktualna postać funkcji: y = 2x^ + 6x + 1",
                               "Miejsca zerowe: x₁ = (−3 − √7)/2, x₂ = (−3 + √7)/2.",
                               "Widoczny zakres osi: od −3 do 3."},
                              {}};
        const Graph ends{{"kwadratowa", "-5", "-10", "10", "--rozmiar", "10"},
                         {"Aktualna postać funkcji: y = -5x^ - 10x + 10",
                          "Parabola o ramionach skierowanych w dół.",
                          "Widoczny zakres osi: od −20 do 20."},
                         {}};
        const Graph flatLine{{"liniowa", "0", "-3", "--rozmiar", "1"},
                             {"Aktualna postać funkcji: y = -3", "Prosta pozioma",
                              "Nie przecina osi x.", "Widoczny zakres osi: od −1 do 1."},
                             {}};
        QTest::addRow("one line, default paper")
            << QList<Graph>{initialLine} << QString() << QStringLiteral("595 x 842 pts (A4)");
        QTest::addRow("one parabola on Letter")
            << QList<Graph>{initialParabola} << QStringLiteral("Letter")
            << QStringLiteral("612 x 792 pts (letter)");
        QTest::addRow("worksheet of four on A4")
            << QList<Graph>{surdZeros, initialLine, ends, flatLine} << QStringLiteral("a4")
            << QStringLiteral("595 x 842 pts (A4)");
    }
    void sheets() {
        QFETCH(QList<Graph>, graphs);
        QFETCH(QString, paper);
        QFETCH(QString, pageSize);
        const QString file =
            Out(QStringLiteral("sheets-%1.pdf").arg(QTest::currentDataTag()).replace(' ', '-'));
        QStringList args;
        for (const Graph& graph : graphs) {
            args << QStringLiteral("--pdf") << graph.group;
        }
        if (!paper.isEmpty()) {
            args << QStringLiteral("--papier") << paper;
        }
        args << QStringLiteral("-o") << file;
        const Run run = RunProgram(args, QStringLiteral("offscreen"));
        QVERIFY2(run.finished && run.exitCode == 0 && run.out.isEmpty() && run.err.isEmpty(),
                 qPrintable(Describe(run)));

        const Tool info = RunTool(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(info.ok, qPrintable(info.problem));
        const QString infoText = QString::fromUtf8(info.out);
        QVERIFY2(infoText.contains(
                     QRegularExpression(QStringLiteral("\nPages: +%1\n").arg(graphs.size()))),
                 qPrintable(infoText));
        QVERIFY2(infoText.contains(QRegularExpression(QStringLiteral("\nPage size: +") +
                                                      QRegularExpression::escape(pageSize) +
                                                      QStringLiteral("\n"))),
                 qPrintable(infoText));

        // One image a page: 465 × 433, RGB, stored losslessly, not interpolated, at 100
        // pixels per inch = 600 dpi / 6 (each pixel 6 × 6 dots at the file's 600 dpi).
        const Tool list = RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-list"), file});
        QVERIFY2(list.ok, qPrintable(list.problem));
        const QStringList rows = QString::fromUtf8(list.out).split('\n', Qt::SkipEmptyParts).mid(2);
        QCOMPARE(rows.size(), graphs.size());
        const int ppi = 600 / Factor(600);
        QCOMPARE(ppi, 100);
        for (int page = 1; page <= graphs.size(); ++page) {
            const QStringList f = rows[page - 1].simplified().split(' ');
            // page num type width height color comp bpc enc interp object ID x-ppi y-ppi …
            QVERIFY2(f.size() >= 14, qPrintable(rows[page - 1]));
            QCOMPARE(f[0].toInt(), page);
            QCOMPARE(f[2], QStringLiteral("image"));
            QCOMPARE(f[3].toInt(), 465);
            QCOMPARE(f[4].toInt(), 433);
            QCOMPARE(f[8], QStringLiteral("image")); // not jpeg: no lossy encoding
            QCOMPARE(f[9], QStringLiteral("no"));    // no interpolation when enlarged
            QCOMPARE(f[12].toInt(), ppi);
            QCOMPARE(f[13].toInt(), ppi);
        }

        // The pixels, page by page, against --render.
        QTemporaryDir images;
        QVERIFY(images.isValid());
        const Tool extract =
            RunTool(QStringLiteral("pdfimages"), {QStringLiteral("-png"), QStringLiteral("-p"),
                                                  file, images.filePath(QStringLiteral("img"))});
        QVERIFY2(extract.ok, qPrintable(extract.problem));
        const QStringList extracted =
            QDir(images.path()).entryList({"img-*.png"}, QDir::Files, QDir::Name);
        QCOMPARE(extracted.size(), graphs.size());
        for (int page = 1; page <= graphs.size(); ++page) {
            const QImage printed =
                QImage(images.filePath(extracted[page - 1])).convertToFormat(QImage::Format_RGB32);
            QVERIFY2(extracted[page - 1].startsWith(
                         QStringLiteral("img-%1-").arg(page, 3, 10, QLatin1Char('0'))),
                     qPrintable(extracted[page - 1]));
            const QImage rendered = Rendered(graphs[page - 1].group);
            QCOMPARE(rendered.size(), QSize(465, 433));
            QVERIFY2(
                printed == rendered,
                qPrintable(
                    QStringLiteral("page %1: the printed graph differs from --render").arg(page)));
        }

        // The texts, page by page.
        for (int page = 1; page <= graphs.size(); ++page) {
            const QString n = QString::number(page);
            const Tool text =
                RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), n, QStringLiteral("-l"),
                                                      n, file, QStringLiteral("-")});
            QVERIFY2(text.ok, qPrintable(text.problem));
            const QString words = Simplified(text.out);
            for (const QString& line : graphs[page - 1].texts) {
                QVERIFY2(
                    words.contains(line),
                    qPrintable(QStringLiteral("page %1 lacks \"%2\": %3").arg(n, line, words)));
            }
            for (const QString& line : graphs[page - 1].notTexts) {
                QVERIFY2(!words.contains(line),
                         qPrintable(QStringLiteral("page %1 holds \"%2\"").arg(n, line)));
            }
            const QString footer = QStringLiteral("Orvanta, wersja ") +
                                   qEnvironmentVariable("ORVANTA_PROJECT_VERSION");
            QVERIFY2(words.endsWith(footer), qPrintable(words));
        }
        QVERIFY(QFile::remove(file));
    }

    // "-o -": the same file on standard output.
    void standardOutput() {
        const QString file = Out(QStringLiteral("stdout.pdf"));
        const Run run = RunProgram(
            {"--pdf", "kwadratowa", "1", "-2", "-3", "--pdf", "liniowa", "1", "1", "-o", "-"},
            QStringLiteral("offscreen"), file);
        QVERIFY2(run.finished && run.exitCode == 0 && run.err.isEmpty(), qPrintable(Describe(run)));
        const Tool info = RunTool(QStringLiteral("pdfinfo"), {file});
        QVERIFY2(info.ok, qPrintable(info.problem));
        QVERIFY2(QString::fromUtf8(info.out).contains(
                     QRegularExpression(QStringLiteral("\nPages: +2\n"))),
                 info.out.constData());
        QVERIFY(QFile::remove(file));
    }
};

ORVANTA_TEST_MAIN(TestCliPdf)
#include "test_cli_pdf.moc"
