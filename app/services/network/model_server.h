#pragma once

#include <QString>
#include <QUrl>

namespace brevola {

// The address of a model server that speaks the chat-completions dialect. Users give it
// either as the server's root (http://localhost:11434), which gets the usual "/v1", or with
// the prefix the server documents (https://api.example.com/v1, .../openai). An API key
// travels in the clear over plain http, so a key is sent that way only to this machine.
class ModelServer {
public:
    static inline const QString kChatPath = QStringLiteral("/chat/completions");
    static inline const QString kModelsPath = QStringLiteral("/models");

    static ModelServer at(const QString& baseUrl, bool sendsKey);

    // Why requests to this address are refused; empty when they are not.
    const QString& refusal() const { return refusal_; }
    bool isUsable() const { return refusal_.isEmpty(); }
    // The prefix followed by the path, e.g. http://localhost:11434/v1/chat/completions.
    QUrl endpoint(const QString& path) const;

private:
    QString prefix_;
    QString refusal_;
};

} // namespace brevola
