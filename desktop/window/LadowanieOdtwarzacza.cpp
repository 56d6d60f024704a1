// Finds and loads the player module: first where the installed program keeps it, then in
// the build tree, for the program and the tests run from there. Every folder is given
// relative to the program's own, so that any installation prefix works and the program
// names no folder of the machine it was built on.

#include <QCoreApplication>
#include <QDir>
#include <QLibrary>

#include "OdtwarzaczSladu.h"

#if !defined(ORVANTA_PLAYER_FROM_BINDIR) || !defined(ORVANTA_PLAYER_FROM_BUILD_PROGRAM) ||         \
    !defined(ORVANTA_PLAYER_FROM_BUILD_TESTS) || !defined(ORVANTA_PLAYER_NAME)
#error "the build defines where the player module is"
#endif

namespace orvanta {

std::unique_ptr<OdtwarzaczSladu> UtworzOdtwarzacz(QString* powod) {
    const QDir programu(QCoreApplication::applicationDirPath());
    const QStringList foldery = {QStringLiteral(ORVANTA_PLAYER_FROM_BINDIR),
                                 QStringLiteral(ORVANTA_PLAYER_FROM_BUILD_PROGRAM),
                                 QStringLiteral(ORVANTA_PLAYER_FROM_BUILD_TESTS)};
    QString bledy;
    for (const QString& folder : foldery) {
        const QString plik =
            QDir(programu.filePath(folder)).filePath(QStringLiteral(ORVANTA_PLAYER_NAME));
        if (!QFileInfo::exists(plik)) {
            continue;
        }
        // Never unloaded: the toolkit's audio classes keep state for the process's life.
        QLibrary modul(plik);
        modul.setLoadHints(QLibrary::PreventUnloadHint);
        const auto utworz =
            reinterpret_cast<UtworzOdtwarzaczFn>(modul.resolve(NazwaFunkcjiOdtwarzacza));
        if (utworz != nullptr) {
            return std::unique_ptr<OdtwarzaczSladu>(utworz());
        }
        bledy = modul.errorString();
    }
    *powod = bledy.isEmpty() ? QStringLiteral("the sound player module is not installed")
                             : QStringLiteral("the sound player module cannot be loaded: ") + bledy;
    return nullptr;
}

} // namespace orvanta
