#pragma once

#include "services/api_service.h"
#include "services/network/connection_check.h"
#include "services/network/network_on_demand.h"

#include <QCoroTask>
#include <QString>
#include <QStringList>

#include <chrono>
#include <optional>

namespace brevola {

class ModelServer;

// Where and how to reach a model server. The key is held only as long as a call needs it.
struct ModelServerConfig {
    QString baseUrl;
    QString model;
    // Empty when the server needs none.
    QString apiKey;
};

// Generation through a model server that speaks the chat-completions dialect (llama.cpp's
// server, Ollama, vLLM, hosted services). The prompt asks for fifteen texts as JSON, with a
// JSON schema where the server takes one; the answer is read leniently (see
// AffirmationPrompt). Every failure reaches the caller as an ApiException with a model-server
// code that names the cause. The API key is sent only in the Authorization header and never
// written to a log or an error.
class ChatCompletionsClient {
public:
    struct Timeouts {
        std::chrono::milliseconds connect{30000};
        // A local model on a slow machine may think for minutes; past this the call ends.
        std::chrono::milliseconds answer{std::chrono::minutes(3)};
        // The connection test asks for a single word, which a loaded model gives at once.
        std::chrono::milliseconds check{std::chrono::minutes(1)};
    };

    explicit ChatCompletionsClient(Timeouts timeouts);
    ChatCompletionsClient();

    // Up to fifteen new texts for the goals (labels) in the perspective ("first_person" or
    // "second_person"); at least one.
    QCoro::Task<GenerationResult>
    generateAffirmations(ModelServerConfig server, QStringList goals, QString perspective,
                         std::optional<QString> personalContext = std::nullopt);

    // Lists the server's models; when the model is not among them, asks it for one word,
    // since some servers (llama.cpp) answer for any model name.
    QCoro::Task<ConnectionCheck> testConnection(ModelServerConfig server);

private:
    QCoro::Task<HttpOutcome> send(const ModelServer& server, const QString& path,
                                  const QString& apiKey, std::optional<QByteArray> body,
                                  std::chrono::milliseconds answerTimeout);
    QCoro::Task<ConnectionCheck> probeModel(const ModelServer& server,
                                            const ModelServerConfig& config);

    Timeouts timeouts_;
    NetworkOnDemand network_;
};

} // namespace brevola
