#include "services/generation_service.h"

#include "services/api_service.h"
#include "services/settings_service.h"

namespace brevola {

GenerationService::GenerationService(SettingsService& settings, ApiService& hosted,
                                     SecretStore& secrets, ChatCompletionsClient::Timeouts timeouts,
                                     QObject* parent)
    : QObject(parent), settings_(settings), hosted_(hosted), apiKey_(secrets),
      ownServer_(timeouts) {}

QCoro::Task<GenerationResult>
GenerationService::generateAffirmations(QStringList goals, QString perspective,
                                        std::optional<QString> personalContext) {
    const GenerationProvider provider = settings_.generationProvider();
    if (provider.kind == GenerationProviderKind::hosted)
        co_return co_await hosted_.generateAffirmations(std::move(goals), std::move(perspective),
                                                        std::move(personalContext));
    ModelServerConfig server{provider.baseUrl, provider.model, QString()};
    server.apiKey = co_await apiKey_.key();
    co_return co_await ownServer_.generateAffirmations(
        std::move(server), std::move(goals), std::move(perspective), std::move(personalContext));
}

QCoro::Task<ConnectionCheck> GenerationService::testConnection(QString baseUrl, QString model,
                                                               QString apiKey) {
    ModelServerConfig server{baseUrl.trimmed(), model.trimmed(), apiKey.trimmed()};
    co_return co_await ownServer_.testConnection(std::move(server));
}

} // namespace brevola
