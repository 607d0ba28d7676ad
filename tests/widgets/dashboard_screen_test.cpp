#include "screen_test_support.h"
#include "screens/dashboard/bar_chart.h"
#include "screens/dashboard/dash_stat_card.h"
#include "screens/dashboard/dashboard_screen.h"
#include "widgets/icon_button.h"

using namespace brevola;
using namespace brevola::test;

namespace {

// The dashboard on a prepared log. "Now" is Monday 10 March 2025, 10:00.
class DashboardScreenTest : public ::testing::Test {
protected:
    AppServiceStack app;
    ServiceStack& stack = app.stack;
    std::unique_ptr<DashboardScreen> screen;

    void open() {
        screen = std::make_unique<DashboardScreen>(app.services, stack.clock);
        screen->resize(900, 700);
        screen->show();
        ASSERT_TRUE(eventually([&] { return !screen->isLoading(); }));
    }

    QString card(const QString& label) const {
        for (auto* card : screen->findChildren<DashStatCard*>())
            if (card->accessibleName().startsWith(label + QStringLiteral(": ")))
                return card->value();
        ADD_FAILURE() << "no card " << label.toStdString();
        return {};
    }

    QList<BarColumn*> bars() const { return screen->findChild<BarChart*>()->columns(); }

    void logDaysAgo(int days, int count) {
        for (int i = 0; i < count; ++i)
            logFlash(stack.storage, stack.clock.now().addDays(-days).addSecs(-60 * (i + 1)));
    }
};

TEST_F(DashboardScreenTest, EmptyLogShowsZerosAndSevenSliversEndingToday) {
    open();
    EXPECT_EQ(card("Streak"), "0 days");
    EXPECT_EQ(card("Today"), "0");
    EXPECT_EQ(card("This Week"), "0");
    const QList<BarColumn*> columns = bars();
    ASSERT_EQ(columns.size(), 7);
    QStringList weekdays;
    for (BarColumn* column : columns) {
        EXPECT_DOUBLE_EQ(column->fraction(), 0.05);
        weekdays.append(column->weekday());
    }
    EXPECT_EQ(weekdays, (QStringList{"Tue", "Wed", "Thu", "Fri", "Sat", "Sun", "Mon"}));
    EXPECT_TRUE(columns.last()->isToday());
    EXPECT_FALSE(columns.first()->isToday());
    EXPECT_EQ(columns.last()->accessibleName(), "Mon (today): 0 flashes");
}

TEST_F(DashboardScreenTest, StreakOfOneDayHasNoPluralAndMondayWeekEqualsToday) {
    logDaysAgo(0, 3);
    logDaysAgo(1, 2); // Sunday, last week
    logDaysAgo(3, 1); // a gap on Saturday ends the streak at two days
    open();
    EXPECT_EQ(card("Streak"), "2 days");
    EXPECT_EQ(card("Today"), "3");
    EXPECT_EQ(card("This Week"), "3");

    app.stack.file.exec(
        {QStringLiteral("DELETE FROM display_log WHERE displayed_at < '2025-03-10'")});
    QTest::mouseClick(screen->findChild<IconButton*>(), Qt::LeftButton);
    EXPECT_TRUE(screen->isLoading());
    ASSERT_TRUE(eventually([&] { return !screen->isLoading(); }));
    EXPECT_EQ(card("Streak"), "1 day");
}

TEST_F(DashboardScreenTest, BarsScaleToTheBusiestDayWithASliverForNone) {
    logDaysAgo(2, 5);
    logDaysAgo(1, 10);
    open();
    const QList<BarColumn*> columns = bars();
    ASSERT_EQ(columns.size(), 7);
    EXPECT_DOUBLE_EQ(columns[4]->fraction(), 0.5);
    EXPECT_DOUBLE_EQ(columns[5]->fraction(), 1.0);
    EXPECT_DOUBLE_EQ(columns[6]->fraction(), 0.05);
    EXPECT_EQ(columns[5]->accessibleName(), "Sun: 10 flashes");
}

TEST_F(DashboardScreenTest, AffirmationCountsFollowTheListWhileDisplayFiguresStayAsLoaded) {
    stack.seed({.id = QStringLiteral("a1"), .content = QStringLiteral("I am calm")});
    stack.seed({.id = QStringLiteral("a2"), .content = QStringLiteral("I am brave")});
    open();
    EXPECT_EQ(card("Total"), "2");
    EXPECT_EQ(card("Active"), "2");

    logDaysAgo(0, 1);
    stack.affirmations.toggleAffirmation(QStringLiteral("a2"));
    EXPECT_EQ(card("Active"), "1");
    EXPECT_EQ(card("Total"), "2");
    EXPECT_EQ(card("Today"), "0");
}

} // namespace
