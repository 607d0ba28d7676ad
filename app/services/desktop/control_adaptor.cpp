/*
 * Puts DesktopBusService's controls and status on D-Bus: each slot forwards to the service, and
 * each property reads one key of the service's status map, built afresh on every read.
 */
#include "services/desktop/control_adaptor.h"

#include "channel/desktop_ids.h"
#include "services/desktop_bus_service.h"

namespace brevola {

ControlAdaptor::ControlAdaptor(DesktopBusService& service)
    : QDBusAbstractAdaptor(&service), service_(service) {
    // The service's status signal becomes this interface's StatusChanged.
    connect(&service, &DesktopBusService::statusChanged, this, &ControlAdaptor::StatusChanged);
}

QVariant ControlAdaptor::statusValue(const QString& name) const {
    // A key missing from the map gives an invalid QVariant, read as false or an empty string.
    return service_.statusProperties().value(name);
}

bool ControlAdaptor::active() const {
    return statusValue(desktop::property::kActive).toBool();
}

bool ControlAdaptor::paused() const {
    return statusValue(desktop::property::kPaused).toBool();
}

QString ControlAdaptor::pausedUntil() const {
    return statusValue(desktop::property::kPausedUntil).toString();
}

QString ControlAdaptor::reason() const {
    return statusValue(desktop::property::kReason).toString();
}

void ControlAdaptor::Pause(int minutes) {
    service_.pause(minutes);
}

void ControlAdaptor::PauseUntilTomorrow() {
    service_.pauseUntilTomorrow();
}

void ControlAdaptor::Resume() {
    service_.resume();
}

void ControlAdaptor::ShowPreview(const QString& text) {
    service_.showPreview(text);
}

void ControlAdaptor::Quit() {
    service_.quit();
}

} // namespace brevola
