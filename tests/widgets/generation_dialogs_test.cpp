#include "l10n/app_localizations.h"
#include "screens/generation/ai_generation_section.h"
#include "screens/generation/generate_ai_dialog.h"
#include "support/chat_completions_test_server.h"
#include "widgets/app_service_stack.h"
#include "widgets/eventually.h"
#include "widgets/expected_warnings.h"
#include "widgets/wrapping_text.h"

#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

using namespace brevola;
using namespace brevola::test;

namespace {

// Both ways of generating, on real services and a local API server.
class GenerationTest : public ::testing::Test, public AppServiceStack {
protected:
    void replyToGeneration(ApiTestServer::Reply reply) {
        network.server.setReply(ApiTestServer::kGeneratePath, std::move(reply));
    }
    qsizetype generatedCount() const {
        return stack.affirmations.getByCategory(QStringLiteral("ai_generated")).size();
    }
    nlohmann::ordered_json lastRequest() const {
        return network.server.requestsTo(ApiTestServer::kGeneratePath).last().json();
    }
};

class GenerateDialogTest : public GenerationTest {
protected:
    QPointer<GenerateAIDialog> dialog;

    void SetUp() override {
        stack.settings.setSelectedGoals({"focus", "retired_goal"});
        stack.settings.setPersonalContext(QStringLiteral("I run a bakery"));
        dialog = new GenerateAIDialog(services);
        dialog->open();
    }
    void TearDown() override { delete dialog; }
};

TEST_F(GenerateDialogTest, AddsEveryNewTextAndReportsWhatTheServerSent) {
    const QStringList texts = ApiTestServer::generatedTexts();
    stack.affirmations.addAffirmations(texts.mid(0, 3));
    QSignalSpy generated(dialog.data(), &GenerateAIDialog::generated);
    QTest::mouseClick(&dialog->generateButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog->cancelButton().isEnabled());
    EXPECT_EQ(dialog->generateButton().text(), "Generating...");

    ASSERT_TRUE(eventually([&] { return !generated.isEmpty(); }, 5000));
    EXPECT_EQ(generated.first().first().toInt(), texts.size());
    EXPECT_EQ(generatedCount(), texts.size() - 3);
    EXPECT_TRUE(eventually([&] { return !dialog; }));
    const nlohmann::ordered_json body = lastRequest();
    EXPECT_EQ(body["goals"], nlohmann::ordered_json({"Focus & Productivity", "retired_goal"}));
    EXPECT_EQ(body["personalContext"], "I run a bakery");
}

TEST_F(GenerateDialogTest, ARateLimitShowsTheExceptionAndLetsTheUserTryAgain) {
    const ExpectedWarnings rateLimited;
    replyToGeneration(ApiTestServer::Reply::empty(429));
    dialog->generate();
    ASSERT_TRUE(eventually([&] { return !dialog->isGenerating(); }, 5000));
    EXPECT_EQ(dialog->errorText(), "ApiException(code: RATE_LIMIT)");
    EXPECT_TRUE(dialog->generateButton().isEnabled());
    EXPECT_TRUE(dialog->cancelButton().isEnabled());
    EXPECT_EQ(generatedCount(), 0);
}

TEST_F(GenerateDialogTest, ClosingTheDialogWhileWaitingDropsTheLateAnswer) {
    replyToGeneration(ApiTestServer::Reply::silence());
    dialog->generate();
    ASSERT_TRUE(eventually(
        [&] { return !network.server.requestsTo(ApiTestServer::kGeneratePath).isEmpty(); }));
    dialog->close();
    EXPECT_TRUE(eventually([&] { return !dialog; }));
    QTest::qWait(100);
    EXPECT_EQ(generatedCount(), 0);
}

class GenerationSectionTest : public GenerationTest {
protected:
    std::unique_ptr<AIGenerationSection> section;

    void open() {
        section = std::make_unique<AIGenerationSection>(services);
        section->show();
    }
    void generate() {
        QTest::mouseClick(&section->generateButton(), Qt::LeftButton);
        ASSERT_TRUE(eventually([&] { return !section->isGenerating(); }, 5000));
    }
};

TEST_F(GenerationSectionTest, SavesTheTrimmedContextAndGoalsThenAddsTheTexts) {
    open();
    section->contextField().setPlainText(QStringLiteral("  I coach a rowing team \n"));
    QTest::mouseClick(&section->chip(GoalCategory::discipline), Qt::LeftButton);
    QTest::mouseClick(&section->chip(GoalCategory::leadership), Qt::LeftButton);
    QSignalSpy generated(section.get(), &AIGenerationSection::generated);
    generate();

    EXPECT_EQ(stack.settings.personalContext(), "I coach a rowing team");
    EXPECT_EQ(stack.settings.selectedGoals(), (QStringList{"discipline", "leadership"}));
    const nlohmann::ordered_json body = lastRequest();
    EXPECT_EQ(body["goals"],
              nlohmann::ordered_json({"Discipline & Consistency", "Leadership & Influence"}));
    EXPECT_EQ(body["personalContext"], "I coach a rowing team");
    ASSERT_EQ(generated.size(), 1);
    EXPECT_EQ(generatedCount(), ApiTestServer::generatedTexts().size());
    EXPECT_TRUE(section->errorText().isEmpty());
}

TEST_F(GenerationSectionTest, ARateLimitShowsTheLocalisedSentence) {
    const ExpectedWarnings rateLimited;
    replyToGeneration(ApiTestServer::Reply::empty(429));
    stack.settings.setSelectedGoals({"focus"});
    open();
    generate();
    EXPECT_EQ(section->errorText(), AppLocalizations::apiErrorRateLimit());
    EXPECT_TRUE(section->generateButton().isEnabled());
}

TEST_F(GenerationSectionTest, NoFocusAreaAsksForOneAndChangesNoSetting) {
    stack.settings.setSelectedGoals({"focus"});
    open();
    QTest::mouseClick(&section->chip(GoalCategory::focus), Qt::LeftButton);
    section->contextField().setPlainText(QStringLiteral("changed"));
    QTest::mouseClick(&section->generateButton(), Qt::LeftButton);
    EXPECT_EQ(section->errorText(), "Please select at least one focus area");
    EXPECT_EQ(stack.settings.selectedGoals(), QStringList{"focus"});
    EXPECT_TRUE(stack.settings.personalContext().isEmpty());
    EXPECT_TRUE(network.server.requestsTo(ApiTestServer::kGeneratePath).isEmpty());
}

TEST_F(GenerationSectionTest, ASavedGoalThatIsNoLongerACategoryBecomesConfidence) {
    stack.settings.setSelectedGoals({"retired_goal", "focus"});
    open();
    EXPECT_EQ(section->selectedGoals(),
              (QList<GoalCategory>{GoalCategory::confidence, GoalCategory::focus}));
    EXPECT_TRUE(section->chip(GoalCategory::confidence).isChecked());
    generate();
    EXPECT_EQ(stack.settings.selectedGoals(), (QStringList{"confidence", "focus"}));
}

TEST_F(GenerationSectionTest, TheContextStopsAtFiveHundredCharacters) {
    open();
    section->contextField().setPlainText(QString(600, u'x'));
    EXPECT_EQ(section->contextField().toPlainText().size(), AIGenerationSection::kMaxContextLength);
}

// A model server's failure can be long and hold words no line can take: a web address, a
// key, a model name. The error box shows all of it, wrapped inside the dialog, over a small
// and a large main window alike.
TEST_F(GenerationTest, TheGenerateDialogShowsAWholeLongErrorWrapped) {
    using Reply = ChatCompletionsTestServer::Reply;
    ChatCompletionsTestServer modelServer;
    stack.settings.setSelectedGoals({QStringLiteral("focus")});
    const QString token = QStringLiteral("x7Kq").repeated(75);
    // The server's own words are cut at 160 characters; these stay below.
    const QString address =
        QStringLiteral("https://models.example.org/v1/deployments/") + QString(80, u'a');
    const QString sentence = QStringLiteral("the deployment is paused; see ");
    const struct {
        const char* name;
        QString model;
        Reply reply;
        QString shown;
    } cases[] = {
        {"a 300-character model name", token, ChatCompletionsTestServer::modelNotFound(),
         AppLocalizations::modelServerModelUnknown(token)},
        {"words and then an address", ChatCompletionsTestServer::kModel,
         Reply::json(400, {{"error", {{"message", (sentence + address).toStdString()}}}}),
         AppLocalizations::modelServerSaid(sentence + address)},
    };
    for (const QSize windowSize : {QSize(900, 600), QSize(1920, 1080)}) {
        for (const auto& row : cases) {
            SCOPED_TRACE(QStringLiteral("%1 in %2x%3")
                             .arg(QLatin1String(row.name))
                             .arg(windowSize.width())
                             .arg(windowSize.height())
                             .toStdString());
            stack.settings.setGenerationProvider(
                {GenerationProviderKind::ownServer, modelServer.baseUrl(), row.model});
            modelServer.setChatReply(row.reply);
            QWidget window;
            window.resize(windowSize);
            window.show();
            auto* dialog = new GenerateAIDialog(services, &window);
            dialog->open();
            ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
            const ExpectedWarnings failed;
            dialog->generate();
            ASSERT_TRUE(eventually([&] { return !dialog->isGenerating(); }, 5000));
            QTest::qWait(0);
            EXPECT_EQ(dialog->errorText(), row.shown);

            const auto* message = dialog->findChild<WrappingText*>();
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->text(), row.shown);
            // No part of the text lies beyond the box: nothing to scroll to either way.
            const QSizeF laidOut = message->document()->size();
            EXPECT_LE(laidOut.width(), message->viewport()->width());
            EXPECT_LE(laidOut.height(), message->viewport()->height());
            EXPECT_EQ(message->horizontalScrollBar()->maximum(), 0);
            EXPECT_EQ(message->verticalScrollBar()->maximum(), 0);
            EXPECT_GT(laidOut.height(), 3 * message->fontMetrics().height()) << "not wrapped";
            // The box lies inside the dialog, and the dialog inside the window.
            const QRect box(message->mapTo(dialog, QPoint(0, 0)), message->size());
            EXPECT_TRUE(dialog->rect().contains(box))
                << box.x() << "," << box.y() << " " << box.width() << "x" << box.height();
            EXPECT_LE(dialog->height(), windowSize.height());
            delete dialog;
        }
    }
}

} // namespace
