#include "app_services.h"
#include "screens/onboarding/focus_area_list.h"
#include "screens/onboarding/focus_area_row.h"
#include "screens/onboarding/onboarding_screen.h"
#include "screens/onboarding/ready_step.h"
#include "screens/onboarding/welcome_step.h"
#include "services/tray_service.h"
#include "support/network_services.h"
#include "support/service_stack.h"
#include "widgets/eventually.h"
#include "widgets/expected_warnings.h"
#include "widgets/notice_bar.h"

#include <QCheckBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace brevola;
using namespace brevola::test;

namespace {

// The first-run screen on real services, a real database file and a local API server.
class OnboardingTest : public ::testing::Test {
protected:
    ServiceStack stack;
    NetworkServices network{stack.clock};
    ApiService unreachable{NetworkServices::kDeviceToken,
                           ApiServer::at(ApiTestServer::refusedBaseUrl())};
    TrayService tray{stack.overlay, stack.settings, stack.clock, [](int) {}};
    std::unique_ptr<AppServices> services;
    std::unique_ptr<OnboardingScreen> screen;

    void open(ApiService& api) {
        services = std::make_unique<AppServices>(AppServices{stack.storage, stack.settings,
                                                             stack.affirmations, network.speech,
                                                             stack.overlay, tray, api});
        screen = std::make_unique<OnboardingScreen>(*services);
        screen->resize(900, 700);
        screen->show();
    }

    void tick(GoalCategory goal) {
        QTest::mouseClick(&screen->focusAreas().row(goal), Qt::LeftButton);
    }
    void next() { QTest::mouseClick(&screen->primaryButton(), Qt::LeftButton); }

    // Welcome → focus areas with the goals ticked in order → ready, then waits out the
    // preparation.
    void completeWith(const QList<GoalCategory>& goals) {
        next();
        for (GoalCategory goal : goals)
            tick(goal);
        next();
        ASSERT_TRUE(eventually([&] { return !screen->isBusy(); }, 5000));
    }

    QStringList previewTexts() const {
        QStringList texts;
        for (const QVariant& request : stack.host.argumentsOf(QStringLiteral("showOverlay")))
            texts.append(request.toMap().value(QStringLiteral("text")).toString());
        return texts;
    }

    QStringList categoriesOfActive() const {
        QStringList categories;
        for (const Affirmation& affirmation : stack.affirmations.activeAffirmations())
            categories.append(affirmation.category().value_or(QString()));
        return categories;
    }
};

TEST_F(OnboardingTest, TryItNowAndTickingFlashPreviewsButUntickingDoesNot) {
    open(network.api);
    QTest::mouseClick(&screen->welcomeStep().tryItNowButton(), Qt::LeftButton);
    next();
    tick(GoalCategory::focus);
    tick(GoalCategory::focus);
    ASSERT_TRUE(eventually([&] { return previewTexts().size() == 2; }));
    QTest::qWait(50);
    EXPECT_EQ(previewTexts(), (QStringList{"I am becoming who I choose to be",
                                           "I direct my attention with precision"}));
    EXPECT_TRUE(screen->selectedGoals().isEmpty());
}

TEST_F(OnboardingTest, NoFocusAreaKeepsTheUserOnTheStepWithARedNotice) {
    open(network.api);
    next();
    next();
    EXPECT_EQ(screen->step(), OnboardingScreen::kFocusAreasStep);
    EXPECT_EQ(screen->notices().text(), "Please select at least one focus area");
    EXPECT_EQ(screen->notices().background(), QColor("#EF4444"));
    EXPECT_FALSE(stack.settings.settings().onboardingComplete);
}

TEST_F(OnboardingTest, GeneratedAffirmationsAreAddedForTheGoalsInTheOrderTicked) {
    open(network.api);
    completeWith({GoalCategory::focus, GoalCategory::confidence});

    const AppSettings& settings = stack.settings.settings();
    EXPECT_EQ(stack.settings.selectedGoals(), (QStringList{"focus", "confidence"}));
    EXPECT_EQ(stack.storage.getSetting(QStringLiteral("selected_goals")), "focus,confidence");
    EXPECT_EQ(settings.perspective, Perspective::firstPerson);
    EXPECT_EQ(settings.flashDurationMs, 750);
    EXPECT_TRUE(settings.onboardingComplete);

    const auto requests = network.server.requestsTo(ApiTestServer::kGeneratePath);
    ASSERT_EQ(requests.size(), 1);
    const nlohmann::ordered_json body = requests.first().json();
    EXPECT_EQ(body["goals"],
              nlohmann::ordered_json({"Focus & Productivity", "Confidence & Self-Trust"}));
    EXPECT_EQ(body["perspective"], "first_person");

    const QList<Affirmation> generated = stack.affirmations.getByCategory("ai_generated");
    ASSERT_EQ(generated.size(), ApiTestServer::generatedTexts().size());
    EXPECT_EQ(generated.first().content(), ApiTestServer::generatedTexts().first());
    EXPECT_TRUE(generated.first().isCustom());
    const QStringList active = categoriesOfActive();
    EXPECT_EQ(QSet<QString>(active.begin(), active.end()), QSet<QString>{"ai_generated"});
    EXPECT_EQ(screen->readyStep().readyText(), "Your personalised affirmations are ready!\n"
                                               "You can customise everything in Settings.");

    QSignalSpy finished(screen.get(), &OnboardingScreen::finished);
    EXPECT_EQ(screen->primaryButton().text(), "Get Started");
    next();
    EXPECT_EQ(finished.size(), 1);
}

TEST_F(OnboardingTest, WithTheServerDownTheBuiltInAffirmationsOfTheChosenAreasAreSwitchedOn) {
    const auto builtIn = [this](const char* id, const char* text, const char* category) {
        stack.seed({.id = id,
                    .content = text,
                    .category = QString::fromUtf8(category),
                    .isActive = false,
                    .isCustom = false});
    };
    builtIn("default_1", "I sleep, eat and move like an athlete", "health");
    builtIn("default_2", "My energy lasts the whole day", "health");
    builtIn("default_3", "I create and capture value", "wealth");
    const ExpectedWarnings refused;
    open(unreachable);
    completeWith({GoalCategory::health});

    const QList<Affirmation> health = stack.affirmations.getByCategory("health");
    ASSERT_EQ(health.size(), 2);
    for (const Affirmation& affirmation : health)
        EXPECT_TRUE(affirmation.isActive()) << affirmation.content().toStdString();
    EXPECT_FALSE(categoriesOfActive().contains("wealth"));
    EXPECT_TRUE(stack.affirmations.getByCategory("ai_generated").isEmpty());
    EXPECT_EQ(screen->readyStep().readyText(), "We've set up default affirmations for now.\n"
                                               "You can generate personalised ones in Settings.");
    EXPECT_TRUE(stack.settings.settings().onboardingComplete);
}

TEST_F(OnboardingTest, BackWhilePreparingKeepsTheButtonDisabledAndContinueRunsItAgain) {
    const ExpectedWarnings rateLimited;
    network.server.setReply(ApiTestServer::kGeneratePath,
                            ApiTestServer::Reply::json(429, {{"code", "RATE_LIMIT"}}));
    open(network.api);
    next();
    tick(GoalCategory::wealth);
    next();
    ASSERT_TRUE(screen->isBusy());
    EXPECT_FALSE(screen->primaryButton().isEnabled());
    EXPECT_TRUE(screen->readyStep().isPreparing());
    QTest::mouseClick(&screen->backButton(), Qt::LeftButton);
    EXPECT_EQ(screen->step(), OnboardingScreen::kFocusAreasStep);
    EXPECT_FALSE(screen->primaryButton().isEnabled());

    ASSERT_TRUE(eventually([&] { return !screen->isBusy(); }, 5000));
    EXPECT_EQ(screen->primaryButton().text(), "Continue");
    next();
    ASSERT_TRUE(eventually([&] { return !screen->isBusy(); }, 5000));
    EXPECT_EQ(network.server.requestsTo(ApiTestServer::kGeneratePath).size(), 2);
    EXPECT_EQ(screen->step(), OnboardingScreen::kReadyStep);
}

TEST_F(OnboardingTest, WorkEndingAfterTheScreenIsGoneLeavesItAlone) {
    open(network.api);
    next();
    tick(GoalCategory::purpose);
    next();
    screen.reset();
    ASSERT_TRUE(eventually([&] { return stack.settings.settings().onboardingComplete; }, 5000));
    QTest::qWait(600);
    EXPECT_FALSE(stack.affirmations.getByCategory("ai_generated").isEmpty());
}

} // namespace
