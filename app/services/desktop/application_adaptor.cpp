/*
 * Forwards the org.freedesktop.Application calls to DesktopBusService, ignoring their platform
 * data.
 */
#include "services/desktop/application_adaptor.h"

#include "services/desktop_bus_service.h"

namespace brevola {

ApplicationAdaptor::ApplicationAdaptor(DesktopBusService& service)
    : QDBusAbstractAdaptor(&service), service_(service) {}

void ApplicationAdaptor::Activate(const QVariantMap&) {
    service_.activate();
}

// The URIs are dropped, so a call with files only raises the window.
void ApplicationAdaptor::Open(const QStringList&, const QVariantMap&) {
    service_.activate();
}

void ApplicationAdaptor::ActivateAction(const QString& actionName, const QVariantList&,
                                        const QVariantMap&) {
    service_.activateAction(actionName);
}

} // namespace brevola
