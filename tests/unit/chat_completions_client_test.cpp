#include "l10n/error_codes.h"
#include "services/network/api_exception.h"
#include "services/network/chat_completions_client.h"
#include "support/api_test_server.h"
#include "support/captured_log.h"
#include "support/chat_completions_test_server.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

using namespace brevola;
using namespace brevola::test;
using namespace std::chrono_literals;
using Reply = ChatCompletionsTestServer::Reply;

namespace {

const QString kKey = QStringLiteral("sk-test-7f3a9c1e5b2d4f60");
const QStringList kGoals{QStringLiteral("Confidence & Self-Trust"),
                         QStringLiteral("Focus & Productivity")};

// Short limits, so a silent server ends the call quickly.
ChatCompletionsClient::Timeouts quickTimeouts() {
    return {.connect = 2000ms, .answer = 300ms, .check = 300ms};
}

struct OwnModelServer : ::testing::Test {
    ModelServerConfig config(const QString& key = kKey) const {
        return {server.baseUrl(), ChatCompletionsTestServer::kModel, key};
    }
    GenerationResult generate(const QString& perspective = QStringLiteral("first_person"),
                              std::optional<QString> context = std::nullopt) {
        return test::waitFor(client.generateAffirmations(config(), kGoals, perspective, context));
    }
    // The code of the ApiException the generation fails with.
    QString failureCode(const ModelServerConfig& server) {
        try {
            test::waitFor(
                client.generateAffirmations(server, kGoals, QStringLiteral("first_person")));
        } catch (const ApiException& failure) {
            return failure.code();
        }
        return QStringLiteral("(no ApiException)");
    }
    QString failureCode() { return failureCode(config()); }
    // The user message of the last request the server saw.
    QString lastPrompt() const {
        const nlohmann::ordered_json body = server.chatRequests().last().json();
        return QString::fromStdString(body["messages"][1]["content"].get<std::string>());
    }

    ChatCompletionsTestServer server;
    ChatCompletionsClient client{quickTimeouts()};
};

} // namespace

TEST_F(OwnModelServer, ReturnsTheFifteenTextsAndSendsModelKeyAndJsonRequest) {
    const GenerationResult result = generate();

    EXPECT_EQ(result.affirmations, ChatCompletionsTestServer::texts());
    ASSERT_EQ(server.chatRequests().size(), 1);
    const ApiTestServer::Request request = server.chatRequests().first();
    EXPECT_EQ(request.method, "POST");
    EXPECT_EQ(request.headers.value("authorization"), "Bearer " + kKey.toUtf8());
    EXPECT_EQ(request.headers.value("content-type"), "application/json");
    const nlohmann::ordered_json body = request.json();
    EXPECT_EQ(body["model"], ChatCompletionsTestServer::kModel.toStdString());
    EXPECT_EQ(body["stream"], false);
    EXPECT_EQ(body["messages"][0]["role"], "system");
    EXPECT_NE(body["messages"][0]["content"].get<std::string>().find("exactly 15"),
              std::string::npos);
    EXPECT_FALSE(request.headers.contains("x-device-token"));
}

TEST_F(OwnModelServer, PromptCarriesGoalsPerspectiveAndContext) {
    generate(QStringLiteral("second_person"), QStringLiteral("  I teach piano to children \n"));
    const QString second = lastPrompt();
    for (const QString& goal : kGoals)
        EXPECT_TRUE(second.contains(goal)) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("second person"))) << second.toStdString();
    EXPECT_TRUE(second.contains(QStringLiteral("About the person: I teach piano to children\n")))
        << second.toStdString();

    generate(QStringLiteral("first_person"), QStringLiteral("   "));
    const QString first = lastPrompt();
    EXPECT_TRUE(first.contains(QStringLiteral("first person"))) << first.toStdString();
    EXPECT_FALSE(first.contains(QStringLiteral("second person")));
    EXPECT_FALSE(first.contains(QStringLiteral("About the person")));
}

TEST_F(OwnModelServer, WithoutAKeyNoAuthorizationIsSent) {
    test::waitFor(
        client.generateAffirmations(config(QString()), kGoals, QStringLiteral("first_person")));
    EXPECT_FALSE(server.chatRequests().last().headers.contains("authorization"));
}

TEST_F(OwnModelServer, RootAndV1AddressesReachTheSameEndpoint) {
    for (const QString& base : {server.baseUrl(), server.baseUrl() + QStringLiteral("/"),
                                server.baseUrl() + QStringLiteral("/v1/")}) {
        const ModelServerConfig at{base, ChatCompletionsTestServer::kModel, kKey};
        EXPECT_EQ(test::waitFor(client.generateAffirmations(at, kGoals, "first_person"))
                      .affirmations.size(),
                  15)
            << base.toStdString();
    }
    EXPECT_EQ(server.chatRequests().size(), 3);
}

struct AnswerCase {
    const char* name;
    QString message;
    QStringList expected;
};

// Small local models rarely answer in exactly the form asked for; whatever list of texts an
// answer holds is taken.
TEST_F(OwnModelServer, AnswersAreReadLeniently) {
    using Server = ChatCompletionsTestServer;
    const QStringList fifteen = Server::texts();
    const QString object =
        QString::fromStdString(nlohmann::json{{"affirmations", Server::jsonArray(fifteen)}}.dump());
    const QString bare = QString::fromStdString(Server::jsonArray(fifteen).dump());
    const AnswerCase cases[] = {
        {"exactly 15", object, fifteen},
        {"14",
         QString::fromStdString(
             nlohmann::json{{"affirmations", Server::jsonArray(Server::texts(14))}}.dump()),
         Server::texts(14)},
        {"16, cut to 15",
         QString::fromStdString(
             nlohmann::json{{"affirmations", Server::jsonArray(Server::texts(16))}}.dump()),
         fifteen},
        {"bare array", bare, fifteen},
        {"other member name",
         QString::fromStdString(nlohmann::json{{"items", Server::jsonArray(fifteen)}}.dump()),
         fifteen},
        {"prose then JSON", QStringLiteral("Sure! Here they are:\n%1\nEnjoy.").arg(object),
         fifteen},
        {"fenced", QStringLiteral("```json\n%1\n```").arg(object), fifteen},
        {"thinking then JSON",
         QStringLiteral("<think>They want [a list]. {ok}</think>\n%1").arg(bare), fifteen},
        {"numbered list",
         QStringLiteral("Here you go:\n1. I am calm\n2) I am strong\n3. \"I rest well\"\n"),
         {"I am calm", "I am strong", "I rest well"}},
        {"bulleted list",
         QStringLiteral("- I am calm\n* I am strong\n\u2022 **I rest well**"),
         {"I am calm", "I am strong", "I rest well"}},
        {"blanks and repeats dropped",
         QStringLiteral(R"(["  I am calm ", "", "I am calm", "i am CALM", 7, "I rest"])"),
         {"I am calm", "I rest"}},
    };
    for (const AnswerCase& row : cases) {
        SCOPED_TRACE(row.name);
        server.setChatReply(ChatCompletionsTestServer::completion(row.message));
        EXPECT_EQ(generate().affirmations, row.expected);
    }
}

TEST_F(OwnModelServer, AsksForAJsonSchemaAndDropsItWhenTheServerRefusesIt) {
    generate();
    const nlohmann::ordered_json asked = server.chatRequests().last().json();
    EXPECT_EQ(asked["response_format"]["type"], "json_schema");
    EXPECT_EQ(
        asked["response_format"]["json_schema"]["schema"]["properties"]["affirmations"]["type"],
        "array");

    server.queueChatReply(
        Reply::json(400, {{"error", {{"message", "response_format is not supported"}}}}));
    EXPECT_EQ(generate().affirmations, ChatCompletionsTestServer::texts());
    const QList<ApiTestServer::Request> requests = server.chatRequests();
    ASSERT_EQ(requests.size(), 3);
    EXPECT_TRUE(requests[1].json().contains("response_format"));
    EXPECT_FALSE(requests[2].json().contains("response_format"));
}

struct FailedReply {
    const char* name;
    Reply reply;
    QString code;
    std::optional<QString> detail = std::nullopt;
};

class OwnModelServerFailure : public OwnModelServer,
                              public ::testing::WithParamInterface<FailedReply> {};

TEST_P(OwnModelServerFailure, NamesTheCause) {
    server.setChatReply(GetParam().reply);
    try {
        generate();
        ADD_FAILURE() << "no ApiException";
    } catch (const ApiException& failure) {
        EXPECT_EQ(failure.code(), GetParam().code);
        EXPECT_EQ(failure.detail(), GetParam().detail);
    }
}

namespace Codes = ModelServerCodes;
INSTANTIATE_TEST_SUITE_P(
    Replies, OwnModelServerFailure,
    ::testing::Values(
        FailedReply{"Empty", ChatCompletionsTestServer::completion(QString()),
                    Codes::noAffirmations},
        FailedReply{"OnlyBlanks", ChatCompletionsTestServer::completion("  \n\t \n"),
                    Codes::noAffirmations},
        FailedReply{"NotJsonAtAll",
                    ChatCompletionsTestServer::completion("I cannot help with that request."),
                    Codes::noAffirmations},
        FailedReply{"EmptyList", ChatCompletionsTestServer::affirmations({}),
                    Codes::noAffirmations},
        FailedReply{"AnswerNotJson", Reply::html(200), Codes::notChatCompletions},
        FailedReply{"NoChoices", Reply::json(200, {{"choices", nlohmann::json::array()}}),
                    Codes::notChatCompletions},
        FailedReply{"Unauthorised",
                    Reply::json(401, {{"error", {{"message", "Incorrect API key provided"}}}}),
                    Codes::keyRefused},
        FailedReply{"Forbidden", Reply::empty(403), Codes::keyRefused},
        FailedReply{"ModelNotFound", ChatCompletionsTestServer::modelNotFound(),
                    Codes::modelUnknown, ChatCompletionsTestServer::kModel},
        FailedReply{"ModelNotFoundAs400",
                    Reply::json(400, {{"error", {{"code", "model_not_found"}}}}),
                    Codes::modelUnknown, ChatCompletionsTestServer::kModel},
        FailedReply{"MessageOfTheServer",
                    Reply::json(400, {{"error", {{"message", "stream must be true"}}}}),
                    Codes::serverSaid, QStringLiteral("stream must be true")},
        FailedReply{
            "KeyInTheMessageIsHidden",
            Reply::json(400, {{"error", {{"message", "Invalid key " + kKey.toStdString()}}}}),
            Codes::serverSaid, QStringLiteral("Invalid key \u2026")},
        FailedReply{"OllamaStyleMessage", Reply::json(500, {{"error", "model is loading"}}),
                    Codes::serverSaid, QStringLiteral("model is loading")},
        FailedReply{"LongMessageIsShortened", Reply::json(500, {{"error", std::string(400, 'x')}}),
                    Codes::serverSaid, QString(159, u'x') + QChar(0x2026)},
        FailedReply{"RateLimitedWithoutWords", Reply::empty(429), Codes::status,
                    QStringLiteral("429")},
        FailedReply{"ServerBroke", Reply::html(500), Codes::status, QStringLiteral("500")},
        FailedReply{"SilentServer", Reply::silence(), Codes::timedOut},
        FailedReply{"Reset", Reply::connectionReset(), Codes::unreachable}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnModelServer, RefusedConnectionIsNamed) {
    EXPECT_EQ(
        failureCode({ApiTestServer::refusedBaseUrl(), ChatCompletionsTestServer::kModel, kKey}),
        Codes::refused);
}

TEST_F(OwnModelServer, KeyIsNeverSentInTheClearToAnotherComputer) {
    EXPECT_EQ(failureCode({QStringLiteral("http://192.0.2.10:8080"), "m", kKey}),
              Codes::unusableAddress);
    EXPECT_EQ(failureCode({QStringLiteral("http://me:secret@127.0.0.1:9"), "m", QString()}),
              Codes::unusableAddress);
}

TEST_F(OwnModelServer, KeyAppearsInNoLogLineAndNoError) {
    CapturedLog log;
    QStringList errors;
    for (const Reply& reply :
         {Reply::json(401, {{"error", {{"message", "bad key"}}}}),
          Reply::json(400, {{"error", {{"message", "Invalid key " + kKey.toStdString()}}}}),
          ChatCompletionsTestServer::completion(QStringLiteral("not json")), Reply::silence()}) {
        server.setChatReply(reply);
        errors << failureCode();
    }
    errors << failureCode({QStringLiteral("http://192.0.2.10"), "m", kKey});
    test::waitFor(client.testConnection(config()));

    EXPECT_TRUE(log.text().contains(Codes::keyRefused)) << log.text().toStdString();
    EXPECT_FALSE(log.text().contains(kKey)) << log.text().toStdString();
    EXPECT_FALSE(errors.join(u' ').contains(kKey));
}

struct ConnectionCase {
    const char* name;
    std::optional<Reply> models;
    std::optional<Reply> chat;
    ConnectionCheck expected;
};

class OwnModelServerCheck : public OwnModelServer,
                            public ::testing::WithParamInterface<ConnectionCase> {};

TEST_P(OwnModelServerCheck, TellsWhatIsWrong) {
    if (GetParam().models)
        server.setModelsReply(*GetParam().models);
    if (GetParam().chat)
        server.setChatReply(*GetParam().chat);
    EXPECT_EQ(test::waitFor(client.testConnection(config())), GetParam().expected);
}

const Reply kOtherModelListed =
    Reply::json(200, {{"object", "list"}, {"data", {{{"id", "some-other.gguf"}}}}});

INSTANTIATE_TEST_SUITE_P(
    Servers, OwnModelServerCheck,
    ::testing::Values(
        ConnectionCase{"ModelListed", std::nullopt, std::nullopt, ConnectionCheck::ok},
        // llama.cpp lists its file name and answers for any model name.
        ConnectionCase{"AnswersForAnyName", kOtherModelListed, std::nullopt, ConnectionCheck::ok},
        ConnectionCase{"ModelUnknown", kOtherModelListed,
                       ChatCompletionsTestServer::modelNotFound(), ConnectionCheck::modelUnknown},
        ConnectionCase{"KeyRefused", Reply::empty(401), std::nullopt,
                       ConnectionCheck::unauthorised},
        ConnectionCase{"KeyRefusedOnlyForChat", kOtherModelListed, Reply::empty(403),
                       ConnectionCheck::unauthorised},
        ConnectionCase{"WebPage", Reply::html(200), std::nullopt, ConnectionCheck::notThatDialect},
        ConnectionCase{"NoModelsPath", Reply::empty(404), std::nullopt,
                       ConnectionCheck::notThatDialect},
        ConnectionCase{"ChatIsNotACompletion", kOtherModelListed, Reply::json(200, {{"ok", true}}),
                       ConnectionCheck::notThatDialect},
        ConnectionCase{"Silent", Reply::silence(), std::nullopt, ConnectionCheck::timedOut}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnModelServer, CheckTellsARefusedPortAndAnUnusableAddress) {
    EXPECT_EQ(test::waitFor(client.testConnection(
                  {ApiTestServer::refusedBaseUrl(), ChatCompletionsTestServer::kModel, kKey})),
              ConnectionCheck::refused);
    EXPECT_EQ(test::waitFor(client.testConnection({QStringLiteral("ftp://127.0.0.1"), "m", {}})),
              ConnectionCheck::unusableAddress);
    EXPECT_TRUE(server.requests().isEmpty());
}
