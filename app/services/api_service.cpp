/*
 * Sends one generation request to the API server and turns the exchange into either a list of
 * texts or an ApiException with a short code. requestBody builds the JSON, postJson performs the
 * exchange, resultOf checks and reads a 200 answer, and errorCodeOf picks the code for every other
 * outcome, preferring a code from the answer's body where the status allows it. A server that is
 * not usable is refused before anything is sent.
 */
#include "services/api_service.h"

#include "core/logging.h"
#include "l10n/error_codes.h"
#include "services/network/json_body.h"
#include "services/network/json_post.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace brevola {

namespace {

QByteArray requestBody(const QStringList& goals, const QString& perspective,
                       const std::optional<QString>& personalContext) {
    // ordered_json keeps the members in the order they are set: goals, perspective, count,
    // personalContext.
    nlohmann::ordered_json body;
    body["goals"] = nlohmann::ordered_json::array();
    for (const QString& goal : goals)
        body["goals"].push_back(goal.toStdString());
    body["perspective"] = perspective.toStdString();
    body["count"] = ApiService::kAffirmationCount;
    // A missing and a whitespace-only context both end up empty and are left out.
    const QString context = personalContext.value_or(QString()).trimmed();
    if (!context.isEmpty())
        body["personalContext"] = context.toStdString();
    return QByteArray::fromStdString(body.dump());
}

// A 200 answer: the texts, after checking the shape the server promises.
GenerationResult resultOf(const QByteArray& body) {
    const nlohmann::json answer = readJson(body);
    GenerationResult result;
    // at() and get() throw when affirmations is missing or not an array of strings; that error
    // reaches the caller unchanged.
    for (const std::string& text : answer.at("affirmations").get<std::vector<std::string>>())
        result.affirmations.append(QString::fromStdString(text));
    const auto remaining = answer.find("remaining_requests_today");
    // The member may be absent or null; any other value that is not an integer rejects the whole
    // answer.
    if (remaining != answer.end() && !remaining->is_null() && !remaining->is_number_integer())
        throw std::runtime_error("remaining_requests_today is not a whole number");
    return result;
}

QString errorCodeOf(const HttpOutcome& outcome) {
    const auto bodyCodeOr = [&outcome](const QString& fallback) {
        return ApiService::extractErrorCode(outcome.body).value_or(fallback);
    };
    // No status means no HTTP answer arrived.
    if (!outcome.status)
        return outcome.timedOut ? ErrorCodes::timeout : ErrorCodes::networkError;
    const int status = *outcome.status;
    // 200 is handled by the caller, so this covers other 2xx statuses.
    if (status >= 200 && status < 300)
        return bodyCodeOr(ErrorCodes::serverError);
    if (status == 429)
        return bodyCodeOr(ErrorCodes::rateLimit);
    // 403 and 401 map to fixed codes whatever the body says.
    if (status == 403)
        return ErrorCodes::authRequired;
    if (status == 401)
        return ErrorCodes::authFailed;
    // A 500 whose body is {"code":"quota"} gives "quota"; without a usable code it gives
    // networkError.
    return bodyCodeOr(ErrorCodes::networkError);
}

} // namespace

ApiService::ApiService(QString deviceToken, ApiServer server,
                       std::chrono::milliseconds connectTimeout)
    : deviceToken_(std::move(deviceToken)), server_(std::move(server)),
      connectTimeout_(connectTimeout) {}

QCoro::Task<GenerationResult>
ApiService::generateAffirmations(QStringList goals, QString perspective,
                                 std::optional<QString> personalContext) {
    if (!server_.isUsable()) {
        qCWarning(lcNetwork).noquote() << "[ApiService]" << server_.refusal();
        throw ApiException(ErrorCodes::insecureServer);
    }
    const HttpOutcome outcome =
        co_await postJson(network_, server_.endpoint(kGeneratePath), deviceToken_,
                          requestBody(goals, perspective, personalContext), connectTimeout_);
    // Only exactly 200 counts as success.
    if (outcome.status == 200)
        co_return resultOf(outcome.body);
    const QString code = errorCodeOf(outcome);
    // A request dropped because the program is closing is no failure to report.
    if (!outcome.dropped)
        qCWarning(lcNetwork).noquote()
            << "[ApiService] Generation failed:" << code
            << (outcome.status ? QString::number(*outcome.status) : outcome.failure);
    throw ApiException(code);
}

std::optional<QString> ApiService::extractErrorCode(const QByteArray& body) {
    const std::optional<nlohmann::json> answer = tryReadJson(body);
    // Bodies that do not read as a JSON object give none.
    if (!answer || !answer->is_object())
        return std::nullopt;
    const auto code = answer->find("code");
    // {"code": ""} or {"code": 5} gives none as well.
    if (code == answer->end() || !code->is_string() || code->get<std::string>().empty())
        return std::nullopt;
    return QString::fromStdString(code->get<std::string>());
}

} // namespace brevola
