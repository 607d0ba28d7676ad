/*
 * Runs generation and connection tests against a chat-completions model server. Every request goes
 * through send, which never follows redirects, adds the JSON content type for POSTs and adds a
 * bearer header when a key is set. Generation first asks with a JSON schema and asks once more
 * without it on 400 or 422. Failed outcomes become ApiException codes through failureOf. The
 * connection test lists the models and, when the model is not listed, probes the chat path with a
 * one-token request.
 */
#include "services/network/chat_completions_client.h"

#include "core/logging.h"
#include "l10n/error_codes.h"
#include "services/network/affirmation_prompt.h"
#include "services/network/api_exception.h"
#include "services/network/json_body.h"
#include "services/network/model_server.h"

#include <nlohmann/json.hpp>

namespace brevola {

namespace {

// OpenAI writes {"error": {"code": "model_not_found"}}; Ollama and vLLM answer 404.
bool isUnknownModel(const HttpOutcome& outcome) {
    // Any 404 counts here whatever its body, so a wrong base path also reads as an unknown model.
    if (outcome.status == 404)
        return true;
    const std::optional<nlohmann::json> body = tryReadJson(outcome.body);
    if (!body || !body->is_object() || !body->contains("error"))
        return false;
    const nlohmann::json& error = (*body)["error"];
    // A missing "code" yields null, which never equals the string.
    return error.is_object() && error.value("code", nlohmann::json()) == "model_not_found";
}

// The server's own words about what went wrong: {"error": {"message": ...}} (OpenAI, vLLM,
// llama.cpp), {"error": ...} (Ollama), {"message": ...} or {"detail": ...}; shortened,
// and never repeating the key.
std::optional<QString> serverMessage(const HttpOutcome& outcome, const QString& apiKey) {
    constexpr qsizetype kMaxLength = 160;
    const std::optional<nlohmann::json> body = tryReadJson(outcome.body);
    if (!body || !body->is_object())
        return std::nullopt;
    const nlohmann::json* said = nullptr;
    // An "error" key takes precedence over "message" and "detail". An error object without
    // "message" is pointed at whole, so the string check below rejects it and gives no message.
    if (const auto error = body->find("error"); error != body->end())
        said = error->is_object() && error->contains("message") ? &(*error)["message"] : &*error;
    else if (const auto message = body->find("message"); message != body->end())
        said = &*message;
    else if (const auto detail = body->find("detail"); detail != body->end())
        said = &*detail;
    if (!said || !said->is_string())
        return std::nullopt;
    QString text = QString::fromStdString(said->get<std::string>()).simplified();
    // The key is masked before the text is shortened, so the cut can never leave part of the key
    // behind.
    if (!apiKey.isEmpty())
        text.replace(apiKey, QStringLiteral("\u2026"));
    if (text.isEmpty())
        return std::nullopt;
    // For example, a 200-character message keeps its first 159 characters, trimmed, plus an
    // ellipsis, which is at most 160 in all.
    if (text.size() > kMaxLength)
        text = text.left(kMaxLength - 1).trimmed() + QChar(0x2026);
    return text;
}

// The cases are tried in order: no answer (timed out, refused, else unreachable), then key
// refusal, unknown model, the server's own words, and finally the bare status. A 500 with
// {"error":{"message":"out of memory"}} becomes serverSaid with "out of memory".
ApiException failureOf(const HttpOutcome& outcome, const ModelServerConfig& config) {
    namespace Codes = ModelServerCodes;
    if (!outcome.status) {
        if (outcome.timedOut)
            return ApiException(Codes::timedOut);
        if (outcome.refused)
            return ApiException(Codes::refused);
        return ApiException(Codes::unreachable);
    }
    const int status = *outcome.status;
    if (status == 401 || status == 403)
        return ApiException(Codes::keyRefused);
    if (isUnknownModel(outcome))
        return ApiException(Codes::modelUnknown, config.model);
    if (std::optional<QString> said = serverMessage(outcome, config.apiKey))
        return ApiException(Codes::serverSaid, std::move(said));
    return ApiException(Codes::status, QString::number(status));
}

// A server that does not take a JSON schema for the answer says so with a 400 (or a 422);
// the request is then made again without it.
bool refusesStructuredOutput(const HttpOutcome& outcome) {
    // Comparing an empty optional is false, so a request that got no answer is never retried.
    return outcome.status == 400 || outcome.status == 422;
}

QString describe(const HttpOutcome& outcome) {
    return outcome.status ? QStringLiteral("status %1").arg(*outcome.status) : outcome.failure;
}

ConnectionCheck unanswered(const HttpOutcome& outcome) {
    if (outcome.timedOut)
        return ConnectionCheck::timedOut;
    if (outcome.refused)
        return ConnectionCheck::refused;
    return ConnectionCheck::notReachable;
}

bool isAuthRefusal(int status) {
    return status == 401 || status == 403;
}

// The model names of a GET /models answer, or none when it is not that dialect's list.
std::optional<QStringList> modelNames(const QByteArray& body) {
    const std::optional<nlohmann::json> answer = tryReadJson(body);
    if (!answer || !answer->is_object() || !answer->contains("data") ||
        !(*answer)["data"].is_array())
        return std::nullopt;
    QStringList names;
    // A single entry without a string "id" discards the whole list. An empty "data" array gives an
    // empty list, which leads to the probe.
    for (const nlohmann::json& model : (*answer)["data"]) {
        if (!model.is_object() || !model.contains("id") || !model["id"].is_string())
            return std::nullopt;
        names.append(QString::fromStdString(model["id"].get<std::string>()));
    }
    return names;
}

bool isCompletion(const QByteArray& body) {
    const std::optional<nlohmann::json> answer = tryReadJson(body);
    return answer && answer->is_object() && answer->contains("choices") &&
           (*answer)["choices"].is_array();
}

// One token keeps the probe cheap, and a non-streamed answer arrives as one JSON object that
// isCompletion can check.
QByteArray probeBody(const QString& model) {
    nlohmann::ordered_json body;
    body["model"] = model.toStdString();
    body["messages"] = nlohmann::ordered_json::array(
        {{{"role", "user"}, {"content", "Reply with the word ready."}}});
    body["max_tokens"] = 1;
    body["stream"] = false;
    return QByteArray::fromStdString(body.dump());
}

} // namespace

ChatCompletionsClient::ChatCompletionsClient(Timeouts timeouts) : timeouts_(timeouts) {}

ChatCompletionsClient::ChatCompletionsClient() : ChatCompletionsClient(Timeouts{}) {}

QCoro::Task<HttpOutcome> ChatCompletionsClient::send(const ModelServer& server, const QString& path,
                                                     const QString& apiKey,
                                                     std::optional<QByteArray> body,
                                                     std::chrono::milliseconds answerTimeout) {
    HttpRequest request{.url = server.endpoint(path),
                        .postBody = std::move(body),
                        // A redirect would carry the key to a server the user never named.
                        .followsRedirects = false,
                        .timeouts = {.connect = timeouts_.connect, .answer = answerTimeout}};
    if (request.postBody)
        request.headers.append(
            {QByteArrayLiteral("Content-Type"), QByteArrayLiteral("application/json")});
    // With an empty key no Authorization header is sent at all.
    if (!apiKey.isEmpty())
        request.headers.append({QByteArrayLiteral("Authorization"), "Bearer " + apiKey.toUtf8()});
    co_return co_await network_.exchange(std::move(request));
}

QCoro::Task<GenerationResult>
ChatCompletionsClient::generateAffirmations(ModelServerConfig config, QStringList goals,
                                            QString perspective,
                                            std::optional<QString> personalContext) {
    // A refused address throws before anything is sent; whether a key will travel is passed along
    // so the address check can take it into account.
    const ModelServer server = ModelServer::at(config.baseUrl, !config.apiKey.isEmpty());
    if (!server.isUsable()) {
        qCWarning(lcNetwork).noquote() << "[ChatCompletionsClient]" << server.refusal();
        throw ApiException(ModelServerCodes::unusableAddress);
    }
    HttpOutcome outcome;
    // The structured request comes first. The loop stops after the plain request, on any answer
    // other than 400 or 422, or when a 400 names an unknown model, since dropping the schema would
    // not help then. For example, a 400 {"error":{"code":"model_not_found"}} is not retried.
    for (const bool structured : {true, false}) {
        std::optional<QByteArray> body = AffirmationPrompt::requestBody(
            config.model, goals, perspective, personalContext, structured);
        outcome = co_await send(server, ModelServer::kChatPath, config.apiKey, std::move(body),
                                timeouts_.answer);
        if (!structured || !refusesStructuredOutput(outcome) || isUnknownModel(outcome))
            break;
        qCInfo(lcNetwork).noquote() << "[ChatCompletionsClient] The server refused a JSON schema"
                                    << "for the answer; asking again without one.";
    }
    // An outcome with no status also lands here.
    if (outcome.status != 200) {
        ApiException failure = failureOf(outcome, config);
        // A request dropped because the program is closing is no failure to report.
        if (!outcome.dropped)
            qCWarning(lcNetwork).noquote()
                << "[ChatCompletionsClient] Generation failed:" << failure.code()
                << describe(outcome);
        throw failure;
    }
    // Parse failures become model-server codes; their what() goes to the log only.
    try {
        co_return GenerationResult{AffirmationPrompt::parseReply(outcome.body)};
    } catch (const AffirmationPrompt::InvalidReply& invalid) {
        qCWarning(lcNetwork).noquote()
            << "[ChatCompletionsClient] Generation failed:" << invalid.what();
        throw ApiException(ModelServerCodes::notChatCompletions);
    } catch (const AffirmationPrompt::NoAffirmations& empty) {
        qCWarning(lcNetwork).noquote()
            << "[ChatCompletionsClient] Generation failed:" << empty.what();
        throw ApiException(ModelServerCodes::noAffirmations);
    }
}

QCoro::Task<ConnectionCheck> ChatCompletionsClient::testConnection(ModelServerConfig config) {
    const ModelServer server = ModelServer::at(config.baseUrl, !config.apiKey.isEmpty());
    if (!server.isUsable())
        co_return ConnectionCheck::unusableAddress;
    const HttpOutcome listing = co_await send(server, ModelServer::kModelsPath, config.apiKey,
                                              std::nullopt, timeouts_.check);
    // Without an answer the probe is skipped and the cause comes from the listing itself.
    if (!listing.status)
        co_return unanswered(listing);
    if (isAuthRefusal(*listing.status))
        co_return ConnectionCheck::unauthorised;
    // A non-200 listing that is not an auth refusal, such as a 404 on /models, ends as
    // notThatDialect without probing.
    const std::optional<QStringList> names =
        listing.status == 200 ? modelNames(listing.body) : std::nullopt;
    if (!names)
        co_return ConnectionCheck::notThatDialect;
    // The match is exact and case-sensitive.
    if (names->contains(config.model))
        co_return ConnectionCheck::ok;
    co_return co_await probeModel(server, config);
}

QCoro::Task<ConnectionCheck> ChatCompletionsClient::probeModel(const ModelServer& server,
                                                               const ModelServerConfig& config) {
    std::optional<QByteArray> body = probeBody(config.model);
    const HttpOutcome outcome = co_await send(server, ModelServer::kChatPath, config.apiKey,
                                              std::move(body), timeouts_.check);
    if (!outcome.status)
        co_return unanswered(outcome);
    if (isAuthRefusal(*outcome.status))
        co_return ConnectionCheck::unauthorised;
    if (isUnknownModel(outcome))
        co_return ConnectionCheck::modelUnknown;
    // Only a 200 with a "choices" array counts; a 200 with any other body is notThatDialect.
    if (outcome.status == 200 && isCompletion(outcome.body))
        co_return ConnectionCheck::ok;
    co_return ConnectionCheck::notThatDialect;
}

} // namespace brevola
