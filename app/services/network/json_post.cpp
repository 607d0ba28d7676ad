/*
 * Builds the API server's JSON POST with the device token header and hands it to the on-demand
 * transport.
 */
#include "services/network/json_post.h"

namespace brevola {

QCoro::Task<HttpOutcome> postJson(NetworkOnDemand& network, QUrl url, QString deviceToken,
                                  QByteArray body,
                                  std::optional<std::chrono::milliseconds> connectTimeout) {
    // With no answer time-out the wait after sending is unbounded. followsRedirects keeps its
    // default, so redirects are followed only within the server's origin.
    HttpRequest request{
        .url = std::move(url),
        .headers = {{QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")},
                    {QByteArrayLiteral("X-Device-Token"), deviceToken.toUtf8()}},
        .postBody = std::move(body),
        .timeouts = {.connect = connectTimeout, .answer = std::nullopt}};
    co_return co_await network.exchange(std::move(request));
}

} // namespace brevola
