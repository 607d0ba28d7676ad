#include "l10n/error_codes.h"

#include "l10n/app_localizations.h"
#include "l10n/connection_check_text.h"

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

bool ModelServerCodes::isModelServerCode(const QString& code) {
    return code.startsWith(QLatin1String("MODEL_SERVER_"));
}

QString getLocalisedErrorMessage(const ApiException& failure) {
    namespace Codes = ModelServerCodes;
    const QString& code = failure.code();
    const QString detail = failure.detail().value_or(QString());
    if (code == Codes::unusableAddress)
        return connectionCheckText(ConnectionCheck::unusableAddress);
    if (code == Codes::unreachable)
        return connectionCheckText(ConnectionCheck::notReachable);
    if (code == Codes::refused)
        return connectionCheckText(ConnectionCheck::refused);
    if (code == Codes::timedOut)
        return connectionCheckText(ConnectionCheck::timedOut);
    if (code == Codes::keyRefused)
        return connectionCheckText(ConnectionCheck::unauthorised);
    if (code == Codes::notChatCompletions)
        return connectionCheckText(ConnectionCheck::notThatDialect);
    if (code == Codes::modelUnknown)
        return AppLocalizations::modelServerModelUnknown(detail);
    if (code == Codes::serverSaid)
        return AppLocalizations::modelServerSaid(detail);
    if (code == Codes::status)
        return AppLocalizations::modelServerStatus(detail.toInt());
    if (code == Codes::noAffirmations)
        return AppLocalizations::modelServerNoAffirmations();
    return getLocalisedErrorMessage(code);
}

} // namespace brevola
