#pragma once

#include <QString>

namespace brevola {

// The short codes an API failure carries. The server may send codes of its own; those
// pass through unchanged and are shown with the general text.
namespace ErrorCodes {
inline const QString rateLimit = QStringLiteral("RATE_LIMIT");
inline const QString authRequired = QStringLiteral("AUTH_REQUIRED");
inline const QString authFailed = QStringLiteral("AUTH_FAILED");
inline const QString timeout = QStringLiteral("TIMEOUT");
inline const QString networkError = QStringLiteral("NETWORK_ERROR");
inline const QString serverError = QStringLiteral("SERVER_ERROR");
// The configured server address is refused (plain http to a host that is not this machine).
inline const QString insecureServer = QStringLiteral("INSECURE_SERVER");
} // namespace ErrorCodes

// The sentence for the user that explains a code, in the interface language. Codes are
// compared exactly; an unknown code gives the general text.
QString getLocalisedErrorMessage(const QString& code);

} // namespace brevola
