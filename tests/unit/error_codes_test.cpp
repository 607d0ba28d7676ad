#include "l10n/app_localizations.h"
#include "l10n/error_codes.h"

#include <gtest/gtest.h>

using namespace brevola;

TEST(ErrorMessages, EachCodeHasItsTextAndAnythingElseTheGeneralOne) {
    const struct {
        const char* code;
        QString text;
    } cases[] = {
        {"RATE_LIMIT", AppLocalizations::apiErrorRateLimit()},
        {"INVALID_TOKEN", AppLocalizations::apiErrorInvalidToken()},
        {"SERVER_ERROR", AppLocalizations::apiErrorServerError()},
        {"NETWORK_ERROR", AppLocalizations::apiErrorNetworkError()},
        {"UNAUTHORISED", AppLocalizations::apiErrorUnauthorised()},
        {"UNAUTHORIZED", AppLocalizations::apiErrorUnauthorised()},
        {"AUTH_REQUIRED", AppLocalizations::apiErrorUnauthorised()},
        {"AUTH_FAILED", AppLocalizations::apiErrorUnauthorised()},
        {"NOT_FOUND", AppLocalizations::apiErrorNotFound()},
        {"TIMEOUT", AppLocalizations::apiErrorTimeout()},
        {"rate_limit", AppLocalizations::apiErrorUnknown()},
        {"DAILY_LIMIT_REACHED", AppLocalizations::apiErrorUnknown()},
        {"", AppLocalizations::apiErrorUnknown()},
    };
    for (const auto& row : cases)
        EXPECT_EQ(getLocalisedErrorMessage(QString::fromUtf8(row.code)), row.text) << row.code;
    // The rows above only prove something if the texts differ.
    EXPECT_NE(AppLocalizations::apiErrorRateLimit(), AppLocalizations::apiErrorUnknown());
}
