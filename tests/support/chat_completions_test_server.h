#pragma once

#include "support/api_test_server.h"

#include <QStringList>

namespace brevola::test {

// A model server speaking the chat-completions dialect, played for tests over real HTTP on
// 127.0.0.1. It knows one model and answers every completion with fifteen texts until a
// test scripts another reply.
class ChatCompletionsTestServer {
public:
    using Reply = ApiTestServer::Reply;
    using Request = ApiTestServer::Request;

    static inline const QString kModel = QStringLiteral("tiny-affirmer");
    static inline const QString kChatPath = QStringLiteral("/v1/chat/completions");
    static inline const QString kModelsPath = QStringLiteral("/v1/models");

    ChatCompletionsTestServer();

    // The server's root, "http://127.0.0.1:<port>" (the client adds "/v1").
    QString baseUrl() const { return http_.baseUrl(); }

    void setChatReply(Reply reply) { http_.setReply(kChatPath, std::move(reply)); }
    // The next completion gets this reply; later ones the usual one.
    void queueChatReply(Reply reply) { http_.queueReply(kChatPath, std::move(reply)); }
    void setModelsReply(Reply reply) { http_.setReply(kModelsPath, std::move(reply)); }
    QList<Request> chatRequests() const { return http_.requestsTo(kChatPath); }
    QList<Request> requests() const { return http_.requests(); }

    // A completion whose message is this text.
    static Reply completion(const QString& message);
    // A completion whose message is the JSON object {"affirmations": texts}.
    static Reply affirmations(const QStringList& texts);
    // What OpenAI-style servers answer for a model they do not have.
    static Reply modelNotFound();
    // The texts as a JSON array.
    static nlohmann::json jsonArray(const QStringList& texts);
    // Fifteen texts, or the given number.
    static QStringList texts(int count = 15);

private:
    ApiTestServer http_;
};

} // namespace brevola::test
