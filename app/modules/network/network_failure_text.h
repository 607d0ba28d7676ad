#pragma once

#include <QNetworkReply>
#include <QString>
#include <QUrl>

namespace brevola {

// Why a request to url got no answer, in English words of our own for the log: the
// network library's own text is translated into the interface language.
QString networkFailureText(QNetworkReply::NetworkError error, const QUrl& url);

} // namespace brevola
