/*
 * Tests ApiKeyStore over two kinds of secret store. The first is a desktop store on a bus without
 * secrets, where the key can only be held for the session. The second is an in-memory store, where
 * a saved key is read once and a blank key deletes it. setKey and key return tasks that
 * test::waitFor runs to completion, and keeping() then reports where the key is held.
 */
#include "services/generation/api_key_store.h"
#include "services/secrets/desktop_secret_store.h"
#include "support/bus_without_secrets.h"
#include "support/captured_log.h"
#include "support/memory_secret_store.h"
#include "support/wait_for.h"

#include <QSignalSpy>
#include <gtest/gtest.h>

using namespace brevola;
using namespace brevola::test;

namespace {

// A distinctive value, so the log check can show that the key itself is never written to the log.
const QString kKey = QStringLiteral("sk-session-only-8e21a7");

} // namespace

TEST(ApiKeyStore, WithoutASecretStoreTheKeyLivesOnlyForTheSession) {
    BusWithoutSecrets bus;
    // The desktop store must be asked over a running bus; without one, the session-only outcome
    // would not come from the store's own answer.
    ASSERT_TRUE(bus.isRunning()) << "dbus-daemon could not be started";
    CapturedLog log;
    DesktopSecretStore keychain;
    ApiKeyStore keys{keychain};
    QSignalSpy changed(&keys, &ApiKeyStore::changed);

    test::waitFor(keys.setKey(kKey));

    EXPECT_EQ(keys.keeping(), ApiKeyStore::Keeping::sessionOnly);
    EXPECT_EQ(test::waitFor(keys.key()), kKey);
    // Storing the key must emit changed exactly once, even when it only lands in the session.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_TRUE(log.text().contains(QStringLiteral("only until Brevola quits")))
        << log.text().toStdString();
    // The store itself was asked, through the module, and said why it could not keep the key.
    EXPECT_TRUE(log.text().contains(QStringLiteral("The secret store is not usable:")));
    // The absence of this message shows the module loaded and the refusal came from the store
    // itself.
    EXPECT_FALSE(log.text().contains(QStringLiteral("module could not be opened")));
    EXPECT_FALSE(log.text().contains(kKey));

    // A later start finds no key and says again that none can be kept.
    ApiKeyStore restarted{keychain};
    // The new ApiKeyStore shares the keychain but not the session, so the key set above is gone.
    EXPECT_EQ(test::waitFor(restarted.key()), QString());
    EXPECT_EQ(restarted.keeping(), ApiKeyStore::Keeping::sessionOnly);
}

TEST(ApiKeyStore, StoredKeyIsReadOnceAndABlankKeyRemovesIt) {
    MemorySecretStore store;
    store.secrets.insert(ApiKeyStore::kSecretName, kKey);
    ApiKeyStore keys{store};

    EXPECT_EQ(test::waitFor(keys.key()), kKey);
    store.secrets.insert(ApiKeyStore::kSecretName, QStringLiteral("changed behind our back"));
    // The answer stays the first value, so the key is cached after its first read and the store is
    // not read again.
    EXPECT_EQ(test::waitFor(keys.key()), kKey);

    // A key of only whitespace counts as blank and removes the stored secret.
    test::waitFor(keys.setKey(QStringLiteral("   ")));
    EXPECT_FALSE(store.secrets.contains(ApiKeyStore::kSecretName));
    EXPECT_EQ(test::waitFor(keys.key()), QString());
    // Removing the key does not change where keys are kept.
    EXPECT_EQ(keys.keeping(), ApiKeyStore::Keeping::secretStore);
}
