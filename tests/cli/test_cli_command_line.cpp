// The built program's command line, run as a separate process with no display at all:
// every class of bad argument ends with one line on stderr and exit code 2, writing
// nothing and opening no window; --help and --version answer on stdout; --render writes
// the very pixels the window's graph image holds for the same slider positions.

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ProgramRun.h"
#include "TestMain.h"
#include "graph/StanWykresu.h"

using namespace orvanta;
using orvanta::test::Describe;
using orvanta::test::RefusalFault;
using orvanta::test::Run;
using orvanta::test::RunProgram;
using orvanta::test::ScratchFolder;

namespace {

// The graph image's bitmap in a real window of this process after the user moved its
// sliders to the given positions: each slider is set, then its own handler runs, as
// after a key press on it.
QImage WindowGraph(const QString& kind, const QList<int>& coefficients, int size) {
    TfrmOrvanta window;
    const bool linear = kind == QLatin1String("liniowa");
    QList<TTrackBar*> sliders =
        linear ? QList<TTrackBar*>{window.tbrRegulacjaWspLinA, window.tbrRegulacjaWspLinB}
               : QList<TTrackBar*>{window.tbrRegulacjaWspKwA, window.tbrRegulacjaWspKwB,
                                   window.tbrRegulacjaWspKwC};
    QList<int> positions = coefficients;
    sliders.append(window.tbrRegulacjaSkaliWykresu);
    positions.append(size);
    for (qsizetype i = 0; i < sliders.size(); ++i) {
        sliders[i]->SetPosition(positions[i]);
        sliders[i]->OnChange(sliders[i]);
    }
    const TImage* image =
        linear ? window.imgWykresFunkcjiLiniowej : window.imgWykresFunkcjiKwadratowej;
    return image->Picture().convertToFormat(QImage::Format_RGB32);
}

} // namespace

class TestCliCommandLine : public QObject {
    Q_OBJECT

    ScratchFolder scratch_;

    QString Out(const QString& name) const { return scratch_.Path(name); }

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("ORVANTA_PROGRAM"), "ORVANTA_PROGRAM is not set");
        QVERIFY(scratch_.Prepare());
    }

    // Every class of bad argument. `names` is the text the one line must contain; `output`
    // is the file the arguments name, which must not exist afterwards.
    void badArgument_data() {
        QTest::addColumn<QStringList>("args");
        QTest::addColumn<QString>("names");
        QTest::addColumn<QString>("output");
        const QString out = Out(QStringLiteral("never.png"));
        const auto row = [&](const char* name, const QStringList& args, const QString& names,
                             const QString& output = QString()) {
            QTest::newRow(name) << args << names << output;
        };
        const auto render = [&](const QStringList& rest) {
            return QStringList{QStringLiteral("--render")} + rest;
        };
        const QString o = QStringLiteral("-o");

        // Toolkit options and other unknown arguments: not one reaches the toolkit.
        row("toolkit -reverse", {"-reverse"}, "'-reverse'");
        row("toolkit -style", {"-style", "windows"}, "'-style'");
        row("toolkit -stylesheet", {"-stylesheet", Out("x.qss")}, "'-stylesheet'");
        row("toolkit -platform", {"-platform", "xcb"}, "'-platform'");
        row("toolkit -qwindowgeometry", {"-qwindowgeometry", "10x10+0+0"}, "'-qwindowgeometry'");
        row("unknown long option", {"--bogus"}, "'--bogus'");
        row("short help is not an option", {"-h"}, "'-h'");
        row("plain word", {"wykres"}, "'wykres'");
        row("empty argument", {""}, "''");
        row("newline inside", {"a\nb"}, "'a?b'");
        row("after --help", {"--help", "--version"}, "'--version'");
        row("after --version", {"--version", "x"}, "'x'");

        // --render: the function.
        row("no function", render({}), "liniowa or kwadratowa");
        row("unknown function", render({"sinus", "1", "2", o, out}), "'sinus'", out);
        // Missing coefficients.
        row("linear b missing", render({"liniowa", "2", o, out}), "missing coefficient b", out);
        row("linear nothing after a", render({"liniowa", "2"}), "missing coefficient b");
        row("quadratic c missing", render({"kwadratowa", "1", "2", o, out}),
            "missing coefficient c", out);
        // Not whole numbers.
        row("fraction", render({"liniowa", "2.5", "1", o, out}), "'2.5'", out);
        row("word", render({"liniowa", "1", "dwa", o, out}), "'dwa'", out);
        row("exponent", render({"kwadratowa", "1e1", "1", "1", o, out}), "'1e1'", out);
        row("hexadecimal", render({"kwadratowa", "1", "0x3", "1", o, out}), "'0x3'", out);
        row("empty coefficient", render({"kwadratowa", "1", "1", "", o, out}), "''", out);
        // One beyond either end of the sliders' ranges (the core's).
        const auto over = [](RodzajFunkcji f, int k) {
            return QString::number(ZakresWspolczynnika(f, k).max + 1);
        };
        const auto under = [](RodzajFunkcji f, int k) {
            return QString::number(ZakresWspolczynnika(f, k).min - 1);
        };
        const auto quoted = [](const QString& v) { return "'" + v + "'"; };
        const RodzajFunkcji L = RodzajFunkcji::Liniowa, K = RodzajFunkcji::Kwadratowa;
        row("linear a over", render({"liniowa", over(L, 0), "0", o, out}), quoted(over(L, 0)), out);
        row("linear a under", render({"liniowa", under(L, 0), "0", o, out}), quoted(under(L, 0)),
            out);
        row("linear b over", render({"liniowa", "0", over(L, 1), o, out}), quoted(over(L, 1)), out);
        row("quadratic a over", render({"kwadratowa", over(K, 0), "0", "0", o, out}),
            quoted(over(K, 0)), out);
        row("quadratic a under", render({"kwadratowa", under(K, 0), "0", "0", o, out}),
            quoted(under(K, 0)), out);
        row("quadratic b under", render({"kwadratowa", "1", under(K, 1), "0", o, out}),
            quoted(under(K, 1)), out);
        row("quadratic c over", render({"kwadratowa", "1", "0", over(K, 2), o, out}),
            quoted(over(K, 2)), out);
        row("beyond any integer", render({"liniowa", "99999999999999999999999", "0", o, out}),
            "'99999999999999999999999'", out);
        const QString sizeUnder = QString::number(ZakresRozmiaru().min - 1);
        const QString sizeOver = QString::number(ZakresRozmiaru().max + 1);
        row("size under", render({"liniowa", "1", "1", "--rozmiar", sizeUnder, o, out}),
            quoted(sizeUnder), out);
        row("size over", render({"liniowa", "1", "1", "--rozmiar", sizeOver, o, out}),
            quoted(sizeOver), out);
        row("size fraction", render({"liniowa", "1", "1", "--rozmiar", "5.0", o, out}), "'5.0'",
            out);
        // Extra arguments and unknown options.
        row("linear with a third coefficient", render({"liniowa", "1", "2", "3", o, out}), "'3'",
            out);
        row("unknown option", render({"liniowa", "1", "2", "--skala", "3", o, out}), "'--skala'",
            out);
        row("size with equals sign", render({"liniowa", "1", "2", "--rozmiar=3", o, out}),
            "'--rozmiar=3'", out);
        row("trailing word", render({"liniowa", "1", "2", o, out, "jeszcze"}), "'jeszcze'", out);
        // Options without their values, given twice, or missing.
        row("no -o", render({"liniowa", "1", "2"}), "-o FILE");
        row("-o without a file", render({"liniowa", "1", "2", o}), "-o needs a file name");
        row("-o empty", render({"liniowa", "1", "2", o, ""}), "not an empty one");
        row("--rozmiar without a value", render({"liniowa", "1", "2", o, out, "--rozmiar"}),
            "--rozmiar needs", out);
        row("--rozmiar twice",
            render({"liniowa", "1", "2", "--rozmiar", "3", "--rozmiar", "4", o, out}),
            "--rozmiar is given twice", out);
        row("-o twice", render({"liniowa", "1", "2", o, out, o, out}), "-o is given twice", out);
        // Paths that cannot be written.
        const QString missingFolder = Out("no-such-folder/x.png");
        const QString underFile = Out("a-file/x.png");
        row("folder missing", render({"liniowa", "1", "2", o, missingFolder}),
            "'" + missingFolder + "'", missingFolder);
        row("parent is a file", render({"liniowa", "1", "2", o, underFile}), "'" + underFile + "'",
            underFile);
        row("output is a folder", render({"liniowa", "1", "2", o, Out("a-folder")}),
            "'" + Out("a-folder") + "'");
    }
    void badArgument() {
        QFETCH(QStringList, args);
        QFETCH(QString, names);
        QFETCH(QString, output);
        const Run run = RunProgram(args, QStringLiteral("offscreen"));
        const QString fault =
            RefusalFault(run, names, QStringLiteral("cannot write the PNG to"), output, scratch_);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // "-o -" into a full disk: one line and exit code 2, as for a file.
    void standardOutputThatCannotBeWritten() {
        const Run run = RunProgram({"--render", "liniowa", "1", "2", "-o", "-"},
                                   QStringLiteral("xcb"), QStringLiteral("/dev/full"));
        QVERIFY2(run.finished && run.exitCode == 2, qPrintable(Describe(run)));
        QVERIFY2(run.err.startsWith("orvanta: ") && run.err.count('\n') == 1 &&
                     run.err.contains("standard output"),
                 qPrintable(Describe(run)));
    }

    void helpAndVersion() {
        // No toolkit is created for these: with the X11 platform and no display it would
        // abort.
        const Run help = RunProgram({"--help"}, QStringLiteral("xcb"));
        QVERIFY2(help.finished && help.exitCode == 0 && help.err.isEmpty(),
                 qPrintable(Describe(help)));
        for (const char* usage :
             {"--render liniowa A B [--rozmiar N] -o FILE",
              "--render kwadratowa A B C [--rozmiar N] -o FILE", "--help", "--version"}) {
            QVERIFY2(help.out.contains(usage), usage);
        }
        const Run version = RunProgram({"--version"}, QStringLiteral("xcb"));
        QVERIFY2(version.finished && version.exitCode == 0 && version.err.isEmpty(),
                 qPrintable(Describe(version)));
        QCOMPARE(version.out, "orvanta " + qgetenv("ORVANTA_PROJECT_VERSION") + "\n");
    }

    // A sample of settings, the ends of every range among them, with the options in
    // either order and both kinds of output.
    void renderEqualsWindow_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QList<int>>("coefficients");
        QTest::addColumn<int>("size");            // the position the window's slider is set to
        QTest::addColumn<QStringList>("options"); // besides -o
        QTest::addColumn<bool>("toStdout");
        QTest::newRow("linear start state")
            << "liniowa" << QList<int>{2, 3} << 6 << QStringList{} << false;
        QTest::newRow("linear ends, size 1")
            << "liniowa" << QList<int>{-10, 10} << 1 << QStringList{"--rozmiar", "1"} << false;
        QTest::newRow("linear constant, size 10, stdout")
            << "liniowa" << QList<int>{0, -7} << 10 << QStringList{"--rozmiar", "10"} << true;
        QTest::newRow("quadratic start state")
            << "kwadratowa" << QList<int>{2, 3, 4} << 6 << QStringList{} << true;
        QTest::newRow("quadratic ends, size 3") << "kwadratowa" << QList<int>{-5, -10, 10} << 3
                                                << QStringList{"--rozmiar", "3"} << false;
        QTest::newRow("quadratic a 5, size 9")
            << "kwadratowa" << QList<int>{5, 0, -10} << 9 << QStringList{"--rozmiar", "9"} << false;
        QTest::newRow("quadratic line, plus sign, size 7")
            << "kwadratowa" << QList<int>{0, 1, 0} << 7 << QStringList{"--rozmiar", "+7"} << true;
    }
    void renderEqualsWindow() {
        QFETCH(QString, kind);
        QFETCH(QList<int>, coefficients);
        QFETCH(int, size);
        QFETCH(QStringList, options);
        QFETCH(bool, toStdout);
        const QString file = Out(QStringLiteral("render-%1.png").arg(QTest::currentDataTag()));
        QStringList args{QStringLiteral("--render"), kind};
        for (int c : coefficients) {
            args << QString::number(c);
        }
        // -o before the size for one half of the rows, after it for the other.
        const QStringList output{QStringLiteral("-o"), toStdout ? QStringLiteral("-") : file};
        args << (toStdout ? output + options : options + output);
        // The X11 platform and no display: the program must choose offscreen itself.
        const Run run = RunProgram(args, QStringLiteral("xcb"));
        QVERIFY2(run.finished && run.exitCode == 0 && run.err.isEmpty(), qPrintable(Describe(run)));
        QByteArray png = run.out;
        if (!toStdout) {
            QVERIFY2(run.out.isEmpty(), "the PNG went to a file, and nothing else to stdout");
            QFile written(file);
            QVERIFY2(written.open(QIODevice::ReadOnly), qPrintable(file));
            png = written.readAll();
        }
        QImage rendered;
        QVERIFY2(rendered.loadFromData(png, "PNG"), "not a PNG");
        QCOMPARE(rendered.size(), QSize(465, 433));
        const QImage expected = WindowGraph(kind, coefficients, size);
        QVERIFY2(rendered.convertToFormat(QImage::Format_RGB32) == expected,
                 "the rendered pixels differ from the window's graph image");
    }
};

ORVANTA_TEST_MAIN(TestCliCommandLine)
#include "test_cli_command_line.moc"
