#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <optional>
#include <stdexcept>

namespace brevola {

// What a model server is asked for, and how its answer is read. Small local models seldom
// keep to the form they are asked for, so the answer is read leniently: whatever list of
// texts it holds is taken, up to kCount.
namespace AffirmationPrompt {

inline constexpr int kCount = 15;

// An answer that is not a chat completion at all (not JSON, no choices, no message text).
class InvalidReply : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A completion whose message holds no usable text. Its what() quotes the message's first
// line, for the log.
class NoAffirmations : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The chat-completions request body: the model, a system message that fixes the answer's
// form, a user message with the goals (labels), the perspective ("first_person" or
// "second_person") and the personal context when it is not blank, and, when asked for, a
// JSON schema for the answer as response_format.
QByteArray requestBody(const QString& model, const QStringList& goals, const QString& perspective,
                       const std::optional<QString>& personalContext, bool structuredOutput);

// The texts of a chat-completions answer: those of the first JSON array of strings in the
// message (bare, or the one array of an object), else one per numbered or bulleted line;
// trimmed, without blanks and repeats, at most kCount. Throws InvalidReply or NoAffirmations.
QStringList parseReply(const QByteArray& body);

// The texts in a model's message, by the same rules; empty when it holds none.
QStringList affirmationsIn(const QString& message);

} // namespace AffirmationPrompt
} // namespace brevola
