#include "services/network/loopback_host.h"

#include <arpa/inet.h>
#include <netinet/in.h>

namespace brevola {

bool isThisMachine(const QString& host) {
    if (host.compare(QStringLiteral("localhost"), Qt::CaseInsensitive) == 0)
        return true;
    const QByteArray address = host.toLatin1();
    in_addr ipv4{};
    // A URL's host gives every IPv4 form ("127.1", "0x7f000001") as four dotted numbers.
    if (inet_pton(AF_INET, address.constData(), &ipv4) == 1)
        return (ntohl(ipv4.s_addr) >> 24) == 127;
    // The zone of a link-local form ("::1%lo") names an interface, not another address.
    const qsizetype zone = address.indexOf('%');
    const QByteArray unzoned = zone < 0 ? address : address.first(zone);
    in6_addr ipv6{};
    if (inet_pton(AF_INET6, unzoned.constData(), &ipv6) != 1)
        return false;
    return IN6_IS_ADDR_LOOPBACK(&ipv6) || (IN6_IS_ADDR_V4MAPPED(&ipv6) && ipv6.s6_addr[12] == 127);
}

} // namespace brevola
