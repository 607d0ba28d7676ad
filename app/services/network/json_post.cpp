#include "services/network/json_post.h"

#include <QNetworkRequest>

namespace brevola {

QCoro::Task<HttpOutcome> postJson(QNetworkAccessManager& network, QUrl url, QString deviceToken,
                                  QByteArray body,
                                  std::optional<std::chrono::milliseconds> connectTimeout) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("X-Device-Token"), deviceToken.toUtf8());
    co_return co_await exchange(network, std::move(request), std::move(body),
                                HttpTimeouts{.connect = connectTimeout, .answer = std::nullopt});
}

} // namespace brevola
