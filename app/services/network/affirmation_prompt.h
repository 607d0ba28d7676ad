#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace brevola {

// What a model server is asked for, and how strictly its answer is read. The model must
// answer with a JSON object {"affirmations": [...]} of exactly this many texts.
namespace AffirmationPrompt {

inline constexpr int kCount = 15;

// A model's answer that is not exactly what was asked for.
class InvalidReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The chat-completions request body: the model, a system message that fixes the answer's
// form, and a user message with the goals (labels), the perspective ("first_person" or
// "second_person") and the personal context when it is not blank.
QByteArray requestBody(const QString& model, const QStringList& goals, const QString& perspective,
                       const std::optional<QString>& personalContext);

// The texts of a chat-completions answer, trimmed. Throws InvalidReply when the answer is
// not JSON, has no message, or the message is not an object holding exactly kCount
// non-blank texts: a partial list is never returned. The message may sit in a Markdown
// code fence or follow a model's <think> section.
QStringList parseReply(const QByteArray& body);

} // namespace AffirmationPrompt
} // namespace brevola
