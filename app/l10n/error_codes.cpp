#include "l10n/error_codes.h"

#include "l10n/app_localizations.h"

#include <QHash>

namespace brevola {

QString getLocalisedErrorMessage(const QString& code) {
    using Text = QString (*)();
    static const QHash<QString, Text> texts{
        {ErrorCodes::rateLimit, &AppLocalizations::apiErrorRateLimit},
        {QStringLiteral("INVALID_TOKEN"), &AppLocalizations::apiErrorInvalidToken},
        {ErrorCodes::serverError, &AppLocalizations::apiErrorServerError},
        {ErrorCodes::networkError, &AppLocalizations::apiErrorNetworkError},
        {QStringLiteral("UNAUTHORISED"), &AppLocalizations::apiErrorUnauthorised},
        {QStringLiteral("UNAUTHORIZED"), &AppLocalizations::apiErrorUnauthorised},
        {ErrorCodes::authRequired, &AppLocalizations::apiErrorUnauthorised},
        {ErrorCodes::authFailed, &AppLocalizations::apiErrorUnauthorised},
        {QStringLiteral("NOT_FOUND"), &AppLocalizations::apiErrorNotFound},
        {ErrorCodes::timeout, &AppLocalizations::apiErrorTimeout},
    };
    return texts.value(code, &AppLocalizations::apiErrorUnknown)();
}

} // namespace brevola
