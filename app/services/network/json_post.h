#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>

class QNetworkAccessManager;

namespace brevola {

// What came back from a request: the status and body of the answer, or why none came.
struct HttpOutcome {
    // None when no answer arrived (refused, unreachable, reset, timed out, bad TLS).
    std::optional<int> status;
    QByteArray body;
    bool timedOut = false;
    // The network error's text when no answer arrived; never holds the request.
    QString failure;
};

// POSTs a JSON body to the API server with the installation's device token. With a
// connect time-out, a connection that is not set up in time (the request not yet sent)
// is given up; once the request is on its way the answer may take as long as it takes.
QCoro::Task<HttpOutcome> postJson(QNetworkAccessManager& network, QUrl url, QString deviceToken,
                                  QByteArray body,
                                  std::optional<std::chrono::milliseconds> connectTimeout);

} // namespace brevola
