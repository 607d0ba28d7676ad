/*
 * Turns a Qt network error and the address it concerned into a short English log text of the form
 * "what happened (server)". what gives the common errors fixed phrases and names any other by its
 * enumerator key. networkFailureText then appends the host, and the port when one is given.
 */
#include "modules/network/network_failure_text.h"

#include <QMetaEnum>

namespace brevola {
namespace {

QString what(QNetworkReply::NetworkError error) {
    switch (error) {
    case QNetworkReply::ConnectionRefusedError:
        return QStringLiteral("the connection was refused");
    case QNetworkReply::RemoteHostClosedError:
        return QStringLiteral("the server closed the connection");
    case QNetworkReply::HostNotFoundError:
        return QStringLiteral("the server's name was not found");
    case QNetworkReply::TimeoutError:
        return QStringLiteral("the connection timed out");
    case QNetworkReply::OperationCanceledError:
        return QStringLiteral("the request was cancelled");
    case QNetworkReply::SslHandshakeFailedError:
        return QStringLiteral("the secure connection could not be set up");
    // A temporary failure and a failed session read the same in the log.
    case QNetworkReply::TemporaryNetworkFailureError:
    case QNetworkReply::NetworkSessionFailedError:
        return QStringLiteral("the network is not available");
    // Example: ProxyConnectionRefusedError gives "network error ProxyConnectionRefusedError".
    default:
        // The error's name in Qt's enumeration is English and precise enough for a log.
        return QStringLiteral("network error %1")
            .arg(QString::fromLatin1(
                QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(error)));
    }
}

} // namespace

QString networkFailureText(QNetworkReply::NetworkError error, const QUrl& url) {
    // Host and port only: the rest of the address may carry credentials.
    const QString server =
        url.port() < 0 ? url.host() : QStringLiteral("%1:%2").arg(url.host()).arg(url.port());
    return QStringLiteral("%1 (%2)").arg(what(error), server);
}

} // namespace brevola
