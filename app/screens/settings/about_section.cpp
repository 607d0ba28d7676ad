#include "screens/settings/about_section.h"

#include "l10n/app_localizations.h"
#include "l10n/strings.h"
#include "screens/settings/settings_row.h"
#include "theme/style_roles.h"
#include "widgets/icon_button.h"

#include <QCoreApplication>
#include <QLabel>

namespace brevola {

namespace {

constexpr int kQuotePixelSize = 13;
constexpr int kMadeByPixelSize = 12;

QLabel* noteLabel(const QString& text, int pixelSize, bool italic, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    setTextStyle(*label, TextStyle::BodyMedium);
    QFont font = label->font();
    font.setPixelSize(pixelSize);
    font.setItalic(italic);
    label->setFont(font);
    label->setWordWrap(true);
    return label;
}

} // namespace

AboutSection::AboutSection(QWidget* parent)
    : SettingsCard(AppLocalizations::settingsAbout(), parent) {
    const QString version = QCoreApplication::applicationVersion();
    auto* versionRow =
        new SettingsRow(AppLocalizations::settingsVersion(),
                        version.isEmpty() ? Strings::versionUnknown() : version, nullptr);
    versionRow->setObjectName(QStringLiteral("versionRow"));
    addRow(versionRow);
    addDivider();

    auto* open =
        new IconButton(LineIcon::ArrowForward, AppLocalizations::settingsPrivacyPolicy(), 20, this);
    open->setObjectName(QStringLiteral("privacyPolicyButton"));
    connect(open, &QAbstractButton::clicked, this, &AboutSection::privacyPolicyRequested);
    addRow(new SettingsRow(AppLocalizations::settingsPrivacyPolicy(),
                           AppLocalizations::settingsPrivacyDescription(), open));
    addDivider();

    addRow(noteLabel(AppLocalizations::settingsQuote(), kQuotePixelSize, true, this));
    addRow(noteLabel(AppLocalizations::settingsMadeBy(), kMadeByPixelSize, false, this));
}

} // namespace brevola
