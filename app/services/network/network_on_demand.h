#pragma once

#include "services/network/http_transport.h"

#include <memory>

namespace brevola {

// The transport of one client, made when its first request goes out. It comes from the
// network module, opened then: most sessions never send a request, and the network library
// with what it brings along (Kerberos, the proxy library, the resolver) is nearly 2 MB
// resident for nothing.
class NetworkOnDemand {
public:
    NetworkOnDemand();
    ~NetworkOnDemand();
    NetworkOnDemand(const NetworkOnDemand&) = delete;
    NetworkOnDemand& operator=(const NetworkOnDemand&) = delete;

    // Requests still open when this goes away end as dropped. Without the module every
    // request fails, saying why.
    QCoro::Task<HttpOutcome> exchange(HttpRequest request);

private:
    std::unique_ptr<HttpTransport> transport_;
};

} // namespace brevola
