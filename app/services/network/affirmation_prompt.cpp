#include "services/network/affirmation_prompt.h"

#include "services/network/json_body.h"

#include <QRegularExpression>

#include <nlohmann/json.hpp>

namespace brevola::AffirmationPrompt {

namespace {

const char kSystemMessage[] =
    "You write short personal affirmations: positive, present tense, one sentence each, at "
    "most twelve words. Reply with JSON only, no other text: an object with one member "
    "\"affirmations\" holding an array of exactly 15 strings.";

QString perspectiveRule(const QString& perspective) {
    if (perspective == QStringLiteral("second_person"))
        return QStringLiteral("Write every affirmation in the second person, speaking to the "
                              "person, for example \"You trust your judgment\". Use no name.");
    return QStringLiteral("Write every affirmation in the first person, as the person says it "
                          "to themself, for example \"I trust my judgment\".");
}

QString userMessage(const QStringList& goals, const QString& perspective,
                    const std::optional<QString>& personalContext) {
    QStringList lines{
        QStringLiteral("Write exactly %1 affirmations for someone working on these goals: %2.")
            .arg(kCount)
            .arg(goals.join(QStringLiteral("; "))),
        perspectiveRule(perspective)};
    const QString context = personalContext.value_or(QString()).trimmed();
    if (!context.isEmpty())
        lines.append(QStringLiteral("About the person: %1").arg(context));
    lines.append(QStringLiteral("Answer with JSON only, in the form "
                                "{\"affirmations\": [\"...\", \"...\"]}."));
    return lines.join(u'\n');
}

// The message without a leading <think> section and without a Markdown code fence.
QByteArray unwrapped(QString content) {
    static const QRegularExpression thinking(QStringLiteral("^\\s*<think>.*?</think>"),
                                             QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression fence(QStringLiteral("^\\s*```[a-zA-Z]*\\s*(.*?)\\s*```\\s*$"),
                                          QRegularExpression::DotMatchesEverythingOption);
    content.remove(thinking);
    const QRegularExpressionMatch fenced = fence.match(content);
    if (fenced.hasMatch())
        content = fenced.captured(1);
    return content.trimmed().toUtf8();
}

std::string messageContent(const QByteArray& body) {
    const std::optional<nlohmann::json> answer = tryReadJson(body);
    if (!answer || !answer->is_object())
        throw InvalidReply("the server's answer is not a JSON object");
    const auto choices = answer->find("choices");
    if (choices == answer->end() || !choices->is_array() || choices->empty())
        throw InvalidReply("the server's answer has no choices");
    const nlohmann::json& first = choices->front();
    if (!first.is_object() || !first.contains("message") || !first["message"].is_object())
        throw InvalidReply("the server's answer has no message");
    const nlohmann::json& content = first["message"].value("content", nlohmann::json());
    if (!content.is_string())
        throw InvalidReply("the model's message has no text");
    return content.get<std::string>();
}

} // namespace

QByteArray requestBody(const QString& model, const QStringList& goals, const QString& perspective,
                       const std::optional<QString>& personalContext) {
    nlohmann::ordered_json body;
    body["model"] = model.toStdString();
    body["messages"] = nlohmann::ordered_json::array(
        {{{"role", "system"}, {"content", kSystemMessage}},
         {{"role", "user"},
          {"content", userMessage(goals, perspective, personalContext).toStdString()}}});
    body["stream"] = false;
    return QByteArray::fromStdString(body.dump());
}

QStringList parseReply(const QByteArray& body) {
    const std::optional<nlohmann::json> message =
        tryReadJson(unwrapped(QString::fromStdString(messageContent(body))));
    if (!message || !message->is_object())
        throw InvalidReply("the model's message is not a JSON object");
    const auto list = message->find("affirmations");
    if (list == message->end() || !list->is_array())
        throw InvalidReply("the model's message has no \"affirmations\" list");
    if (list->size() != kCount)
        throw InvalidReply("the model gave " + std::to_string(list->size()) +
                           " affirmations instead of " + std::to_string(kCount));
    QStringList texts;
    for (const nlohmann::json& item : *list) {
        const QString text = item.is_string()
                                 ? QString::fromStdString(item.get<std::string>()).trimmed()
                                 : QString();
        if (text.isEmpty())
            throw InvalidReply("an affirmation in the model's list is not a text");
        texts.append(text);
    }
    return texts;
}

} // namespace brevola::AffirmationPrompt
