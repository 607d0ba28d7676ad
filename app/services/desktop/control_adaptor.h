#pragma once

#include <QDBusAbstractAdaptor>
#include <QString>
#include <QVariantMap>

namespace brevola {

class DesktopBusService;

// Brevola's own interface for scripts and keyboard shortcuts: pausing, resuming, a preview
// flash, quitting, and the flashing status as properties with a signal when it changes.
class ControlAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "com.brevola.Brevola.Control")
    Q_PROPERTY(bool Active READ active)
    Q_PROPERTY(bool Paused READ paused)
    Q_PROPERTY(QString PausedUntil READ pausedUntil)
    Q_PROPERTY(QString Reason READ reason)
public:
    explicit ControlAdaptor(DesktopBusService& service);

    bool active() const;
    bool paused() const;
    QString pausedUntil() const;
    QString reason() const;

public slots:
    // 0 pauses until resumed.
    void Pause(int minutes);
    void PauseUntilTomorrow();
    void Resume();
    void ShowPreview(const QString& text);
    void Quit();

signals:
    // The same keys as the properties.
    void StatusChanged(const QVariantMap& status);

private:
    QVariant statusValue(const QString& name) const;

    DesktopBusService& service_;
};

} // namespace brevola
