#include "services/network/network_on_demand.h"
#include "support/api_test_server.h"
#include "support/wait_for.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <gtest/gtest.h>

using namespace brevola;

namespace {

// Installs Qt's own German texts, as a German interface does, for the test's length.
struct GermanQtTexts {
    GermanQtTexts() {
        loaded =
            translator.load(QLocale(QLocale::German), QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath));
        QCoreApplication::installTranslator(&translator);
    }
    ~GermanQtTexts() { QCoreApplication::removeTranslator(&translator); }
    QTranslator translator;
    bool loaded = false;
};

TEST(NetworkOnDemand, AFailureIsToldInEnglishWhateverTheInterfaceLanguage) {
    GermanQtTexts german;
    ASSERT_TRUE(german.loaded) << "qtbase_de.qm is missing (qt6-translations-l10n)";
    const QUrl refused(test::ApiTestServer::refusedBaseUrl());
    NetworkOnDemand network;

    const HttpOutcome outcome = test::waitFor(network.exchange({.url = refused}));

    EXPECT_EQ(outcome.status, std::nullopt);
    EXPECT_TRUE(outcome.refused);
    EXPECT_EQ(outcome.failure,
              QStringLiteral("the connection was refused (127.0.0.1:%1)").arg(refused.port()));
}

} // namespace
