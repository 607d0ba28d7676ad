#pragma once

#include <QString>

#include <span>

// Every key of the interface catalogue. The keys are the ids of the Linguist catalogues
// under translations/; plain keys are texts, number keys take one integer for "%1", text keys one
// text.
#define BREVOLA_CATALOGUE_PLAIN_KEYS(X)                                                            \
    X(navDashboard)                                                                                \
    X(navAffirmations)                                                                             \
    X(navHistory)                                                                                  \
    X(navSettings)                                                                                 \
    X(statusActive)                                                                                \
    X(statusPaused)                                                                                \
    X(statusActiveDescription)                                                                     \
    X(statusPausedDescription)                                                                     \
    X(pause)                                                                                       \
    X(pauseFor15Minutes)                                                                           \
    X(pauseFor1Hour)                                                                               \
    X(pauseUntilTomorrow)                                                                          \
    X(pauseIndefinitely)                                                                           \
    X(resume)                                                                                      \
    X(resumeAffirmations)                                                                          \
    X(addAffirmation)                                                                              \
    X(enterAffirmation)                                                                            \
    X(add)                                                                                         \
    X(cancel)                                                                                      \
    X(back)                                                                                        \
    X(continueButton)                                                                              \
    X(getStarted)                                                                                  \
    X(onboardingWelcome)                                                                           \
    X(onboardingDescription)                                                                       \
    X(onboardingQuote)                                                                             \
    X(onboardingSelectFocusAreas)                                                                  \
    X(onboardingSelectFocusAreasDescription)                                                       \
    X(selectFocusArea)                                                                             \
    X(onboardingCreating)                                                                          \
    X(onboardingPersonalising)                                                                     \
    X(onboardingAllSet)                                                                            \
    X(onboardingReady)                                                                             \
    X(onboardingReadyError)                                                                        \
    X(settingsDisplay)                                                                             \
    X(settingsPosition)                                                                            \
    X(settingsPositionDescription)                                                                 \
    X(settingsDuration)                                                                            \
    X(settingsFontSize)                                                                            \
    X(settingsPreviewFlash)                                                                        \
    X(settingsSchedule)                                                                            \
    X(settingsActiveHours)                                                                         \
    X(settingsActiveDays)                                                                          \
    X(settingsActiveDaysEveryDay)                                                                  \
    X(settingsActiveDaysWeekdays)                                                                  \
    X(settingsActiveDaysWeekends)                                                                  \
    X(settingsIntensity)                                                                           \
    X(dayMon)                                                                                      \
    X(dayTue)                                                                                      \
    X(dayWed)                                                                                      \
    X(dayThu)                                                                                      \
    X(dayFri)                                                                                      \
    X(daySat)                                                                                      \
    X(daySun)                                                                                      \
    X(settingsBehaviour)                                                                           \
    X(settingsStartAtLogin)                                                                        \
    X(settingsStartAtLoginDescription)                                                             \
    X(settingsAutoPause)                                                                           \
    X(settingsAutoPauseDescription)                                                                \
    X(settingsPerspective)                                                                         \
    X(settingsAppearance)                                                                          \
    X(settingsLight)                                                                               \
    X(settingsDark)                                                                                \
    X(settingsLightTheme)                                                                          \
    X(settingsDarkTheme)                                                                           \
    X(settingsLanguage)                                                                            \
    X(settingsLanguageDescription)                                                                 \
    X(languageEnglish)                                                                             \
    X(languageGerman)                                                                              \
    X(languageSpanish)                                                                             \
    X(languageFrench)                                                                              \
    X(languageItalian)                                                                             \
    X(languageJapanese)                                                                            \
    X(languagePortuguese)                                                                          \
    X(languageRussian)                                                                             \
    X(languageChinese)                                                                             \
    X(settingsAbout)                                                                               \
    X(settingsVersion)                                                                             \
    X(settingsPrivacyPolicy)                                                                       \
    X(settingsPrivacyDescription)                                                                  \
    X(settingsMadeBy)                                                                              \
    X(settingsQuote)                                                                               \
    X(settingsAIAffirmations)                                                                      \
    X(settingsFocusAreas)                                                                          \
    X(settingsHelpPersonalise)                                                                     \
    X(settingsAboutYou)                                                                            \
    X(settingsAboutYouPlaceholder)                                                                 \
    X(settingsGenerateNew)                                                                         \
    X(settingsGenerateDescription)                                                                 \
    X(settingsGenerating)                                                                          \
    X(settingsGeneratedBy)                                                                         \
    X(settingsProviderHosted)                                                                      \
    X(settingsProviderOwnServer)                                                                   \
    X(settingsOwnServerDescription)                                                                \
    X(settingsServerAddress)                                                                       \
    X(settingsServerAddressPlaceholder)                                                            \
    X(settingsModelName)                                                                           \
    X(settingsModelNamePlaceholder)                                                                \
    X(settingsApiKey)                                                                              \
    X(settingsApiKeyPlaceholder)                                                                   \
    X(settingsApiKeySessionOnly)                                                                   \
    X(settingsTestConnection)                                                                      \
    X(settingsTestingConnection)                                                                   \
    X(settingsConnectionIncomplete)                                                                \
    X(connectionOk)                                                                                \
    X(connectionUnusableAddress)                                                                   \
    X(connectionNotReachable)                                                                      \
    X(connectionRefused)                                                                           \
    X(connectionTimedOut)                                                                          \
    X(connectionUnauthorised)                                                                      \
    X(connectionNotThatDialect)                                                                    \
    X(connectionModelUnknown)                                                                      \
    X(apiErrorRateLimit)                                                                           \
    X(apiErrorInvalidToken)                                                                        \
    X(apiErrorServerError)                                                                         \
    X(apiErrorNetworkError)                                                                        \
    X(apiErrorUnauthorised)                                                                        \
    X(apiErrorNotFound)                                                                            \
    X(apiErrorTimeout)                                                                             \
    X(apiErrorUnknown)                                                                             \
    X(modelServerNoAffirmations)

#define BREVOLA_CATALOGUE_NUMBER_KEYS(X)                                                           \
    X(settingsDurationMs)                                                                          \
    X(settingsFontSizePt)                                                                          \
    X(settingsActiveDaysCount)                                                                     \
    X(settingsGenerateSuccess)                                                                     \
    X(modelServerStatus)

// Keys that take one text for "%1".
#define BREVOLA_CATALOGUE_TEXT_KEYS(X)                                                             \
    X(modelServerModelUnknown)                                                                     \
    X(modelServerSaid)

namespace brevola {

// The catalogue of interface texts in the language in effect, read by key. LanguageCatalogue
// installs the compiled catalogue of that language for the whole program.
class AppLocalizations {
public:
#define BREVOLA_PLAIN_ACCESSOR(key)                                                                \
    static QString key() {                                                                         \
        return text(#key);                                                                         \
    }
    BREVOLA_CATALOGUE_PLAIN_KEYS(BREVOLA_PLAIN_ACCESSOR)
#undef BREVOLA_PLAIN_ACCESSOR

#define BREVOLA_NUMBER_ACCESSOR(key)                                                               \
    static QString key(int n) {                                                                    \
        return text(#key).arg(n);                                                                  \
    }
    BREVOLA_CATALOGUE_NUMBER_KEYS(BREVOLA_NUMBER_ACCESSOR)
#undef BREVOLA_NUMBER_ACCESSOR

#define BREVOLA_TEXT_ACCESSOR(key)                                                                 \
    static QString key(const QString& value) {                                                     \
        return text(#key).arg(value);                                                              \
    }
    BREVOLA_CATALOGUE_TEXT_KEYS(BREVOLA_TEXT_ACCESSOR)
#undef BREVOLA_TEXT_ACCESSOR

    // Every key, for checks over the whole catalogue.
    static std::span<const char* const> keys();

private:
    static QString text(const char* key);
};

} // namespace brevola
