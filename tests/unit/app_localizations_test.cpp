/*
 * Tests language handling: AppLocalizationsDelegate::choose picks a language from a stored choice
 * and the system's preferences. load switches the whole program's translators, and
 * lookupAppLocalizations returns the translator for one locale or throws. Tests that call load use
 * InLanguage, whose TearDown returns to English so the global language does not leak into later
 * tests. The parameterised catalogue tests check every key of every supported language against the
 * English catalogue.
 */
#include "l10n/app_localizations.h"
#include "l10n/app_localizations_delegate.h"

#include <QCoreApplication>
#include <QTranslator>
#include <gtest/gtest.h>

#include <stdexcept>

namespace brevola {
namespace {

// stored is the saved choice, preferred the system's list in order, and expected the language code
// picked.
struct LanguageChoiceCase {
    const char* name;
    std::optional<QString> stored;
    QStringList preferred;
    const char* expected;
};

class LanguageChoice : public ::testing::TestWithParam<LanguageChoiceCase> {};

TEST_P(LanguageChoice, PicksByLanguageCodeOnly) {
    const LanguageChoiceCase& row = GetParam();
    EXPECT_EQ(AppLocalizationsDelegate::choose(row.stored, row.preferred),
              QLatin1String(row.expected));
}

// The rows set these rules. A supported stored choice wins; an unsupported one is ignored.
// Otherwise the first preference whose language part is supported is taken, with region and script
// dropped. With no match the choice is "de".
INSTANTIATE_TEST_SUITE_P(
    Cases, LanguageChoice,
    ::testing::Values(
        LanguageChoiceCase{"StoredWins", QStringLiteral("fr"), {QStringLiteral("de-AT")}, "fr"},
        LanguageChoiceCase{"SystemAustrianGerman", std::nullopt, {QStringLiteral("de-AT")}, "de"},
        LanguageChoiceCase{"BrazilianPortuguese", std::nullopt, {QStringLiteral("pt-BR")}, "pt"},
        LanguageChoiceCase{"TraditionalChinese", std::nullopt, {QStringLiteral("zh-Hant")}, "zh"},
        LanguageChoiceCase{"FirstSupportedPreference",
                           std::nullopt,
                           {QStringLiteral("ko-KR"), QStringLiteral("it-CH")},
                           "it"},
        LanguageChoiceCase{
            "UnsupportedFallsBackToGerman", std::nullopt, {QStringLiteral("ko-KR")}, "de"},
        LanguageChoiceCase{"UnsupportedStoredFollowsSystem",
                           QStringLiteral("ko"),
                           {QStringLiteral("es-MX")},
                           "es"}),
    [](const auto& info) { return std::string(info.param.name); });

// Switches the whole program's language for one test and back to English after it.
struct InLanguage : ::testing::Test {
    // TearDown runs even when an expectation fails, so English is restored after every test of
    // this fixture.
    void TearDown() override { AppLocalizationsDelegate::load(QLocale(QLocale::English)); }
};

TEST_F(InLanguage, NumberKeysInsertTheNumberAsTheCatalogueSays) {
    // Before any load in this test, English is in effect through the previous TearDown.
    EXPECT_EQ(AppLocalizations::settingsDurationMs(750), QStringLiteral("750ms"));
    EXPECT_EQ(AppLocalizations::settingsActiveDaysCount(3), QStringLiteral("3 days"));
    AppLocalizationsDelegate::load(QLocale(QStringLiteral("de_AT")));
    EXPECT_EQ(AppLocalizations::settingsActiveDaysCount(3), QStringLiteral("3 Tage"));
    // The duration text is the same in German, so only the days key changes with the language.
    EXPECT_EQ(AppLocalizations::settingsDurationMs(750), QStringLiteral("750ms"));
}

TEST_F(InLanguage, UnsupportedLanguageLeavesEnglishInEffect) {
    AppLocalizationsDelegate::load(QLocale(QStringLiteral("de")));
    // Loading German first shows that an unsupported language falls back to English, not to the
    // previous language.
    AppLocalizationsDelegate::load(QLocale(QStringLiteral("ko")));
    EXPECT_EQ(AppLocalizations::navSettings(), QStringLiteral("Settings"));
}

// Qt's own buttons and dialogs speak the chosen language too, from the system's Qt
// translations; Portuguese and Chinese find theirs under a country (pt_BR, zh_CN).
TEST_F(InLanguage, QtsOwnTextsFollowTheLanguage) {
    // The "QPlatformTheme" context is one of Qt's own texts, not the program's catalogue.
    const auto cancel = [] { return QCoreApplication::translate("QPlatformTheme", "Cancel"); };
    for (const QString& language : AppLocalizationsDelegate::supportedLanguages()) {
        // English is skipped, because its translation equals the source text "Cancel".
        if (language == QStringLiteral("en"))
            continue;
        AppLocalizationsDelegate::load(QLocale(language));
        EXPECT_NE(cancel(), QStringLiteral("Cancel")) << language.toStdString();
    }
    AppLocalizationsDelegate::load(QLocale(QStringLiteral("de")));
    EXPECT_EQ(cancel(), QStringLiteral("Abbrechen"));
}

TEST(AppLocalizationsLookup, UnsupportedLocaleIsAnError) {
    try {
        // Reaching the next line means no exception was thrown, which fails the test.
        lookupAppLocalizations(QLocale(QStringLiteral("ko_KR")));
        ADD_FAILURE() << "ko has no catalogue";
    } catch (const std::invalid_argument& error) {
        // Only the start of the message is fixed, so any further text may follow.
        EXPECT_TRUE(QString::fromUtf8(error.what())
                        .startsWith(QStringLiteral("AppLocalizations.delegate failed to load "
                                                   "unsupported locale \"ko_KR\". This is likely "
                                                   "an issue with the localizations generation "
                                                   "tool.")));
    }
}

// Every shipped catalogue, read through the compiled file the program loads, has every
// key in a form that fits the English one.
class EveryCatalogue : public ::testing::TestWithParam<QString> {};

TEST_P(EveryCatalogue, TranslatesEveryKeyKeepingLineBreaksAndTheNumber) {
    const std::unique_ptr<QTranslator> english = lookupAppLocalizations(QLocale(QLocale::English));
    const std::unique_ptr<QTranslator> catalogue = lookupAppLocalizations(QLocale(GetParam()));
    for (const char* key : AppLocalizations::keys()) {
        SCOPED_TRACE(key);
        const QString reference = english->translate(nullptr, key);
        const QString text = catalogue->translate(nullptr, key);
        // The English text must exist, or the comparisons below would check nothing.
        ASSERT_FALSE(reference.isEmpty());
        EXPECT_FALSE(text.trimmed().isEmpty());
        // Line breaks and %1 placeholders must occur as many times as in English, so layout and
        // number insertion survive translation.
        EXPECT_EQ(text.count(QLatin1Char('\n')), reference.count(QLatin1Char('\n')));
        EXPECT_EQ(text.count(QStringLiteral("%1")), reference.count(QStringLiteral("%1")));
        // The product name is never translated.
        if (reference.contains(QStringLiteral("Brevola"))) {
            EXPECT_TRUE(text.contains(QStringLiteral("Brevola")));
        }
    }
}

// French typography sets a no-break space before the high signs ":" and ";" (and "?", "!"
// where used); a plain space lets the sign wrap onto a line of its own.
TEST(FrenchCatalogue, NoPlainSpaceBeforeAColonOrSemicolon) {
    const std::unique_ptr<QTranslator> french = lookupAppLocalizations(QLocale(QLocale::French));
    for (const char* key : AppLocalizations::keys()) {
        const QString text = french->translate(nullptr, key);
        // A plain space before ":" or ";" fails the test.
        EXPECT_FALSE(text.contains(QStringLiteral(" :")) || text.contains(QStringLiteral(" ;")))
            << key << ": " << text.toStdString();
    }
}

// Qt's own Portuguese texts are Brazilian; ours match them, without European forms.
TEST(PortugueseCatalogue, SpeaksBrazilianPortuguese) {
    const std::unique_ptr<QTranslator> portuguese =
        lookupAppLocalizations(QLocale(QLocale::Portuguese, QLocale::Brazil));
    // European Portuguese words and spellings; any of them in any letter case fails the check.
    const QStringList european{
        QStringLiteral("A testar"),  QStringLiteral("palavra-passe"), QStringLiteral("utilizador"),
        QStringLiteral("Introduza"), QStringLiteral("ligação"),       QStringLiteral("Ligado"),
        QStringLiteral("ecrã"),      QStringLiteral("ficheiro"),      QStringLiteral("em curso"),
        QStringLiteral("noutro"),    QStringLiteral("à escuta"),      QStringLiteral("Estado:"),
    };
    for (const char* key : AppLocalizations::keys()) {
        const QString text = portuguese->translate(nullptr, key);
        for (const QString& form : european)
            EXPECT_FALSE(text.contains(form, Qt::CaseInsensitive))
                << key << " says " << form.toStdString() << ": " << text.toStdString();
    }
    // One key is pinned to its exact Brazilian text as a positive check.
    EXPECT_EQ(portuguese->translate(nullptr, "settingsTestConnection"), "Testar conexão");
}

// Every supported language is a parameter, English included, where the text is compared with
// itself.
INSTANTIATE_TEST_SUITE_P(Shipped, EveryCatalogue,
                         ::testing::ValuesIn(AppLocalizationsDelegate::supportedLanguages()),
                         [](const auto& info) { return info.param.toStdString(); });

} // namespace
} // namespace brevola
