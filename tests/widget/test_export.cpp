// Graphs out of the window, offscreen: Ctrl+C, Ctrl+S and the graph images' context menu
// (right click, Menu key, Shift+F10); the clipboard's image and text; the save dialog's
// folder, default name, language and overwrite question; the file it writes, and the
// error box when the file cannot be written.

#include <QApplication>
#include <QClipboard>
#include <QDeadlineTimer>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QTranslator>
#include <functional>

#include "app/EksportWykresu.h"
#include "app/ObrazWykresu.h"
#include "tests/support/TestMain.h"
#include "tests/widget/WindowDriver.h"

using namespace orvanta;
using namespace orvanta::test;

namespace {

// One step of a script for modal widgets: called with the active modal widget at every
// poll until it returns true (it acted). A step must not block: anything that opens
// another modal widget is run later, from the event loop (Later).
using ModalStep = std::function<bool(QWidget*)>;

void Later(QObject* context, std::function<void()> action) {
    QTimer::singleShot(0, context, std::move(action));
}

// Runs `action` while the steps answer the modal widgets it opens, in order. A modal
// widget still open 10 s after the start is rejected, so a failing test never hangs.
// Returns how many steps acted.
int RunWithModals(const std::function<void()>& action, QList<ModalStep> steps) {
    int done = 0;
    const QDeadlineTimer deadline(10000);
    QTimer poll;
    poll.setInterval(20);
    QObject::connect(&poll, &QTimer::timeout, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        if (modal == nullptr || !modal->isVisible()) {
            return;
        }
        if (deadline.hasExpired()) {
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                Later(dialog, [dialog = QPointer<QDialog>(dialog)] {
                    if (dialog) {
                        dialog->reject();
                    }
                });
            }
            return;
        }
        if (done < steps.size() && steps[done](modal)) {
            ++done;
        }
    });
    poll.start();
    action();
    poll.stop();
    return done;
}

// Accepts a dialog from the event loop, as its Save button would (the overwrite question
// included: QFileDialog asks in its accept()).
void AcceptLater(QDialog* dialog) {
    Later(dialog, [dialog] { dialog->accept(); });
}

QImage Rgb32(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

QByteArray ReadFile(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

} // namespace

class TestExport : public QObject {
    Q_OBJECT

    std::unique_ptr<TfrmOrvanta> w;
    EksportWykresu* eksport = nullptr;
    QTemporaryDir home_;
    QString pictures_;
    const QLocale locale_; // the default locale at the start

    void ClickTab(int index) {
        QTabBar* strip = w->pctOrvanta->tabBar();
        QTest::mouseClick(strip, Qt::LeftButton, {}, strip->tabRect(index).center());
    }

    // Moves a slider as a key press would: the position, then its own handler.
    static void Move(TTrackBar* slider, int position) {
        slider->SetPosition(position);
        slider->OnChange(slider);
    }

    // Activates the window again after a dialog (offscreen, no window manager does it).
    bool Reactivate() {
        w->activateWindow();
        return QTest::qWaitForWindowActive(w.get());
    }

    TImage* ShownImage() const {
        return w->pctOrvanta->currentIndex() == 0 ? w->imgWykresFunkcjiLiniowej
                                                  : w->imgWykresFunkcjiKwadratowej;
    }

    QLineEdit* FileNameEdit(QFileDialog* dialog) {
        return dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    }

    // The clipboard holds the shown graph: its bitmap as the image, `text` as plain text.
    QString ClipboardMismatch(const QString& text) {
        const QMimeData* data = QApplication::clipboard()->mimeData();
        if (data == nullptr || !data->hasImage()) {
            return QStringLiteral("no image on the clipboard");
        }
        const QImage image = qvariant_cast<QImage>(data->imageData());
        if (image.size() != QSize(465, 433)) {
            return QStringLiteral("image of %1 x %2").arg(image.width()).arg(image.height());
        }
        if (Rgb32(image) != Rgb32(ShownImage()->Picture())) {
            return QStringLiteral("the image differs from the graph's bitmap");
        }
        if (data->text() != text) {
            return QStringLiteral("text \"%1\"").arg(data->text());
        }
        return {};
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
        eksport = new EksportWykresu(*w);
        QApplication::clipboard()->setText(QStringLiteral("before"));
    }
    void cleanup() {
        if (QMenu* menu = eksport != nullptr ? eksport->Menu() : nullptr) {
            menu->close();
        }
        eksport = nullptr;
        w.reset();
        frmOrvanta = nullptr;
        QLocale::setDefault(locale_);
    }

    // Ctrl+C wherever the focus is copies the shown page's graph and its formula, with the
    // square written "x²".
    void copy_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QList<int>>("positions"); // a, b(, c), size
        QTest::addColumn<QString>("focus");
        QTest::addColumn<QString>("text");
        QTest::newRow("linear start, tab strip")
            << 0 << QList<int>{2, 3, 6} << "tab" << QStringLiteral("y = 2x + 3");
        QTest::newRow("linear -x, size 10, slider")
            << 0 << QList<int>{-1, 0, 10} << "slider" << QStringLiteral("y = -x");
        QTest::newRow("linear constant, size 1, button")
            << 0 << QList<int>{0, -7, 1} << "button" << QStringLiteral("y = -7");
        QTest::newRow("quadratic start, tab strip")
            << 1 << QList<int>{2, 3, 4, 6} << "tab" << QStringLiteral("y = 2x² + 3x + 4");
        QTest::newRow("quadratic all -1, size slider")
            << 1 << QList<int>{-1, -1, -1, 3} << "size" << QStringLiteral("y = -x² - x - 1");
        QTest::newRow("quadratic a 0, slider")
            << 1 << QList<int>{0, 1, 0, 10} << "slider" << QStringLiteral("y = x");
    }
    void copy() {
        QFETCH(int, page);
        QFETCH(QList<int>, positions);
        QFETCH(QString, focus);
        QFETCH(QString, text);
        if (page != 0) {
            ClickTab(page);
        }
        const QList<TTrackBar*> sliders =
            page == 0 ? QList<TTrackBar*>{w->tbrRegulacjaWspLinA, w->tbrRegulacjaWspLinB}
                      : QList<TTrackBar*>{w->tbrRegulacjaWspKwA, w->tbrRegulacjaWspKwB,
                                          w->tbrRegulacjaWspKwC};
        for (qsizetype i = 0; i < sliders.size(); ++i) {
            Move(sliders[i], positions[i]);
        }
        Move(w->tbrRegulacjaSkaliWykresu, positions.last());
        QWidget* target = sliders.first();
        if (focus == QLatin1String("tab")) {
            target = w->pctOrvanta->tabBar();
        } else if (focus == QLatin1String("button")) {
            target = w->btnKoniecPracy;
        } else if (focus == QLatin1String("size")) {
            target = w->tbrRegulacjaSkaliWykresu;
        }
        target->setFocus(Qt::OtherFocusReason);
        const QImage before = ShownImage()->Picture();
        KeyToFocus(w.get(), Qt::Key_C, Qt::ControlModifier);
        const QString mismatch = ClipboardMismatch(text);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        // Copying changes nothing in the window: the slider kept its place, the picture too.
        QCOMPARE(sliders.first()->Position(), positions.first());
        QVERIFY(ShownImage()->Picture() == before);
    }

    // On the about page there is no graph: the keys neither copy, nor save, nor open a
    // menu.
    void aboutPageDoesNothing() {
        ClickTab(2);
        QCOMPARE(w->pctOrvanta->ActivePage(), w->tshStronaAutora);
        const int acted = RunWithModals(
            [&] {
                for (const QKeyCombination key :
                     {Qt::CTRL | Qt::Key_C, Qt::CTRL | Qt::Key_S, QKeyCombination(Qt::Key_Menu),
                      Qt::SHIFT | Qt::Key_F10}) {
                    KeyToFocus(w.get(), key.key(), key.keyboardModifiers());
                }
            },
            {[](QWidget*) { return true; }});
        QCOMPARE(acted, 0); // no dialog opened
        QVERIFY(!eksport->Menu()->isVisible());
        QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("before"));
        QVERIFY(!QApplication::clipboard()->mimeData()->hasImage());
    }

    // The context menu: by right click on the graph image (at the pointer), or by the
    // Menu key or Shift+F10 (at the image's corner), on either function page. Its first
    // entry copies that page's graph.
    void contextMenu_data() {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("how");
        for (int page : {0, 1}) {
            for (const char* how : {"right click", "Menu", "Shift+F10"}) {
                QTest::addRow("%s, page %d", how, page) << page << QString::fromLatin1(how);
            }
        }
    }
    void contextMenu() {
        QFETCH(int, page);
        QFETCH(QString, how);
        if (page != 0) {
            ClickTab(page);
        }
        TImage* image = ShownImage();
        const QPoint inImage(200, 150);
        QPoint expectedAt = image->mapToGlobal(QPoint(0, 0));
        if (how == QLatin1String("right click")) {
            QTest::mouseClick(w->windowHandle(), Qt::RightButton, {}, InWindow(image, inImage));
            expectedAt = image->mapToGlobal(inImage);
        } else if (how == QLatin1String("Menu")) {
            KeyToFocus(w.get(), Qt::Key_Menu);
        } else {
            KeyToFocus(w.get(), Qt::Key_F10, Qt::ShiftModifier);
        }
        QMenu* menu = eksport->Menu();
        QTRY_VERIFY2(menu->isVisible(), "no context menu");
        QCOMPARE(menu->pos(), expectedAt);
        QStringList entries;
        for (const QAction* action : menu->actions()) {
            entries << action->text() + QLatin1Char('|') +
                           action->shortcut().toString(QKeySequence::PortableText);
        }
        QCOMPARE(entries, (QStringList{QStringLiteral("Kopiuj wykres|Ctrl+C"),
                                       QStringLiteral("Zapisz wykres jako…|Ctrl+S")}));
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
        QTRY_VERIFY(!menu->isVisible());
        const QString text =
            page == 0 ? QStringLiteral("y = 2x + 3") : QStringLiteral("y = 2x² + 3x + 4");
        const QString mismatch = ClipboardMismatch(text);
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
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
        if (page != 0) {
            ClickTab(page);
        }
        const QList<TTrackBar*> sliders =
            page == 0 ? QList<TTrackBar*>{w->tbrRegulacjaWspLinA, w->tbrRegulacjaWspLinB}
                      : QList<TTrackBar*>{w->tbrRegulacjaWspKwA, w->tbrRegulacjaWspKwB,
                                          w->tbrRegulacjaWspKwC};
        for (qsizetype i = 0; i < sliders.size(); ++i) {
            Move(sliders[i], positions[i]);
        }
        Move(w->tbrRegulacjaSkaliWykresu, positions.last());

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
        QVERIFY2(Rgb32(saved) == Rgb32(ShownImage()->Picture()),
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
        QVERIFY(Reactivate());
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
        QVERIFY(Reactivate());
        KeyToFocus(w.get(), Qt::Key_C, Qt::ControlModifier);
        const QString mismatch = ClipboardMismatch(QStringLiteral("y = 2x + 3"));
        QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
        QFile::remove(full);
    }
};

ORVANTA_TEST_MAIN(TestExport)
#include "test_export.moc"
