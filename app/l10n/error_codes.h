#pragma once

#include "services/network/api_exception.h"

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

// The failures of the user's own model server. Unlike the hosted service's, each names what
// happened, with the detail the ApiException carries where there is one.
namespace ModelServerCodes {
inline const QString unusableAddress = QStringLiteral("MODEL_SERVER_ADDRESS_UNUSABLE");
inline const QString unreachable = QStringLiteral("MODEL_SERVER_UNREACHABLE");
inline const QString refused = QStringLiteral("MODEL_SERVER_REFUSED_CONNECTION");
inline const QString timedOut = QStringLiteral("MODEL_SERVER_TIMEOUT");
inline const QString keyRefused = QStringLiteral("MODEL_SERVER_KEY_REFUSED");
// Detail: the model name.
inline const QString modelUnknown = QStringLiteral("MODEL_SERVER_MODEL_UNKNOWN");
// Detail: the server's own error message, shortened.
inline const QString serverSaid = QStringLiteral("MODEL_SERVER_ERROR_MESSAGE");
// Detail: the HTTP status.
inline const QString status = QStringLiteral("MODEL_SERVER_STATUS");
inline const QString notChatCompletions = QStringLiteral("MODEL_SERVER_NOT_CHAT_COMPLETIONS");
inline const QString noAffirmations = QStringLiteral("MODEL_SERVER_NO_AFFIRMATIONS");

bool isModelServerCode(const QString& code);
} // namespace ModelServerCodes

// The sentence for the user that explains a code, in the interface language. Codes are
// compared exactly; an unknown code gives the general text.
QString getLocalisedErrorMessage(const QString& code);
// The same for a failure, with its detail; a model server's failures name their cause.
QString getLocalisedErrorMessage(const ApiException& failure);

} // namespace brevola
