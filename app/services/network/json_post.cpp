#include "services/network/json_post.h"

#include <QCoroNetworkReply>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>

namespace brevola {

QCoro::Task<HttpOutcome> postJson(QNetworkAccessManager& network, QUrl url, QString deviceToken,
                                  QByteArray body,
                                  std::optional<std::chrono::milliseconds> connectTimeout) {
    QNetworkRequest request(url);
    request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/json"));
    request.setRawHeader(QByteArrayLiteral("X-Device-Token"), deviceToken.toUtf8());
    // HTTP/1.1 tells reliably when the request has been sent, which ends the connect time.
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);

    QPointer<QNetworkReply> reply = network.post(request, body);
    bool timedOut = false;
    QTimer connectTimer;
    if (connectTimeout) {
        connectTimer.setSingleShot(true);
        QObject::connect(&connectTimer, &QTimer::timeout, reply, [&timedOut, reply] {
            timedOut = true;
            reply->abort();
        });
        QObject::connect(reply, &QNetworkReply::requestSent, &connectTimer, &QTimer::stop);
        connectTimer.start(*connectTimeout);
    }
    if (!reply->isFinished())
        co_await reply.data();

    HttpOutcome outcome;
    if (!reply) {
        outcome.failure = QStringLiteral("the request was dropped");
        co_return outcome;
    }
    const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (status.isValid())
        outcome.status = status.toInt();
    if (reply->isOpen())
        outcome.body = reply->readAll();
    outcome.timedOut = timedOut || reply->error() == QNetworkReply::TimeoutError;
    if (!outcome.status)
        outcome.failure = reply->errorString();
    reply->deleteLater();
    co_return outcome;
}

} // namespace brevola
