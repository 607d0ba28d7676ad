#pragma once

#include "models/generation_provider.h"
#include "services/generation/affirmation_generator.h"
#include "services/generation/api_key_store.h"
#include "services/network/chat_completions_client.h"

#include <QObject>

namespace brevola {

class ApiService;
class SecretStore;
class SettingsService;

// The one place the screens ask for new affirmations. Each call goes to the provider the
// settings name at that moment: the hosted service, unchanged, or the user's own model
// server with the key from the secret store.
class GenerationService : public QObject, public AffirmationGenerator {
    Q_OBJECT
public:
    GenerationService(SettingsService& settings, ApiService& hosted, SecretStore& secrets,
                      ChatCompletionsClient::Timeouts timeouts = {}, QObject* parent = nullptr);

    QCoro::Task<GenerationResult>
    generateAffirmations(QStringList goals, QString perspective,
                         std::optional<QString> personalContext = std::nullopt) override;

    // Checks a model server as the user has typed it, before it is saved.
    QCoro::Task<ConnectionCheck> testConnection(QString baseUrl, QString model, QString apiKey);

    ApiKeyStore& apiKey() { return apiKey_; }

private:
    SettingsService& settings_;
    ApiService& hosted_;
    ApiKeyStore apiKey_;
    ChatCompletionsClient ownServer_;
};

} // namespace brevola
