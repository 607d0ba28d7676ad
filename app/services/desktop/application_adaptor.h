#pragma once

#include <QDBusAbstractAdaptor>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

namespace brevola {

class DesktopBusService;

// org.freedesktop.Application, which launchers call for an entry with DBusActivatable:
// Activate raises the window, ActivateAction runs one of the entry's actions. Brevola opens
// no files, so Open only raises the window.
class ApplicationAdaptor : public QDBusAbstractAdaptor {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Application")
public:
    explicit ApplicationAdaptor(DesktopBusService& service);

public slots:
    void Activate(const QVariantMap& platformData);
    void Open(const QStringList& uris, const QVariantMap& platformData);
    void ActivateAction(const QString& actionName, const QVariantList& parameter,
                        const QVariantMap& platformData);

private:
    DesktopBusService& service_;
};

} // namespace brevola
