#pragma once

#include "services/network/http_transport.h"

#include <QNetworkAccessManager>

namespace brevola {

// Requests through Qt's network access manager, made with the transport.
class QtHttpTransport final : public HttpTransport {
public:
    QCoro::Task<HttpOutcome> exchange(HttpRequest request) override;

private:
    QNetworkAccessManager network_;
};

} // namespace brevola
