#pragma once

#include <QDBusConnection>
#include <QDBusMessage>
#include <QList>
#include <QObject>

namespace brevola::test {

// Keeps every signal of one name that a connection receives, as another program on the
// bus would see it.
class BusSignalRecorder : public QObject {
    Q_OBJECT
public:
    BusSignalRecorder(QDBusConnection connection, const QString& path, const QString& interface,
                      const QString& name)
        : connected_(connection.connect(QString(), path, interface, name, this,
                                        SLOT(record(QDBusMessage)))) {}

    bool isConnected() const { return connected_; }
    QList<QDBusMessage> received;

public slots:
    void record(const QDBusMessage& message) { received << message; }

private:
    bool connected_;
};

} // namespace brevola::test
