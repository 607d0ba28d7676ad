#pragma once

#include <QByteArray>
#include <QCoroTask>
#include <QList>
#include <QString>
#include <QUrl>

#include <chrono>
#include <optional>
#include <utility>

namespace brevola {

struct HttpTimeouts {
    // A connection that is not set up in time (the request not yet sent) is given up.
    std::optional<std::chrono::milliseconds> connect{};
    // Counted from sending the request until the whole answer is in; none waits forever.
    std::optional<std::chrono::milliseconds> answer{};
};

struct HttpRequest {
    QUrl url;
    // Besides the two every request carries: who asks, and that any language will do.
    QList<std::pair<QByteArray, QByteArray>> headers{};
    // Sent as a POST when present; a GET otherwise.
    std::optional<QByteArray> postBody{};
    // Redirects are followed only within the server's origin, or, when false, not at all:
    // whatever the request carries (the device token, a key) is for that server alone.
    bool followsRedirects = true;
    HttpTimeouts timeouts{};
};

// What came back from a request: the status and body of the answer, or why none came.
struct HttpOutcome {
    // None when no answer arrived (refused, unreachable, reset, timed out, bad TLS).
    std::optional<int> status{};
    QByteArray body{};
    bool timedOut = false;
    // The transport went away (the program is closing) before the answer came.
    bool dropped = false;
    // Nothing listens at the server's address: its machine turned the connection down.
    bool refused = false;
    // Where the server sent the request on to, when that was another server.
    std::optional<QUrl> refusedRedirect{};
    // Why no answer arrived, in English whatever the interface language; never holds the
    // request.
    QString failure{};
};

// Sends requests and waits for their whole answers. Transports come from a module of their
// own (see NetworkOnDemand), so that the network library is loaded only when the first
// request goes out.
class HttpTransport {
public:
    virtual ~HttpTransport() = default;
    // Requests still open when the transport is destroyed end as dropped.
    virtual QCoro::Task<HttpOutcome> exchange(HttpRequest request) = 0;
};

// The network module and the function in it that makes a transport; the caller owns it.
inline constexpr char kNetworkModule[] = "libbrevola_network.so";
inline constexpr char kMakeHttpTransport[] = "brevolaMakeHttpTransport";
using MakeHttpTransport = HttpTransport*();

} // namespace brevola
