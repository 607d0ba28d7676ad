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

// Reasoning models think aloud first; their notes may hold brackets of their own.
QString withoutThinking(QString message) {
    static const QRegularExpression thinking(QStringLiteral("<think>.*?(</think>|$)"),
                                             QRegularExpression::DotMatchesEverythingOption);
    return message.remove(thinking);
}

// Where the JSON value that opens at `start` ends (one past its closing bracket), or -1.
qsizetype closingBracket(const QString& text, qsizetype start) {
    int depth = 0;
    bool inString = false;
    for (qsizetype i = start; i < text.size(); ++i) {
        const QChar c = text[i];
        if (inString) {
            if (c == u'\\')
                ++i;
            else if (c == u'"')
                inString = false;
        } else if (c == u'"') {
            inString = true;
        } else if (c == u'[' || c == u'{') {
            ++depth;
        } else if ((c == u']' || c == u'}') && --depth == 0) {
            return i + 1;
        }
    }
    return -1;
}

QStringList stringsOf(const nlohmann::json& list) {
    QStringList texts;
    for (const nlohmann::json& item : list)
        if (item.is_string())
            texts.append(QString::fromStdString(item.get<std::string>()));
    return texts;
}

// The texts of a JSON value: an array of strings, or an object with "affirmations" or with
// a single member that is such an array.
QStringList textsOfJson(const nlohmann::json& value) {
    if (value.is_array())
        return stringsOf(value);
    if (!value.is_object())
        return {};
    if (const auto list = value.find("affirmations"); list != value.end() && list->is_array())
        return stringsOf(*list);
    if (value.size() == 1 && value.begin()->is_array())
        return stringsOf(*value.begin());
    return {};
}

QStringList firstJsonList(const QString& message) {
    // A bound on the places tried, so a huge answer full of brackets stays cheap.
    constexpr int kMaxTries = 64;
    int tries = 0;
    for (qsizetype i = 0; i < message.size() && tries < kMaxTries; ++i) {
        if (message[i] != u'[' && message[i] != u'{')
            continue;
        ++tries;
        const qsizetype end = closingBracket(message, i);
        if (end < 0)
            continue;
        const std::optional<nlohmann::json> value =
            tryReadJson(QStringView(message).mid(i, end - i).toUtf8());
        if (!value)
            continue;
        const QStringList texts = textsOfJson(*value);
        if (!texts.isEmpty())
            return texts;
    }
    return {};
}

// "1. text", "2) text", "- text", "* text", "• text".
QStringList listLines(const QString& message) {
    static const QRegularExpression item(
        QStringLiteral("^\\s*(?:\\d{1,3}[.)]|[-*\u2022+])\\s+(.+?)\\s*$"),
        QRegularExpression::MultilineOption);
    QStringList texts;
    for (auto match = item.globalMatch(message); match.hasNext();)
        texts.append(match.next().captured(1));
    return texts;
}

// Trimmed, without the quotes or bold marks a model may wrap a line in, no blanks, each
// text once, at most kCount.
QStringList tidy(const QStringList& texts) {
    static const QRegularExpression wrapping(
        QStringLiteral("^(?:\\*\\*|\"|\u201C)(.*?)(?:\\*\\*|\"|\u201D)?,?$"));
    QStringList kept;
    QStringList seen;
    for (const QString& raw : texts) {
        QString text = raw.trimmed();
        if (const QRegularExpressionMatch wrapped = wrapping.match(text); wrapped.hasMatch())
            text = wrapped.captured(1).trimmed();
        const QString key = text.simplified().toCaseFolded();
        if (text.isEmpty() || seen.contains(key))
            continue;
        seen.append(key);
        kept.append(text);
        if (kept.size() == kCount)
            break;
    }
    return kept;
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
                       const std::optional<QString>& personalContext, bool structuredOutput) {
    nlohmann::ordered_json body;
    body["model"] = model.toStdString();
    body["messages"] = nlohmann::ordered_json::array(
        {{{"role", "system"}, {"content", kSystemMessage}},
         {{"role", "user"},
          {"content", userMessage(goals, perspective, personalContext).toStdString()}}});
    body["stream"] = false;
    if (structuredOutput)
        body["response_format"] = {
            {"type", "json_schema"},
            {"json_schema",
             {{"name", "affirmations"},
              {"schema",
               {{"type", "object"},
                {"properties",
                 {{"affirmations", {{"type", "array"}, {"items", {{"type", "string"}}}}}}},
                {"required", {"affirmations"}}}}}}};
    return QByteArray::fromStdString(body.dump());
}

QStringList affirmationsIn(const QString& message) {
    const QString answer = withoutThinking(message);
    QStringList texts = tidy(firstJsonList(answer));
    if (texts.isEmpty())
        texts = tidy(listLines(answer));
    return texts;
}

QStringList parseReply(const QByteArray& body) {
    const QString message = QString::fromStdString(messageContent(body));
    QStringList texts = affirmationsIn(message);
    if (texts.isEmpty()) {
        const QString firstLine = message.trimmed().section(u'\n', 0, 0).left(200);
        throw NoAffirmations("the model's answer held no affirmations; it began: \"" +
                             firstLine.toStdString() + "\"");
    }
    return texts;
}

} // namespace brevola::AffirmationPrompt
