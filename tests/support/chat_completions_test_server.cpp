#include "support/chat_completions_test_server.h"

namespace brevola::test {

ChatCompletionsTestServer::ChatCompletionsTestServer() {
    setChatReply(affirmations(texts()));
    setModelsReply(Reply::json(
        200,
        {{"object", "list"},
         {"data", {{{"id", kModel.toStdString()}, {"object", "model"}, {"owned_by", "me"}}}}}));
}

ChatCompletionsTestServer::Reply ChatCompletionsTestServer::completion(const QString& message) {
    return Reply::json(200,
                       {{"id", "chatcmpl-1"},
                        {"object", "chat.completion"},
                        {"model", kModel.toStdString()},
                        {"choices",
                         {{{"index", 0},
                           {"message", {{"role", "assistant"}, {"content", message.toStdString()}}},
                           {"finish_reason", "stop"}}}}});
}

ChatCompletionsTestServer::Reply ChatCompletionsTestServer::affirmations(const QStringList& texts) {
    return completion(
        QString::fromStdString(nlohmann::json{{"affirmations", jsonArray(texts)}}.dump()));
}

nlohmann::json ChatCompletionsTestServer::jsonArray(const QStringList& texts) {
    nlohmann::json list = nlohmann::json::array();
    for (const QString& text : texts)
        list.push_back(text.toStdString());
    return list;
}

ChatCompletionsTestServer::Reply ChatCompletionsTestServer::modelNotFound() {
    return Reply::json(404, {{"error",
                              {{"message", "The model `missing` does not exist"},
                               {"type", "invalid_request_error"},
                               {"code", "model_not_found"}}}});
}

QStringList ChatCompletionsTestServer::texts(int count) {
    QStringList texts;
    for (int i = 1; i <= count; ++i)
        texts.append(QStringLiteral("I keep my promises to myself, day %1").arg(i));
    return texts;
}

} // namespace brevola::test
