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

TEST_F(OwnModelServer, MessageInACodeFenceOrAfterThinkingIsRead) {
    const QString list = QString::fromStdString(nlohmann::json{
        {"affirmations", ChatCompletionsTestServer::jsonArray(ChatCompletionsTestServer::texts())}}
                                                    .dump());
    for (const QString& message :
         {QStringLiteral("```json\n%1\n```").arg(list),
          QStringLiteral("<think>They want JSON.</think>\n%1").arg(list)}) {
        server.setChatReply(ChatCompletionsTestServer::completion(message));
        EXPECT_EQ(generate().affirmations, ChatCompletionsTestServer::texts())
            << message.toStdString();
    }
}

struct FailedReply {
    const char* name;
    Reply reply;
    const char* code;
};

class OwnModelServerFailure : public OwnModelServer,
                              public ::testing::WithParamInterface<FailedReply> {};

TEST_P(OwnModelServerFailure, BecomesTheHostedErrorCodeAndNeverAPartialList) {
    server.setChatReply(GetParam().reply);
    EXPECT_EQ(failureCode(), QString::fromLatin1(GetParam().code));
}

INSTANTIATE_TEST_SUITE_P(
    Replies, OwnModelServerFailure,
    ::testing::Values(
        FailedReply{"FourteenItems",
                    ChatCompletionsTestServer::affirmations(ChatCompletionsTestServer::texts(14)),
                    "SERVER_ERROR"},
        FailedReply{"SixteenItems",
                    ChatCompletionsTestServer::affirmations(ChatCompletionsTestServer::texts(16)),
                    "SERVER_ERROR"},
        FailedReply{"MessageNotJson",
                    ChatCompletionsTestServer::completion(
                        "Here are your affirmations:\n1. I am calm\n2. I am strong"),
                    "SERVER_ERROR"},
        FailedReply{
            "BareList",
            ChatCompletionsTestServer::completion(QString::fromStdString(
                ChatCompletionsTestServer::jsonArray(ChatCompletionsTestServer::texts()).dump())),
            "SERVER_ERROR"},
        FailedReply{"BlankItem",
                    ChatCompletionsTestServer::affirmations(ChatCompletionsTestServer::texts(14)
                                                            << QStringLiteral("  ")),
                    "SERVER_ERROR"},
        FailedReply{"AnswerNotJson", Reply::html(200), "SERVER_ERROR"},
        FailedReply{"NoChoices", Reply::json(200, {{"choices", nlohmann::json::array()}}),
                    "SERVER_ERROR"},
        FailedReply{"Unauthorised",
                    Reply::json(401, {{"error", {{"message", "Incorrect API key provided"}}}}),
                    "AUTH_FAILED"},
        FailedReply{"Forbidden", Reply::empty(403), "AUTH_REQUIRED"},
        FailedReply{"ModelNotFound", ChatCompletionsTestServer::modelNotFound(), "NOT_FOUND"},
        FailedReply{"ModelNotFoundAs400",
                    Reply::json(400, {{"error", {{"code", "model_not_found"}}}}), "NOT_FOUND"},
        FailedReply{"RateLimited", Reply::empty(429), "RATE_LIMIT"},
        FailedReply{"ServerBroke", Reply::html(500), "SERVER_ERROR"},
        FailedReply{"BadRequest", Reply::empty(400), "NETWORK_ERROR"},
        FailedReply{"SilentServer", Reply::silence(), "TIMEOUT"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(OwnModelServer, RefusedConnectionIsANetworkError) {
    EXPECT_EQ(
        failureCode({ApiTestServer::refusedBaseUrl(), ChatCompletionsTestServer::kModel, kKey}),
        QStringLiteral("NETWORK_ERROR"));
}

TEST_F(OwnModelServer, KeyIsNeverSentInTheClearToAnotherComputer) {
    EXPECT_EQ(failureCode({QStringLiteral("http://192.0.2.10:8080"), "m", kKey}),
              QStringLiteral("INSECURE_SERVER"));
    EXPECT_EQ(failureCode({QStringLiteral("http://me:secret@127.0.0.1:9"), "m", QString()}),
              QStringLiteral("INSECURE_SERVER"));
}

TEST_F(OwnModelServer, KeyAppearsInNoLogLineAndNoError) {
    CapturedLog log;
    QStringList errors;
    for (const Reply& reply :
         {Reply::json(401, {{"error", {{"message", "bad key"}}}}),
          ChatCompletionsTestServer::completion(QStringLiteral("not json")), Reply::silence()}) {
        server.setChatReply(reply);
        errors << failureCode();
    }
    errors << failureCode({QStringLiteral("http://192.0.2.10"), "m", kKey});
    test::waitFor(client.testConnection(config()));

    EXPECT_TRUE(log.text().contains(QStringLiteral("AUTH_FAILED"))) << log.text().toStdString();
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
