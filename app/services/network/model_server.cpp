#include "services/network/model_server.h"

#include "services/network/loopback_host.h"

namespace brevola {

namespace {

QString refusalOf(const QUrl& url, bool sendsKey) {
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QStringLiteral("https") && scheme != QStringLiteral("http")))
        return QStringLiteral("The model server address is not an http or https address.");
    if (url.hasQuery() || url.hasFragment())
        return QStringLiteral("The model server address must not have a query or fragment.");
    // A name and password in the address would end up in logs and error texts.
    if (!url.userInfo().isEmpty())
        return QStringLiteral("The model server address must not hold a user name or "
                              "password; put the key in the API key field.");
    if (sendsKey && scheme == QStringLiteral("http") && !isThisMachine(url.host()))
        return QStringLiteral("The API key would travel unencrypted over plain http to "
                              "another computer. Use https, or leave the key empty.");
    return {};
}

} // namespace

ModelServer ModelServer::at(const QString& baseUrl, bool sendsKey) {
    QUrl url(baseUrl.trimmed(), QUrl::StrictMode);
    ModelServer server;
    server.refusal_ = refusalOf(url, sendsKey);
    QString path = url.path();
    while (path.endsWith(QLatin1Char('/')))
        path.chop(1);
    url.setPath(path.isEmpty() ? QStringLiteral("/v1") : path);
    server.prefix_ = url.toString();
    return server;
}

QUrl ModelServer::endpoint(const QString& path) const {
    return QUrl(prefix_ + path);
}

} // namespace brevola
