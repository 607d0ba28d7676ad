#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QString>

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
    // The network manager went away (the program is closing) before the answer came.
    bool dropped = false;
    // Why no answer arrived; NoError when one did.
    QNetworkReply::NetworkError error = QNetworkReply::NoError;
    // Why no answer arrived, in English whatever the interface language; never holds the
    // request.
    QString failure;
};

struct HttpTimeouts {
    // A connection that is not set up in time (the request not yet sent) is given up.
    std::optional<std::chrono::milliseconds> connect;
    // Counted from sending the request until the whole answer is in; none waits forever.
    std::optional<std::chrono::milliseconds> answer;
};

// Sends the request, as a POST with the body when one is given and a GET otherwise, and
// waits for the whole answer.
QCoro::Task<HttpOutcome> exchange(QNetworkAccessManager& network, QNetworkRequest request,
                                  std::optional<QByteArray> postBody, HttpTimeouts timeouts);

} // namespace brevola
