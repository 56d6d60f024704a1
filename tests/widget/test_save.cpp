// Saving the shown graph, offscreen: Ctrl+S opens the file dialog in the Pictures folder
// with the default name, in the desktop's language; the file it writes, the overwrite
// question, and the error box when the file cannot be written.

#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTranslator>

#include "EksportWykresu.h"
#include "ExportDriver.h"
#include "TestMain.h"
#include "WindowDriver.h"

using namespace orvanta;
using namespace orvanta::test;

class TestSave : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;
    QTemporaryDir home_;
    QString pictures_;
    const QLocale locale_; // the default locale at the start

    static QLineEdit* FileNameEdit(QFileDialog* dialog) {
        return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }

private slots:
    void initTestCase() {
        QVERIFY(home_.isValid());
        // The user's folders as the desktop names them (XDG user-dirs): Pictures in Polish.
        pictures_ = home_.filePath(QStringLiteral("Obrazy"));
        QVERIFY(QDir().mkpath(pictures_));
        QVERIFY(QDir().mkpath(home_.filePath(QStringLiteral("config"))));
        QVERIFY(WriteFile(home_.filePath(QStringLiteral("config/user-dirs.dirs")),
                          "XDG_PICTURES_DIR=\"" + pictures_.toUtf8() + "\"\n"));
        qputenv("XDG_CONFIG_HOME", home_.filePath(QStringLiteral("config")).toUtf8());
    }

    void init() {
        w = ShowActiveWindow();
        QVERIFY2(w != nullptr, "the window did not become active");
        new EksportWykresu(*w);
    }
    void cleanup() {
        w.reset();
        frmOrvanta = nullptr;
        QLocale::setDefault(locale_);
    }

    // Ctrl+S: the dialog opens in the Pictures folder with the name built from the shown
    // function and the graph size; accepted, it writes the graph's bitmap as a PNG there.
    void saveWritesPng_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("positions"); // a, b(, c), size
        QTest::addColumn<QString>("name");
        QTest::newRow("quadratic start")
            << 1 << QList<int>{2, 3, 4, 6} << "wykres_kwadratowa_a2_b3_c4_rozmiar6.png";
        QTest::newRow("linear negative, size 10")
            << 0 << QList<int>{-3, 0, 10} << "wykres_liniowa_a-3_b0_rozmiar10.png";
        QTest::newRow("quadratic ends, size 1")
            << 1 << QList<int>{-5, 10, -10, 1} << "wykres_kwadratowa_a-5_b10_c-10_rozmiar1.png";
    }
    void saveWritesPng() {
        QFETCH(int, page);
        QFETCH(QList<int>, positions);
        QFETCH(QString, name);
        ShowState(*w, page, positions);

        QString folder;
        QString offered;
        const int acted = RunWithModals(
            [&] { KeyToFocus(w.get(), Qt::Key_S, Qt::ControlModifier); }, {[&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (dialog == nullptr) {
                    return false;
                }
                folder = dialog->directory().absolutePath();
                offered = FileNameEdit(dialog) != nullptr ? FileNameEdit(dialog)->text() : "";
                AcceptLater(dialog);
                return true;
            }});
        QCOMPARE(acted, 1);
        QCOMPARE(folder, pictures_);
        QCOMPARE(offered, name);
        QImage saved;
        QVERIFY2(saved.load(QDir(pictures_).filePath(name), "PNG"), "no PNG written");
        QVERIFY2(Rgb32(saved) == Rgb32(ShownImage(*w)->Picture()),
                 "the file's pixels differ from the graph's bitmap");
        QFile::remove(QDir(pictures_).filePath(name));
    }

    // Where the desktop speaks Polish, so does the dialog; without a Pictures folder it
    // opens in the home folder.
    void dialogLanguageAndFolder() {
        QLocale::setDefault(QLocale(QLocale::Polish, QLocale::Poland));
        QString accept;
        QString folder;
        RunWithModals([&] { KeyToFocus(w.get(), Qt::Key_S, Qt::ControlModifier); },
                      {[&](QWidget* modal) {
                          auto* dialog = qobject_cast<QFileDialog*>(modal);
                          if (dialog == nullptr) {
                              return false;
                          }
                          auto* buttons = dialog->findChild<QDialogButtonBox*>();
                          accept = buttons != nullptr && !buttons->buttons().isEmpty()
                                       ? buttons->buttons().constFirst()->text()
                                       : QString();
                          Later(dialog, [dialog] { dialog->reject(); });
                          return true;
                      }});
        // The Polish catalogue's word for the Save button, read here on its own.
        QTranslator polish;
        QVERIFY(polish.load(QLocale(QLocale::Polish), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath)));
        const QString save = polish.translate("QFileDialog", "&Save");
        QVERIFY2(!save.isEmpty() && save != QStringLiteral("&Save"), qPrintable(save));
        QCOMPARE(accept.remove(QLatin1Char('&')), QString(save).remove(QLatin1Char('&')));
        // After the dialog the toolkit's texts are as before.
        QCOMPARE(QCoreApplication::translate("QFileDialog", "&Save"), QStringLiteral("&Save"));

        QLocale::setDefault(locale_);
        QVERIFY(Reactivate(*w));
        const QString hidden = pictures_ + QStringLiteral(".away");
        QVERIFY(QDir().rename(pictures_, hidden));
        RunWithModals([&] { KeyToFocus(w.get(), Qt::Key_S, Qt::ControlModifier); },
                      {[&](QWidget* modal) {
                          auto* dialog = qobject_cast<QFileDialog*>(modal);
                          if (dialog == nullptr) {
                              return false;
                          }
                          folder = dialog->directory().absolutePath();
                          Later(dialog, [dialog] { dialog->reject(); });
                          return true;
                      }});
        QVERIFY(QDir().rename(hidden, pictures_));
        QCOMPARE(folder, QDir::homePath());
    }

    // An existing file: the dialog asks first; "No" keeps the file, "Yes" replaces it.
    void overwriteAsksFirst_data() {
        QTest::addColumn<bool>("replace");
        QTest::newRow("no") << false;
        QTest::newRow("yes") << true;
    }
    void overwriteAsksFirst() {
        QFETCH(bool, replace);
        const QString path = QDir(pictures_).filePath("wykres_liniowa_a2_b3_rozmiar6.png");
        QVERIFY(WriteFile(path, "old bytes"));
        QString question;
        const QList<ModalStep> steps{
            [&](QWidget* modal) {
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (dialog != nullptr) {
                    AcceptLater(dialog);
                }
                return dialog != nullptr;
            },
            [&](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                if (box != nullptr) {
                    question = box->text();
                    box->button(replace ? QMessageBox::Yes : QMessageBox::No)->click();
                }
                return box != nullptr;
            },
            [&](QWidget* modal) { // declined: the dialog is still open
                auto* dialog = qobject_cast<QFileDialog*>(modal);
                if (dialog != nullptr) {
                    Later(dialog, [dialog] { dialog->reject(); });
                }
                return dialog != nullptr;
            }};
        const int acted =
            RunWithModals([&] { KeyToFocus(w.get(), Qt::Key_S, Qt::ControlModifier); }, steps);
        QCOMPARE(acted, replace ? 2 : 3);
        QVERIFY2(question.contains(QStringLiteral("wykres_liniowa_a2_b3_rozmiar6.png")),
                 qPrintable(question));
        QImage saved;
        if (replace) {
            QVERIFY(saved.load(path, "PNG"));
            QVERIFY(Rgb32(saved) == Rgb32(w->imgWykresFunkcjiLiniowej->Picture()));
        } else {
            QCOMPARE(ReadFile(path), QByteArray("old bytes"));
        }
        QFile::remove(path);
    }

    // A file that cannot be written: the error box ("Orvanta", a stop icon, the path and
    // the reason, OK), nothing written, an old file untouched, and the window goes on.
    void failedSaveShowsErrorBox_data() {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QByteArray>("old"); // bytes of a file already there; empty: none
        QTest::newRow("parent is a file") << "a-file/wykres.png" << QByteArray();
        QTest::newRow("folder missing") << "gone/wykres.png" << QByteArray();
        // The longest name the file system allows leaves no room for the temporary file
        // beside it: the write fails also for the superuser.
        QTest::newRow("old file, no room for the temporary")
            << QString(251, QLatin1Char('w')) + QStringLiteral(".png") << QByteArray("old bytes");
    }
    void failedSaveShowsErrorBox() {
        QFETCH(QString, path);
        QFETCH(QByteArray, old);
        QVERIFY(WriteFile(home_.filePath(QStringLiteral("a-file")), "a file"));
        const QString full = home_.filePath(path);
        if (!old.isEmpty()) {
            QVERIFY2(WriteFile(full, old), "the old file could not be made");
        }
        QString title;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        const QList<ModalStep> steps{[&](QWidget* modal) {
                                         auto* dialog = qobject_cast<QFileDialog*>(modal);
                                         if (dialog != nullptr) {
                                             FileNameEdit(dialog)->setText(full);
                                             AcceptLater(dialog);
                                         }
                                         return dialog != nullptr;
                                     },
                                     [&](QWidget* modal) {
                                         auto* box = qobject_cast<QMessageBox*>(modal);
                                         if (box == nullptr) {
                                             return false;
                                         }
                                         if (box->icon() ==
                                             QMessageBox::Warning) { // the overwrite question
                                             box->button(QMessageBox::Yes)->click();
                                             return false;
                                         }
                                         title = box->windowTitle();
                                         text = box->text();
                                         icon = box->icon();
                                         box->button(QMessageBox::Ok)->click();
                                         return true;
                                     }};
        const int acted =
            RunWithModals([&] { KeyToFocus(w.get(), Qt::Key_S, Qt::ControlModifier); }, steps);
        QCOMPARE(acted, 2);
        QCOMPARE(title, QStringLiteral("Orvanta"));
        QCOMPARE(icon, QMessageBox::Critical);
        QVERIFY2(text.contains(full) && text.count(QLatin1Char('\n')) == 1 &&
                     !text.section(QLatin1Char('\n'), 1).trimmed().isEmpty(),
                 qPrintable("no path and reason: " + text));
        if (old.isEmpty()) {
            QVERIFY(!QFileInfo::exists(full));
        } else {
            QCOMPARE(ReadFile(full), old);
        }
        // No temporary file left beside it.
        const QFileInfo target(full);
        const QStringList left =
            QDir(target.absolutePath())
                .entryList({target.fileName() + QStringLiteral(".*")}, QDir::Files | QDir::Hidden);
        QVERIFY2(left.isEmpty(), qPrintable("left behind: " + left.join(", ")));
        // The program goes on: the window is there and copies.
        QVERIFY(w->isVisible());
        QVERIFY(Reactivate(*w));
        KeyToFocus(w.get(), Qt::Key_C, Qt::ControlModifier);
        const QString mismatch = ClipboardMismatch(*w, QStringLiteral("y = 2x + 3"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QFile::remove(full);
    }
};

ORVANTA_TEST_MAIN(TestSave)
#include "test_save.moc"
