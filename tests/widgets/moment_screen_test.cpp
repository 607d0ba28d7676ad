#include "gui_test_base.h"
#include "screens/moment/circle_button.h"
#include "screens/moment/moment_screen.h"
#include "screens/moment/moment_text.h"
#include "services/affirmation_service.h"
#include "services/settings_service.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTest>

using namespace brevola;
using namespace brevola::test;

namespace {

class MomentScreenTest : public GuiTestBase {
protected:
    void SetUp() override { window.show(); }

    MomentScreen* open(const std::optional<Affirmation>& affirmation = std::nullopt) {
        MomentScreen* screen = MomentScreen::show(window, services, affirmation);
        if (screen)
            QTest::qWait(MomentScreen::kFadeMs + 50);
        return screen;
    }
};

TEST(MomentText, SizeFollowsTheWidthWithinThirtyAndSixty) {
    const struct {
        int width;
        qreal size;
    } cases[] = {{400, 30.0}, {800, 49.6}, {1200, 60.0}, {484, 30.008}};
    for (const auto& c : cases)
        EXPECT_NEAR(MomentText::textSizeFor(c.width), c.size, 1e-9) << c.width;
}

TEST_F(MomentScreenTest, CoversTheWindowAndSizesTheTextByItsWidth) {
    seed({record("a1", "Calm mind", "ai_generated")});
    QPointer<MomentScreen> screen = open(stack.affirmations.affirmations().first());
    ASSERT_TRUE(screen);
    for (const int width : {400, 800, 1200}) {
        window.resize(width, 700);
        EXPECT_EQ(screen->size(), window.size());
        EXPECT_NEAR(screen->text().textSize(), MomentText::textSizeFor(width), 1e-9);
    }
    EXPECT_EQ(screen->pillText(), QStringLiteral("Ai Generated"));
    EXPECT_EQ(screen->planText(), QString());
}

TEST_F(MomentScreenTest, NextWithOneActiveAffirmationKeepsItWithoutAFade) {
    seed({record("a1", "Calm mind"), record("a2", "Off", std::nullopt, false)});
    QPointer<MomentScreen> screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->current().id(), QStringLiteral("a1"));
    QTest::keyClick(screen, Qt::Key_Right);
    EXPECT_EQ(screen->current().id(), QStringLiteral("a1"));
    EXPECT_FALSE(screen->text().isFading());
}

TEST_F(MomentScreenTest, ReturnStepsToAnotherAffirmationWithACrossFade) {
    AffirmationFields planned = record("a1", "Calm mind", "health");
    planned.implementationIntention = QStringLiteral("When I wake, I breathe");
    seed({planned, record("a2", "Deep work"), record("a3", "Strong body")});
    QPointer<MomentScreen> screen = open(stack.affirmations.affirmations().first());
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->planText(), QStringLiteral("When I wake, I breathe"));
    EXPECT_EQ(screen->pillText(), QStringLiteral("Health & Energy"));
    QTest::keyClick(screen, Qt::Key_Return);
    EXPECT_NE(screen->current().id(), QStringLiteral("a1"));
    EXPECT_TRUE(screen->text().isFading());
    EXPECT_EQ(screen->pillText(), QString());
}

TEST_F(MomentScreenTest, ShowsTheTextInTheChosenPerspective) {
    stack.settings.setPerspective(Perspective::secondPerson);
    stack.settings.setUserName(QStringLiteral("Sam"));
    seed({record("a1", "I am calm")});
    QPointer<MomentScreen> screen = open();
    ASSERT_TRUE(screen);
    EXPECT_EQ(screen->text().text(), stack.settings.applyPerspective(QStringLiteral("I am calm")));
    EXPECT_NE(screen->text().text(), QStringLiteral("I am calm"));
}

TEST_F(MomentScreenTest, EscapeOrAClickOnTheBackgroundCloses) {
    seed({record("a1", "Calm mind")});
    const std::function<void(MomentScreen&)> closers[] = {
        [](MomentScreen& screen) { QTest::keyClick(&screen, Qt::Key_Escape); },
        [](MomentScreen& screen) {
            QTest::mouseClick(&screen, Qt::LeftButton, {}, QPoint(10, 300));
        },
        [](MomentScreen& screen) { QTest::mouseClick(&screen.closeButton(), Qt::LeftButton); },
    };
    for (const auto& close : closers) {
        QPointer<MomentScreen> screen = open();
        ASSERT_TRUE(screen);
        QSignalSpy closed(screen.data(), &MomentScreen::closed);
        QTest::keyClick(screen, Qt::Key_A); // not handled
        close(*screen);
        EXPECT_TRUE(eventually([&] { return screen.isNull(); }));
        EXPECT_EQ(closed.size(), 1);
    }
}

TEST_F(MomentScreenTest, NothingActiveShowsNothing) {
    seed({record("a1", "Off", std::nullopt, false)});
    EXPECT_EQ(open(), nullptr);
}

} // namespace
