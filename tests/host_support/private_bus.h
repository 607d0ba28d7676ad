#pragma once

#include "spawned_process.h"

#include <QDBusConnection>

#include <memory>

namespace brevola::test {

// A private dbus-daemon with session rules, used as a session or a system bus.
class PrivateBus {
public:
    static std::unique_ptr<PrivateBus> start();
    ~PrivateBus();

    QString address() const { return address_; }
    bool isRunning() const { return daemon_ && daemon_->isRunning() && !address_.isEmpty(); }
    // A connection of this test process to the bus.
    QDBusConnection connection() const;

private:
    std::unique_ptr<SpawnedProcess> daemon_;
    QString address_;
    QString connectionName_;
};

// A python-dbusmock service on a private bus.
class DbusMock {
public:
    // arguments go to "python3 -m dbusmock"; serviceName is awaited on the bus.
    static std::unique_ptr<DbusMock> start(const PrivateBus& bus, bool asSystemBus,
                                           const QStringList& arguments, const QString& serviceName,
                                           const QString& objectPath);

    bool isRunning() const { return ready_ && process_->isRunning(); }

    // Calls a method of the mock's control interface (org.freedesktop.DBus.Mock).
    bool control(const QString& method, const QVariantList& arguments) const;
    // Emits a signal from the mocked object; values are wrapped as the "av" it expects.
    bool emitSignal(const QString& interface, const QString& name, const QString& signature,
                    const QVariantList& values) const;

private:
    std::unique_ptr<SpawnedProcess> process_;
    QDBusConnection connection_{QString()};
    QString serviceName_;
    QString objectPath_;
    bool ready_ = false;
};

} // namespace brevola::test
