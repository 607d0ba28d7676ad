/*
 * Checks getLocalisedErrorMessage. Hosted-service error codes map to their texts, synonyms share
 * one text and anything else, including a differently cased code or an empty one, falls back to
 * the general text. Model-server ApiExceptions get, in every supported language, a non-empty text
 * of their own that contains their detail and differs from each hosted-service text.
 */
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_delegate.h"
#include "l10n/error_codes.h"

#include <QHash>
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
    // "rate_limit" falls back to the general text, so code matching is case sensitive.
    for (const auto& row : cases)
        EXPECT_EQ(getLocalisedErrorMessage(QString::fromUtf8(row.code)), row.text) << row.code;
    // The rows above only prove something if the texts differ.
    EXPECT_NE(AppLocalizations::apiErrorRateLimit(), AppLocalizations::apiErrorUnknown());
}

// A model server's failures say what happened, with the model or the server's words, in
// every language, and never in the hosted service's terms.
TEST(ErrorMessages, ModelServerFailuresNameTheirCauseInEveryLanguage) {
    namespace Codes = ModelServerCodes;
    const ApiException failures[] = {
        ApiException(Codes::unusableAddress),
        ApiException(Codes::unreachable),
        ApiException(Codes::refused),
        ApiException(Codes::timedOut),
        ApiException(Codes::keyRefused),
        ApiException(Codes::modelUnknown, QStringLiteral("tiny-affirmer")),
        ApiException(Codes::serverSaid, QStringLiteral("stream must be true")),
        ApiException(Codes::status, QStringLiteral("503")),
        ApiException(Codes::notChatCompletions),
        ApiException(Codes::noAffirmations),
    };
    QHash<QString, QStringList> byLanguage;
    for (const QString& language : AppLocalizationsDelegate::supportedLanguages()) {
        SCOPED_TRACE(language.toStdString());
        // Loading the language switches what the AppLocalizations accessors return, including the
        // hosted texts gathered next.
        AppLocalizationsDelegate::load(QLocale(language));
        const QStringList hosted{
            AppLocalizations::apiErrorUnknown(), AppLocalizations::apiErrorNotFound(),
            AppLocalizations::apiErrorNetworkError(), AppLocalizations::apiErrorUnauthorised(),
            AppLocalizations::apiErrorServerError()};
        QStringList texts;
        for (const ApiException& failure : failures) {
            const QString text = getLocalisedErrorMessage(failure);
            EXPECT_FALSE(text.isEmpty()) << failure.code().toStdString();
            EXPECT_FALSE(hosted.contains(text)) << failure.code().toStdString();
            if (failure.detail()) {
                // The detail, such as the model name or the status "503", must appear verbatim.
                EXPECT_TRUE(text.contains(*failure.detail())) << text.toStdString();
            }
            // No two failures may share a text within one language.
            EXPECT_FALSE(texts.contains(text)) << text.toStdString();
            texts.append(text);
        }
        byLanguage.insert(language, texts);
    }
    // Switches back to English so later tests see the default texts.
    AppLocalizationsDelegate::load(QLocale(QLocale::English));
    const QHash<QString, QStringList>& english = byLanguage;
    // Index 9 is the last failure, noAffirmations.
    EXPECT_EQ(english.value(QStringLiteral("en")).at(9),
              QStringLiteral("The model's answer held no affirmations."));
    for (const QString& language : english.keys()) {
        if (language == QStringLiteral("en"))
            continue;
        for (int i = 0; i < english[language].size(); ++i) {
            // Each translated text must differ from the English one at the same position, which
            // catches strings left untranslated.
            EXPECT_NE(english[language][i], english[QStringLiteral("en")][i])
                << language.toStdString() << " " << i;
        }
    }
}
