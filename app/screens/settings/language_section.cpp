#include "screens/settings/language_section.h"

#include "app_services.h"
#include "l10n/app_localizations.h"
#include "screens/settings/settings_controls.h"
#include "screens/settings/settings_row.h"
#include "services/settings_service.h"

#include <QComboBox>

#include <array>

namespace brevola {

namespace {

struct LanguageChoice {
    const char* code;
    QString (*name)();
};

// English first, then the others by their language codes.
constexpr std::array<LanguageChoice, 9> kLanguages{{
    {"en", &AppLocalizations::languageEnglish},
    {"de", &AppLocalizations::languageGerman},
    {"es", &AppLocalizations::languageSpanish},
    {"fr", &AppLocalizations::languageFrench},
    {"it", &AppLocalizations::languageItalian},
    {"ja", &AppLocalizations::languageJapanese},
    {"pt", &AppLocalizations::languagePortuguese},
    {"ru", &AppLocalizations::languageRussian},
    {"zh", &AppLocalizations::languageChinese},
}};

QStringList languageNames() {
    QStringList names;
    for (const LanguageChoice& language : kLanguages)
        names.append(language.name());
    return names;
}

} // namespace

LanguageSection::LanguageSection(AppServices& services, QWidget* parent)
    : SettingsCard(AppLocalizations::settingsLanguage(), parent), services_(services),
      language_(
          settings_controls::choiceBox(languageNames(), AppLocalizations::settingsLanguage())) {
    language_->setObjectName(QStringLiteral("languageChoice"));
    connect(language_, &QComboBox::activated, this, [this](int index) {
        settings_controls::change("the language", [&] {
            services_.settings.setLocale(QString::fromLatin1(kLanguages.at(index).code));
        });
    });
    addRow(new SettingsRow(AppLocalizations::settingsLanguage(),
                           AppLocalizations::settingsLanguageDescription(), language_));

    connect(&services_.settings, &SettingsService::changed, this, &LanguageSection::refresh);
    refresh();
}

void LanguageSection::refresh() {
    // Without a choice the interface follows the system, which the list shows as English.
    const QString chosen = services_.settings.locale().value_or(QStringLiteral("en"));
    int index = 0;
    for (std::size_t i = 0; i < kLanguages.size(); ++i)
        if (chosen == QLatin1String(kLanguages[i].code))
            index = static_cast<int>(i);
    language_->setCurrentIndex(index);
}

} // namespace brevola
