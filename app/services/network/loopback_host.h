#pragma once

#include <QHostAddress>
#include <QString>

namespace brevola {

// Whether the host name is this machine, where plain http never crosses a network.
inline bool isThisMachine(const QString& host) {
    return host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0 ||
           QHostAddress(host).isLoopback();
}

} // namespace brevola
