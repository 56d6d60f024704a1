#include "DisplayCheck.h"

#include <QByteArray>
#include <QDir>
#include <QJsonArray>
#include <QJsonObject>
#include <QLibraryInfo>
#include <QList>
#include <QPluginLoader>
#include <QSet>
#include <QString>
#include <QStringList>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#if defined(ORVANTA_HAVE_XCB)
#include <xcb/xcb.h>
#endif

namespace orvanta {
namespace {

// The platform names the installed platform plugins answer to (their metadata keys), from
// every directory the toolkit searches. Empty when none is found, e.g. with statically
// linked plugins: then no name is refused.
QSet<QString> InstalledPlatforms() {
    QStringList dirs;
    const QByteArray extra = qgetenv("QT_QPA_PLATFORM_PLUGIN_PATH");
    if (!extra.isEmpty()) {
        dirs << QString::fromLocal8Bit(extra);
    }
    for (const QString& base : QString::fromLocal8Bit(qgetenv("QT_PLUGIN_PATH"))
                                   .split(QDir::listSeparator(), Qt::SkipEmptyParts)) {
        dirs << base + QStringLiteral("/platforms");
    }
    dirs << QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
    QSet<QString> names;
    for (const QString& dir : dirs) {
        for (const QString& file : QDir(dir).entryList(QDir::Files)) {
            // Reads the plugin's metadata without loading it.
            const QJsonObject meta = QPluginLoader(dir + QLatin1Char('/') + file).metaData();
            for (const auto key : meta.value(QStringLiteral("MetaData"))
                                      .toObject()
                                      .value(QStringLiteral("Keys"))
                                      .toArray()) {
                names.insert(key.toString().toLower());
            }
        }
    }
    return names;
}

// The platforms the toolkit will try, in order.
QList<QByteArray> RequestedPlatforms() {
    QByteArray list = qgetenv("QT_QPA_PLATFORM");
    if (list.isEmpty()) {
        // As the toolkit chooses on Linux: Wayland first in a Wayland session or wherever
        // WAYLAND_DISPLAY is set (DISPLAY set as well, or XDG_SESSION_TYPE=x11, changes
        // nothing), X11 after it.
        const bool wayland = qgetenv("XDG_SESSION_TYPE") == "wayland" ||
                             !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
        list = wayland ? "wayland;xcb" : "xcb";
    }
    QList<QByteArray> names;
    for (const QByteArray& item : list.split(';')) {
        const QByteArray name = item.split(':').front().trimmed().toLower();
        if (!name.isEmpty()) {
            names << name;
        }
    }
    return names;
}

std::string X11Problem() {
    const QByteArray display = qgetenv("DISPLAY");
    if (display.isEmpty()) {
        return "no display found (DISPLAY is not set)";
    }
#if defined(ORVANTA_HAVE_XCB)
    // The same connection attempt the toolkit makes, authentication included.
    xcb_connection_t* c = xcb_connect(display.constData(), nullptr);
    const bool failed = xcb_connection_has_error(c) != 0;
    xcb_disconnect(c);
    if (failed) {
        return "cannot open the X display \"" + display.toStdString() + "\"";
    }
#endif
    return {};
}

std::string WaylandProblem() {
    QByteArray name = qgetenv("WAYLAND_DISPLAY");
    if (name.isEmpty()) {
        name = "wayland-0";
    }
    QByteArray path = name;
    if (!name.startsWith('/')) {
        const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
        if (runtime.isEmpty()) {
            return "cannot open the Wayland display \"" + name.toStdString() +
                   "\" (XDG_RUNTIME_DIR is not set)";
        }
        path = runtime + '/' + name;
    }
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    bool connected = false;
    if (static_cast<std::size_t>(path.size()) < sizeof address.sun_path) {
        std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
        const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fd >= 0) {
            connected =
                ::connect(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
            ::close(fd);
        }
    }
    if (!connected) {
        return "cannot open the Wayland display \"" + name.toStdString() + "\" (" +
               path.toStdString() + ")";
    }
    return {};
}

// Why one platform cannot be used; empty when it can, or when it opens no display.
std::string PlatformProblem(const QByteArray& name, const QSet<QString>& installed) {
    if (!installed.isEmpty() && !installed.contains(QString::fromLatin1(name))) {
        return "the platform \"" + name.toStdString() + "\" (QT_QPA_PLATFORM) is not available";
    }
    if (name == "xcb") {
        return X11Problem();
    }
    if (name.startsWith("wayland")) {
        return WaylandProblem();
    }
    return {};
}

} // namespace

std::string DisplayProblem(const std::string& program) {
    const QSet<QString> installed = InstalledPlatforms();
    std::string first;
    for (const QByteArray& name : RequestedPlatforms()) {
        std::string problem = PlatformProblem(name, installed);
        if (problem.empty()) {
            return {};
        }
        if (first.empty()) {
            first = std::move(problem);
        }
    }
    if (first.empty()) {
        first = "no platform named in QT_QPA_PLATFORM";
    }
    return "orvanta: " + first + "; to run without a screen use: xvfb-run -a " + program + "\n";
}

} // namespace orvanta
