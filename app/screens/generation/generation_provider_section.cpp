#include "screens/generation/generation_provider_section.h"

#include "app_services.h"
#include "core/logging.h"
#include "core/unawaited_task.h"
#include "l10n/app_localizations.h"
#include "l10n/connection_check_text.h"
#include "screens/settings/settings_controls.h"
#include "services/generation_service.h"
#include "services/settings_service.h"
#include "theme/style_roles.h"
#include "widgets/busy_icon.h"
#include "widgets/line_icon.h"
#include "widgets/status_box.h"

#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include <exception>

namespace brevola {

namespace {

const QString kTag = QStringLiteral("[GenerationProviderSection]");
constexpr int kIconSize = 16;

QString providerLabel(GenerationProviderKind kind) {
    return kind == GenerationProviderKind::hosted ? AppLocalizations::settingsProviderHosted()
                                                  : AppLocalizations::settingsProviderOwnServer();
}

QStringList providerLabels() {
    QStringList labels;
    for (const GenerationProviderRow& row : kGenerationProviderRows)
        labels.append(providerLabel(row.value));
    return labels;
}

QLineEdit* serverField(const QString& name, const QString& placeholder, QWidget* parent) {
    auto* field = new QLineEdit(parent);
    field->setAccessibleName(name);
    field->setPlaceholderText(placeholder);
    field->setClearButtonEnabled(true);
    return field;
}

} // namespace

GenerationProviderSection::GenerationProviderSection(AppServices& services, QWidget* parent)
    : QWidget(parent), services_(services),
      choice_(settings_controls::choiceBox(providerLabels(),
                                           AppLocalizations::settingsGeneratedBy(), this)),
      serverFields_(new QWidget(this)),
      serverDescription_(
          new QLabel(AppLocalizations::settingsOwnServerDescription(), serverFields_)),
      address_(serverField(AppLocalizations::settingsServerAddress(),
                           AppLocalizations::settingsServerAddressPlaceholder(), serverFields_)),
      model_(serverField(AppLocalizations::settingsModelName(),
                         AppLocalizations::settingsModelNamePlaceholder(), serverFields_)),
      key_(serverField(AppLocalizations::settingsApiKey(),
                       AppLocalizations::settingsApiKeyPlaceholder(), serverFields_)),
      sessionOnly_(new StatusBox(true, serverFields_)), test_(new QPushButton(serverFields_)),
      testBusy_(
          new BusyIcon(*test_, lineIconImage(LineIcon::CheckCircle,
                                             palette().color(QPalette::ButtonText), kIconSize))),
      outcome_(new StatusBox(true, serverFields_)) {
    const GenerationProvider& stored = services_.settings.generationProvider();
    address_->setText(stored.baseUrl);
    model_->setText(stored.model);
    key_->setEchoMode(QLineEdit::Password);
    connect(choice_, &QComboBox::activated, this, &GenerationProviderSection::chooseProvider);

    auto* title = new QLabel(AppLocalizations::settingsGeneratedBy(), this);
    setTextStyle(*title, TextStyle::TitleMedium);
    title->setBuddy(choice_);
    auto* choiceRow = new QHBoxLayout;
    choiceRow->setSpacing(16);
    choiceRow->addWidget(title, 1);
    choiceRow->addWidget(choice_);

    buildServerFields();

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addLayout(choiceRow);
    layout->addWidget(serverFields_);

    connect(&services_.settings, &SettingsService::changed, this,
            &GenerationProviderSection::refresh);
    connect(&services_.generation.apiKey(), &ApiKeyStore::changed, this,
            &GenerationProviderSection::refresh);
    setTesting(false);
    refresh();
}

GenerationProviderSection::~GenerationProviderSection() {
    // A field loses focus as it goes, after this section is no more.
    for (QLineEdit* field : {address_, model_, key_})
        field->disconnect(this);
}

void GenerationProviderSection::buildServerFields() {
    setTextStyle(*serverDescription_, TextStyle::BodyMedium);
    serverDescription_->setWordWrap(true);

    auto* form = new QGridLayout;
    form->setContentsMargins(0, 0, 0, 0);
    form->setHorizontalSpacing(16);
    form->setVerticalSpacing(8);
    form->setColumnStretch(1, 1);
    int row = 0;
    for (QLineEdit* field : {address_, model_, key_}) {
        auto* label = new QLabel(field->accessibleName(), serverFields_);
        label->setBuddy(field);
        form->addWidget(label, row, 0, Qt::AlignLeft | Qt::AlignVCenter);
        form->addWidget(field, row++, 1);
        // Return or leaving the field keeps what was typed.
        connect(field, &QLineEdit::editingFinished, this, &GenerationProviderSection::save);
        // A result about what was there before would mislead.
        connect(field, &QLineEdit::textEdited, this, [this] {
            if (!testing_)
                outcome_->clear();
        });
    }

    connect(test_, &QPushButton::clicked, this, &GenerationProviderSection::testConnection);
    test_->setIconSize(QSize(kIconSize, kIconSize));
    auto* testRow = new QHBoxLayout;
    testRow->addWidget(test_);
    testRow->addStretch(1);

    auto* layout = new QVBoxLayout(serverFields_);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    layout->addWidget(serverDescription_);
    layout->addLayout(form);
    layout->addWidget(sessionOnly_);
    layout->addLayout(testRow);
    layout->addWidget(outcome_);
}

QString GenerationProviderSection::testOutcome() const {
    return outcome_->text();
}

bool GenerationProviderSection::showsSessionOnlyNotice() const {
    return !sessionOnly_->isHidden() && !serverFields_->isHidden();
}

void GenerationProviderSection::save() {
    saveServer();
    saveKeyIfChanged();
}

void GenerationProviderSection::hideEvent(QHideEvent* event) {
    QWidget::hideEvent(event);
    // Leaving the settings hides the page before it goes; what was typed is kept then.
    save();
}

GenerationProviderKind GenerationProviderSection::chosenKind() const {
    return kGenerationProviderRows.at(static_cast<std::size_t>(choice_->currentIndex())).value;
}

void GenerationProviderSection::chooseProvider(int) {
    outcome_->clear();
    saveServer();
}

void GenerationProviderSection::saveServer() {
    const GenerationProvider typed{chosenKind(), address_->text().trimmed(),
                                   model_->text().trimmed()};
    if (typed == services_.settings.generationProvider())
        return;
    settings_controls::change("the generation provider",
                              [&] { services_.settings.setGenerationProvider(typed); });
}

void GenerationProviderSection::saveKeyIfChanged() {
    const QString typed = key_->text().trimmed();
    if (typed == keptKey_)
        return;
    keptKey_ = typed;
    runUnawaited(services_.generation.apiKey().setKey(typed), lcSettings(), kTag,
                 QStringLiteral("keep the API key"));
}

QCoro::Task<void> GenerationProviderSection::loadKey() {
    QPointer<GenerationProviderSection> self(this);
    const QString stored = co_await services_.generation.apiKey().key();
    // A key typed meanwhile wins over the stored one.
    if (!self || key_->isModified())
        co_return;
    key_->setText(stored);
    keptKey_ = stored;
}

void GenerationProviderSection::testConnection() {
    if (testing_)
        return;
    const QString address = address_->text().trimmed();
    const QString model = model_->text().trimmed();
    if (address.isEmpty() || model.isEmpty()) {
        outcome_->showMessage(StatusBox::Tone::Caution,
                              AppLocalizations::settingsConnectionIncomplete());
        return;
    }
    outcome_->clear();
    setTesting(true);
    runUnawaited(checkServer(address, model, key_->text()), lcNetwork(), kTag,
                 QStringLiteral("test the model server"));
}

QCoro::Task<void> GenerationProviderSection::checkServer(QString address, QString model,
                                                         QString key) {
    QPointer<GenerationProviderSection> self(this);
    GenerationService& generation = services_.generation;
    StatusBox::Tone tone = StatusBox::Tone::Error;
    QString message = AppLocalizations::apiErrorUnknown();
    try {
        const ConnectionCheck check = co_await generation.testConnection(
            std::move(address), std::move(model), std::move(key));
        tone = check == ConnectionCheck::ok ? StatusBox::Tone::Positive : StatusBox::Tone::Error;
        message = connectionCheckText(check);
    } catch (const std::exception& error) {
        qCWarning(lcNetwork).noquote() << kTag << "The connection test failed:" << error.what();
    }
    if (!self)
        co_return;
    self->setTesting(false);
    self->outcome_->showMessage(tone, message);
}

void GenerationProviderSection::setTesting(bool testing) {
    testing_ = testing;
    const QString action = testing ? AppLocalizations::settingsTestingConnection()
                                   : AppLocalizations::settingsTestConnection();
    test_->setText(action);
    test_->setAccessibleName(action);
    test_->setEnabled(!testing);
    testBusy_->setBusy(testing);
}

void GenerationProviderSection::refresh() {
    const GenerationProviderKind kind = services_.settings.generationProvider().kind;
    choice_->setCurrentIndex(static_cast<int>(kind));
    const bool ownServer = kind == GenerationProviderKind::ownServer;
    serverFields_->setVisible(ownServer);
    if (!ownServer)
        return;
    if (!keyRequested_) {
        // Only now: reading the store may ask the user to unlock it.
        keyRequested_ = true;
        runUnawaited(loadKey(), lcSettings(), kTag, QStringLiteral("read the API key"));
    }
    if (services_.generation.apiKey().keeping() == ApiKeyStore::Keeping::sessionOnly)
        sessionOnly_->showMessage(StatusBox::Tone::Caution,
                                  AppLocalizations::settingsApiKeySessionOnly());
    else
        sessionOnly_->clear();
}

} // namespace brevola
