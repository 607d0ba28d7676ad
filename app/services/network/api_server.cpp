/*
 * Builds an ApiServer from a base address and checks it once. The address comes from the
 * environment override or the build setting, and it is trimmed and stripped of trailing slashes.
 * Any refusal reason is kept for every later request, so callers only ask refusal() or isUsable().
 */
#include "services/network/api_server.h"
#include "build_settings.h"

#include "services/network/loopback_host.h"

namespace brevola {

namespace {

QString refusalOf(const QUrl& url, const QString& text) {
    const QString scheme = url.scheme();
    if (!url.isValid() || url.host().isEmpty() ||
        (scheme != QStringLiteral("https") && scheme != QStringLiteral("http")))
        return QStringLiteral("The API server address \"%1\" is not an http or https address.")
            .arg(text);
    if (url.hasQuery() || url.hasFragment())
        return QStringLiteral("The API server address \"%1\" must not have a query or fragment.")
            .arg(text);
    if (scheme == QStringLiteral("http") && !isThisMachine(url.host()))
        return QStringLiteral("The API server address \"%1\" uses plain http to another "
                              "computer. Use https, or plain http only to localhost, "
                              "127.0.0.1 or ::1.")
            .arg(text);
    return {};
}

} // namespace

ApiServer ApiServer::configured() {
    const QString override = qEnvironmentVariable(kOverrideVariable).trimmed();
    // A blank or whitespace-only override counts as unset and leaves the build's address in place.
    return at(override.isEmpty() ? QStringLiteral(BREVOLA_API_URL) : override);
}

ApiServer ApiServer::at(const QString& baseUrl) {
    ApiServer server;
    const QString given = baseUrl.trimmed();
    server.baseUrl_ = given;
    while (server.baseUrl_.endsWith(QLatin1Char('/')))
        server.baseUrl_.chop(1);
    // The check runs in strict mode on the stripped address, but the message quotes the trimmed
    // address as the user gave it, slashes included.
    server.refusal_ = refusalOf(QUrl(server.baseUrl_, QUrl::StrictMode), given);
    return server;
}

QUrl ApiServer::endpoint(const QString& path) const {
    return QUrl(baseUrl_ + path);
}

} // namespace brevola
