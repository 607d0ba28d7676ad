/*
 * Tests GenerationService's choice between the hosted ApiService and a chat-completions server
 * named by the user, with the fixture owning both test servers, an in-memory secret store and a
 * ServiceStack. chooseOwnServer appends spaces to the server address, and the key is set with
 * spaces around it, so trimming is exercised along the way. The tests check where requests go, the
 * bearer header, error mapping, that the provider survives a reload of the settings, and that the
 * key stays in the secret store rather than in the database settings.
 */
#include "l10n/error_codes.h"
#include "services/generation_service.h"
#include "services/network/api_exception.h"
#include "support/api_test_server.h"
#include "support/chat_completions_test_server.h"
#include "support/memory_secret_store.h"
#include "support/service_stack.h"
#include "support/wait_for.h"

#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

namespace {

const QString kKey = QStringLiteral("sk-local-51c0ffee9d");
const QStringList kGoals{QStringLiteral("Health & Energy")};

struct Generation : ::testing::Test {
    GenerationResult generate() {
        // Waits for the asynchronous generation and returns its result.
        return test::waitFor(generation.generateAffirmations(kGoals, "second_person", "I run"));
    }
    void chooseOwnServer() {
        stack.settings.setGenerationProvider({GenerationProviderKind::ownServer,
                                              ownServer.baseUrl() + QStringLiteral("  "),
                                              ChatCompletionsTestServer::kModel});
    }

    ServiceStack stack;
    ApiTestServer hostedServer;
    ApiService hosted{QStringLiteral("device-token"), hostedServer.server()};
    ChatCompletionsTestServer ownServer;
    MemorySecretStore secrets;
    // Members initialise in declaration order, so generation must stay after settings, hosted and
    // secrets, which it takes by reference.
    GenerationService generation{stack.settings, hosted, secrets};
};

} // namespace

TEST_F(Generation, HostedServiceIsTheDefaultAndStaysUnchanged) {
    EXPECT_EQ(stack.settings.generationProvider().kind, GenerationProviderKind::hosted);
    EXPECT_EQ(generate().affirmations, ApiTestServer::generatedTexts());
    EXPECT_EQ(hostedServer.requests().size(), 1);
    EXPECT_TRUE(ownServer.requests().isEmpty());
}

TEST_F(Generation, OwnServerGetsTheCallWithTheStoredKey) {
    chooseOwnServer();
    // The key is set with spaces around it; the header and the stored secret below must carry it
    // trimmed.
    test::waitFor(generation.apiKey().setKey(QStringLiteral(" %1 ").arg(kKey)));

    EXPECT_EQ(generate().affirmations, ChatCompletionsTestServer::texts());
    generate();
    EXPECT_TRUE(hostedServer.requests().isEmpty());
    ASSERT_EQ(ownServer.chatRequests().size(), 2);
    for (const ApiTestServer::Request& request : ownServer.chatRequests())
        EXPECT_EQ(request.headers.value("authorization"), "Bearer " + kKey.toUtf8());
    EXPECT_EQ(secrets.secrets.value(ApiKeyStore::kSecretName), kKey);
    EXPECT_EQ(generation.apiKey().keeping(), ApiKeyStore::Keeping::secretStore);
}

TEST_F(Generation, OwnServerFailureIsAnApiException) {
    chooseOwnServer();
    ownServer.setChatReply(ChatCompletionsTestServer::modelNotFound());
    try {
        generate();
        FAIL() << "the generation did not fail";
    } catch (const ApiException& failure) {
        EXPECT_EQ(failure.code(), ModelServerCodes::modelUnknown);
        // The failure's detail names the configured model.
        EXPECT_EQ(failure.detail(), ChatCompletionsTestServer::kModel);
    }
}

TEST_F(Generation, ProviderChoiceSurvivesARestartButTheKeyNeverReachesTheDatabase) {
    chooseOwnServer();
    test::waitFor(generation.apiKey().setKey(kKey));

    // A second SettingsService reads the same storage, as the next start would; its base URL must
    // come back without the appended spaces.
    SettingsService reloaded{stack.storage, stack.bridge, stack.clock};
    test::waitFor(reloaded.loadSettings());
    const GenerationProvider expected{GenerationProviderKind::ownServer, ownServer.baseUrl(),
                                      ChatCompletionsTestServer::kModel};
    EXPECT_EQ(reloaded.generationProvider(), expected);
    EXPECT_EQ(stack.storage.getSetting(QStringLiteral("generation_provider")),
              QStringLiteral("own_server"));
    // The key must not appear in any stored setting value.
    for (const QString& value : stack.storage.getAllSettings())
        EXPECT_FALSE(value.contains(kKey));
}

TEST_F(Generation, UnknownStoredProviderMeansTheHostedService) {
    // "OwnServer" differs in case from the stored "own_server", so it counts as unknown and the
    // hosted service is used.
    stack.storage.setSetting(QStringLiteral("generation_provider"), QStringLiteral("OwnServer"));
    SettingsService reloaded{stack.storage, stack.bridge, stack.clock};
    test::waitFor(reloaded.loadSettings());
    EXPECT_EQ(reloaded.generationProvider().kind, GenerationProviderKind::hosted);
}

TEST_F(Generation, ConnectionTestUsesWhatTheUserTyped) {
    // The address is passed with spaces and a /v1 suffix and the check still reports ok, using the
    // typed key rather than a stored one.
    EXPECT_EQ(
        test::waitFor(generation.testConnection(QStringLiteral(" %1/v1 ").arg(ownServer.baseUrl()),
                                                ChatCompletionsTestServer::kModel, kKey)),
        ConnectionCheck::ok);
    EXPECT_EQ(ownServer.requests().last().headers.value("authorization"),
              "Bearer " + kKey.toUtf8());
}
