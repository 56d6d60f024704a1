#include "AtspiEvents.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace orvanta {
namespace {

// An AT-SPI object reference: the owner's bus name and the object's path, "(so)".
struct SpiReference {
    QString service;
    QDBusObjectPath path;
};

} // namespace
} // namespace orvanta

Q_DECLARE_METATYPE(orvanta::SpiReference)

namespace orvanta {
namespace {

QDBusArgument& operator<<(QDBusArgument& out, const SpiReference& ref) {
    out.beginStructure();
    out << ref.service << ref.path;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, SpiReference& ref) {
    in.beginStructure();
    in >> ref.service >> ref.path;
    in.endStructure();
    return in;
}

const QString kObjectPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

// The bridge's connection to the accessibility bus goes by this name (Qt 6).
QDBusConnection BridgeConnection() {
    return QDBusConnection(QStringLiteral("a11y"));
}

// The object paths the bridge gives: the application is the root, every other object is
// numbered by its accessibility id.
QString PathOf(QAccessibleInterface* iface) {
    if (iface->role() == QAccessible::Application) {
        return kObjectPrefix + QStringLiteral("root");
    }
    return kObjectPrefix + QString::number(QAccessible::uniqueId(iface));
}

// org.a11y.atspi.Event.Object.<member>(detail, detail1, detail2, any_data, application),
// signature "siiv(so)" as the bridge sends it.
bool SendObjectEvent(QAccessibleInterface* iface, const QString& member, const QString& detail,
                     int detail1, const QVariant& anyData) {
    if (iface == nullptr || !iface->isValid() || !QAccessible::isActive()) {
        return false;
    }
    const QDBusConnection bus = BridgeConnection();
    if (!bus.isConnected()) {
        return false;
    }
    static const bool registered = [] {
        qDBusRegisterMetaType<SpiReference>();
        return true;
    }();
    (void)registered;
    QDBusMessage signal = QDBusMessage::createSignal(
        PathOf(iface), QStringLiteral("org.a11y.atspi.Event.Object"), member);
    signal << detail << detail1 << 0 << QVariant::fromValue(QDBusVariant(anyData))
           << QVariant::fromValue(SpiReference{
                  bus.baseService(), QDBusObjectPath(kObjectPrefix + QStringLiteral("root"))});
    return bus.send(signal);
}

} // namespace

bool SendDescriptionChanged(QAccessibleInterface* iface, const QString& description) {
    return SendObjectEvent(iface, QStringLiteral("PropertyChange"),
                           QStringLiteral("accessible-description"), 0, description);
}

bool SendVisibleChanged(QAccessibleInterface* iface, bool visible) {
    return SendObjectEvent(iface, QStringLiteral("StateChanged"), QStringLiteral("visible"),
                           visible ? 1 : 0, 0);
}

} // namespace orvanta
