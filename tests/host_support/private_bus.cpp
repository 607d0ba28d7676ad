/*
 * Starts a dbus-daemon for the tests and connects this process to it, and runs python-dbusmock
 * services on such a bus. PrivateBus::start reads the daemon's address from a descriptor, and
 * connection opens or reuses a Qt connection under a per-bus unique name, which the destructor
 * drops. DbusMock::start points the mock at the bus through an environment variable, then polls
 * until its service name appears. control and emitSignal send blocking calls to the mock's control
 * interface.
 */
#include "private_bus.h"

#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QThread>
#include <QUuid>

namespace brevola::test {

std::unique_ptr<PrivateBus> PrivateBus::start() {
    auto bus = std::unique_ptr<PrivateBus>(new PrivateBus);
    // --print-address writes the address to the descriptor as soon as the bus listens.
    constexpr int kAddressFd = 201;
    bus->daemon_ = SpawnedProcess::start(QStringLiteral("dbus-daemon"),
                                         {QStringLiteral("--session"), QStringLiteral("--nofork"),
                                          QStringLiteral("--nopidfile"),
                                          QStringLiteral("--print-address=%1").arg(kAddressFd)},
                                         QProcessEnvironment::systemEnvironment(), kAddressFd);
    // An empty address leaves isRunning false, so callers must check it before use.
    bus->address_ = bus->daemon_->readyLine();
    // A random name gives each bus its own Qt connection; Qt returns an existing connection when a
    // name is reused, which could belong to another bus.
    bus->connectionName_ = QStringLiteral("test-bus-") + QUuid::createUuid().toString();
    return bus;
}

PrivateBus::~PrivateBus() {
    QDBusConnection::disconnectFromBus(connectionName_);
}

QDBusConnection PrivateBus::connection() const {
    return QDBusConnection::connectToBus(address_, connectionName_);
}

std::unique_ptr<DbusMock> DbusMock::start(const PrivateBus& bus, bool asSystemBus,
                                          const QStringList& arguments, const QString& serviceName,
                                          const QString& objectPath) {
    auto mock = std::unique_ptr<DbusMock>(new DbusMock);
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Whichever role is chosen, the mock finds the private bus through that variable.
    environment.insert(asSystemBus ? QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS")
                                   : QStringLiteral("DBUS_SESSION_BUS_ADDRESS"),
                       bus.address());
    QStringList command = {QStringLiteral("-m"), QStringLiteral("dbusmock")};
    if (asSystemBus)
        command << QStringLiteral("--system");
    // Debian's python3 is the one with the dbus module, whatever else is on PATH.
    mock->process_ =
        SpawnedProcess::start(QStringLiteral("/usr/bin/python3"), command + arguments, environment);
    mock->connection_ = bus.connection();
    mock->serviceName_ = serviceName;
    mock->objectPath_ = objectPath;
    // Polls up to 200 times at 25 ms, about 5 s, and stops early if the process exits. On timeout
    // ready_ stays false, so isRunning reports false.
    for (int attempt = 0; attempt < 200 && mock->process_->isRunning(); ++attempt) {
        if (mock->connection_.interface()->isServiceRegistered(serviceName)) {
            mock->ready_ = true;
            break;
        }
        QThread::msleep(25);
    }
    return mock;
}

bool DbusMock::control(const QString& method, const QVariantList& arguments) const {
    QDBusMessage call = QDBusMessage::createMethodCall(
        serviceName_, objectPath_, QStringLiteral("org.freedesktop.DBus.Mock"), method);
    call.setArguments(arguments);
    const QDBusMessage reply = connection_.call(call, QDBus::Block, 5000);
    // Blocks for up to 5000 ms; only a method reply counts as success, and errors or timeouts give
    // false.
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool DbusMock::emitSignal(const QString& interface, const QString& name, const QString& signature,
                          const QVariantList& values) const {
    QVariantList wrapped;
    // Each value is wrapped in a QDBusVariant so that the list goes out as an array of variants.
    for (const QVariant& value : values)
        wrapped.append(QVariant::fromValue(QDBusVariant(value)));
    return control(QStringLiteral("EmitSignal"), {interface, name, signature, wrapped});
}

} // namespace brevola::test
