#pragma once

#include <QString>

namespace brevola {

// Whether the host of a URL is this machine, where plain http never crosses a network:
// "localhost", an IPv4 address in 127.0.0.0/8 or the IPv6 loopback, also in its IPv4-mapped
// form.
bool isThisMachine(const QString& host);

} // namespace brevola
