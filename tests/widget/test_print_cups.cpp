// Printing through a real print system: a CUPS scheduler of the test's own (its
// configuration, spool and socket in a private folder, no network) with one queue whose
// device is a file, passed through unchanged (the gziptoany filter), so the file holds the
// job exactly as the toolkit's CUPS print engine sent it to the scheduler. Ctrl+P, the
// queue chosen in the print dialog, Print: the file is judged as the PDF of --pdf is.

#include <QComboBox>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "EksportWykresu.h"
#include "ExportDriver.h"
#include "PrintCheck.h"
#include "TestMain.h"
#include "WindowDriver.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// The queue's printer description: PDF in, the same PDF out, A4 and Letter at 600 dpi.
const char* const Ppd = R"ppd(*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "ORVANTA.PPD"
*Manufacturer: "Orvanta"
*Product: "(Plik PDF)"
*ModelName: "Plik PDF"
*ShortNickName: "Plik PDF"
*NickName: "Plik PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsFilter2: "application/pdf application/pdf 0 gziptoany"
*OpenUI *PageSize/Page Size: PickOne
*DefaultPageSize: A4
*PageSize A4/A4: ""
*PageSize Letter/Letter: ""
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4: "0 0 595 842"
*ImageableArea Letter: "0 0 612 792"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
*PaperDimension Letter: "612 792"
*OpenUI *Resolution/Resolution: PickOne
*DefaultResolution: 600dpi
*Resolution 600dpi/600 dpi: ""
*CloseUI: *Resolution
)ppd";

// The same name creates the queue, finds it in the dialog, selects it in the client programs and
// appears in the expected error text.
const QString Queue = QStringLiteral("orvanta-plik");

// An existing file is truncated. If opening fails, nothing is written and the result is false; a
// short write also gives false.
bool Write(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// Runs a CUPS client program against the private scheduler; its output, or a null array.
QByteArray Client(const QString& program, const QStringList& args) {
    // No shell is involved, so each argument reaches the program as it stands, spaces included.
    QProcess process;
    process.start(program, args);
    // Failing to start within 10 seconds, running past 30, crashing and a non-zero exit code are
    // all treated alike: the program's error output is logged and a null array returned.
    if (!process.waitForStarted(10000) || !process.waitForFinished(30000) ||
        process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(program), process.readAllStandardError().constData());
        return {};
    }
    // The added space keeps a successful but silent program apart from a failure. lpadmin normally
    // prints nothing, and its callers test isNull(); whoever needs the text itself has to trim it.
    return process.readAllStandardOutput() + ' ';
}

} // namespace

// One scheduler serves all the tests, from initTestCase to cleanupTestCase, while the window is
// new for each. A test that changes the queue must therefore restore it, and one that checks the
// output file must first remove what an earlier test left.
class TestPrintCups : public QObject {
    Q_OBJECT

    QTemporaryDir dir_;
    // Declared after the folder, so it is destroyed before it: members go in reverse order, and
    // the scheduler's files outlast the process object.
    QProcess cupsd_;
    QString socket_;
    QString output_;
    std::unique_ptr<TfrmOrvanta> w;

    QString Path(const QString& name) const { return dir_.filePath(name); }

    // Answers the print dialog: the test's queue, then Print; `chosen` when it was offered.
    static ModalStep ChooseQueue(bool& chosen) {
        // Returning false means that the window is not the one this step waits for. The flag is
        // held by reference and must outlive the modal run.
        return [&chosen](QWidget* modal) {
            auto* dialog = qobject_cast<QPrintDialog*>(modal);
            if (dialog == nullptr) {
                return false;
            }
            auto* printers = dialog->findChild<QComboBox*>(QStringLiteral("printers"));
            // A missing combo box and a missing queue both give -1, so one check covers them.
            // Rejecting the dialog then ends its modal loop, and the test fails on the flag
            // instead of hanging.
            const int index = printers != nullptr ? printers->findText(Queue) : -1;
            if (index < 0) {
                Later(dialog, [dialog] { dialog->reject(); });
                return true;
            }
            printers->setCurrentIndex(index);
            chosen = true;
            AcceptLater(dialog);
            return true;
        };
    }

private slots:
    void initTestCase() {
        // With a list of folders given, Qt searches only those and not PATH, which for ordinary
        // users often lacks the sbin folders.
        const QString cupsd = QStandardPaths::findExecutable(
            QStringLiteral("cupsd"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
        QVERIFY2(!cupsd.isEmpty(), "cupsd is missing (package cups-daemon)");
        QVERIFY(dir_.isValid());
        // The scheduler runs its filters as another user: the folders must be open to it.
        const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                          QFile::ReadGroup | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        // QTemporaryDir creates its folder for the owner alone, so reading and entering are opened
        // to others here. The subfolders below also get write permission, set explicitly because
        // mkdir is subject to the umask.
        QVERIFY(QFile::setPermissions(dir_.path(), open));
        for (const char* sub : {"conf", "spool", "tmp", "state", "cache", "log", "out"}) {
            QVERIFY(QDir(dir_.path()).mkdir(QString::fromLatin1(sub)));
            QVERIFY(QFile::setPermissions(Path(QString::fromLatin1(sub)),
                                          open | QFile::WriteGroup | QFile::WriteOther));
        }
        // CUPS takes a server name that begins with a slash as a local socket, so this path serves
        // the Listen line, the clients' -h option and CUPS_SERVER alike.
        socket_ = Path(QStringLiteral("cups.sock"));
        output_ = Path(QStringLiteral("out/druk.pdf"));
        // No rule asks for authentication, so the test can create the queue and switch it between
        // rejecting and accepting without a password.
        QVERIFY(Write(Path(QStringLiteral("conf/cupsd.conf")),
                      "Listen " + socket_.toUtf8() +
                          "\nLogLevel warn\nBrowsing No\nWebInterface No\n"
                          "DefaultAuthType None\n"
                          "<Location />\n  Order allow,deny\n  Allow all\n</Location>\n"
                          "<Policy default>\n  <Limit All>\n    Order deny,allow\n  </Limit>\n"
                          "</Policy>\n"));
        // FileDevice is needed because CUPS otherwise refuses a queue whose device is an ordinary
        // file. Filters and data come from the system's installation; the folders the scheduler
        // writes to are redirected below.
        QByteArray files = "ServerBin /usr/lib/cups\nDataDir /usr/share/cups\nFileDevice Yes\n";
        // The first pair is spelled out so that the list's element type can be deduced; the others
        // convert to it.
        for (const auto& [key, sub] : {std::pair{"ServerRoot", "conf"},
                                       {"RequestRoot", "spool"},
                                       {"TempDir", "tmp"},
                                       {"StateDir", "state"},
                                       {"CacheDir", "cache"}}) {
            files += QByteArray(key) + ' ' + Path(QString::fromLatin1(sub)).toUtf8() + '\n';
        }
        for (const char* log : {"AccessLog", "ErrorLog", "PageLog"}) {
            files += QByteArray(log) + ' ' + Path(QStringLiteral("log/") + log).toUtf8() + '\n';
        }
        QVERIFY(Write(Path(QStringLiteral("conf/cups-files.conf")), files));
        QVERIFY(Write(Path(QStringLiteral("plik.ppd")), Ppd));

        cupsd_.setProcessChannelMode(QProcess::ForwardedChannels);
        // The -f option keeps cupsd in the foreground. Otherwise it would detach, and this process
        // object could neither report its state nor stop it.
        cupsd_.start(cupsd, {QStringLiteral("-f"), QStringLiteral("-c"),
                             Path(QStringLiteral("conf/cupsd.conf")), QStringLiteral("-s"),
                             Path(QStringLiteral("conf/cups-files.conf"))});
        QVERIFY2(cupsd_.waitForStarted(10000), "cupsd did not start");
        // Waiting for either outcome lets a scheduler that dies early end the wait at once, and
        // the next check tells the two apart.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo(socket_).exists() || cupsd_.state() == QProcess::NotRunning, 20000);
        QVERIFY2(cupsd_.state() == QProcess::Running,
                 qPrintable("cupsd ended: " +
                            QString::fromUtf8(Client(QStringLiteral("cat"),
                                                     {Path(QStringLiteral("log/ErrorLog"))}))));
        // The position of -E matters: after -p it enables the queue and makes it accept jobs,
        // while before it the option would ask for encryption.
        QVERIFY(!Client(QStringLiteral("lpadmin"),
                        {"-h", socket_, "-p", Queue, "-E", "-v", QStringLiteral("file:") + output_,
                         "-P", Path(QStringLiteral("plik.ppd"))})
                     .isNull());
        // The toolkit's CUPS support asks this scheduler, and only it.
        qputenv("CUPS_SERVER", socket_.toUtf8());
    }
    void cleanupTestCase() {
        // Skips a scheduler that never started or has already ended. Otherwise it is asked to stop
        // and killed only after 10 seconds; waiting for the end keeps it from writing into a
        // folder that is being removed.
        if (cupsd_.state() != QProcess::NotRunning) {
            cupsd_.terminate();
            if (!cupsd_.waitForFinished(10000)) {
                cupsd_.kill();
                cupsd_.waitForFinished(5000);
            }
        }
    }
    void init() {
        w = ShowActiveWindow();
        QVERIFY2(w != nullptr, "the window did not become active");
        new EksportWykresu(*w);
    }
    void cleanup() {
        w.reset();
        frmOrvanta = nullptr;
    }

    void printToQueue() {
        // y = x² - 2x - 3, seen from -4 to 4. The expected texts follow: Δ = 4 + 12 = 16, the
        // vertex at x = 1 with y = -4, zeros (2 ± 4)/2, that is -1 and 3, and the y axis crossed
        // at -3.
        ShowState(*w, 1, {1, -2, -3, 4});
        bool chosen = false;
        const int acted = RunWithModals(
            [&] { KeyToFocus(w.get(), Qt::Key_P, Qt::ControlModifier); }, {ChooseQueue(chosen)});
        QCOMPARE(acted, 1);
        QVERIFY2(chosen, "the print dialog does not offer the queue");
        // Done when the scheduler has no job left and the file is there.
        QTRY_VERIFY_WITH_TIMEOUT(
            QFileInfo(output_).size() > 0 &&
                Client(QStringLiteral("lpstat"), {"-h", socket_, "-o", Queue}).trimmed().isEmpty(),
            30000);
        // A4 and 600 dpi are the defaults in the queue's description; the test changes neither in
        // the dialog.
        const QString fault = SheetFault(
            output_, QStringLiteral("595 x 842 pts (A4)"), ShownImage(*w)->Picture(), 600,
            {"Funkcja kwadratowa", "y = ax² + bx + c", "Aktualna postać funkcji: y = x^ - 2x - 3",
             "Wyróżnik Δ = 16.", "Wierzchołek W(1, −4).", "Miejsca zerowe: x₁ = −1, x₂ = 3.",
             "Przecina oś y w punkcie (0, −3).", "Widoczny zakres osi: od −4 do 4."});
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
    }

    // A queue that does not accept jobs: the error box names the printer and gives CUPS's
    // reason; nothing is printed; the window goes on.
    void refusingQueueShowsErrorBox() {
        // remove() also returns false when there is no file, so its absence is accepted too. A
        // leftover from the printing test would spoil the check at the end.
        QVERIFY(QFile::remove(output_) || !QFileInfo::exists(output_));
        // A rejecting queue stays listed, so the dialog still offers it and the refusal comes only
        // when the job is sent.
        QVERIFY(!Client(QStringLiteral("cupsreject"), {"-h", socket_, Queue}).isNull());
        bool chosen = false;
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const int acted =
            RunWithModals([&] { KeyToFocus(w.get(), Qt::Key_P, Qt::ControlModifier); },
                          {ChooseQueue(chosen), [&](QWidget* modal) {
                               auto* box = qobject_cast<QMessageBox*>(modal);
                               if (box == nullptr) {
                                   return false;
                               }
                               // The box is read before the click that closes it. The values are
                               // compared after the modal run, because the check macros return
                               // from the function they stand in.
                               title = box->windowTitle();
                               text = box->text();
                               icon = box->icon();
                               box->button(QMessageBox::Ok)->click();
                               return true;
                           }});
        // The queue is reopened before the first check, since a failed check leaves the test at
        // once and the shared queue would stay closed. The outcome is kept and checked with the
        // rest.
        const bool accepting =
            !Client(QStringLiteral("cupsaccept"), {"-h", socket_, Queue}).isNull();
        QCOMPARE(acted, 2);
        QVERIFY(chosen);
        QVERIFY(accepting);
        QCOMPARE(title, QStringLiteral("Orvanta"));
        QCOMPARE(icon, QMessageBox::Critical);
        const QString head = QStringLiteral("Nie udało się wydrukować wykresu:\ndrukarka „") +
                             Queue + QStringLiteral("” nie przyjęła wydruku: ");
        // The reason's wording belongs to CUPS, so only its presence is required: more than three
        // characters after the fixed beginning.
        QVERIFY2(text.startsWith(head) && text.size() > head.size() + 3, qPrintable(text));
        QVERIFY(!QFileInfo::exists(output_));
        QVERIFY(w->isVisible());
    }
};

ORVANTA_TEST_MAIN(TestPrintCups)
#include "test_print_cups.moc"
