#pragma once

#include "services/network/network_on_demand.h"

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

namespace brevola {

// POSTs a JSON body to the API server with the installation's device token. With a
// connect time-out, a connection that is not set up in time (the request not yet sent)
// is given up; once the request is on its way the answer may take as long as it takes.
QCoro::Task<HttpOutcome> postJson(NetworkOnDemand& network, QUrl url, QString deviceToken,
                                  QByteArray body,
                                  std::optional<std::chrono::milliseconds> connectTimeout);

} // namespace brevola
