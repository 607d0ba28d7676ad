#include "screen_test_support.h"
#include "screens/history/clear_history_dialog.h"
#include "screens/history/history_dates.h"
#include "screens/history/history_list.h"
#include "screens/history/history_screen.h"
#include "screens/history/history_stat_card.h"
#include "screens/history/history_tile.h"
#include "support/fake_clock.h"
#include "widgets/icon_button.h"

#include <QPushButton>

using namespace brevola;
using namespace brevola::test;

namespace {

// The history screen on a prepared log. "Now" is Monday 10 March 2025, 22:00.
class HistoryScreenTest : public ::testing::Test {
protected:
    AppServiceStack app;
    ServiceStack& stack = app.stack;
    std::unique_ptr<HistoryScreen> screen;

    void SetUp() override { stack.clock.set(localTime(2025, 3, 10, 22, 0)); }

    void open() {
        screen = std::make_unique<HistoryScreen>(app.services, stack.clock);
        screen->resize(900, 700);
        screen->show();
        ASSERT_TRUE(eventually([&] { return !screen->isLoading(); }));
    }

    QString card(const QString& label) const {
        for (auto* card : screen->findChildren<HistoryStatCard*>())
            if (card->accessibleName().startsWith(label + QStringLiteral(": ")))
                return card->value();
        ADD_FAILURE() << "no card " << label.toStdString();
        return {};
    }

    void logRows(int count) {
        QSqlDatabase db = stack.storage.database();
        db.transaction();
        for (int i = 0; i < count; ++i)
            logFlash(stack.storage, stack.clock.now().addSecs(-60LL * (i + 1)));
        db.commit();
    }

    QPushButton& loadMore() const { return screen->list().loadMoreButton(); }
};

TEST_F(HistoryScreenTest, EmptyLogShowsZerosAndTheEmptyStateWithoutDelete) {
    open();
    EXPECT_EQ(card("Streak"), "0 days");
    for (const char* label : {"Today", "This Week", "This Month", "Total Logged"})
        EXPECT_EQ(card(QString::fromLatin1(label)), "0") << label;
    EXPECT_TRUE(screen->isEmptyStateShown());
    EXPECT_FALSE(screen->clearButton().isVisible());
}

TEST_F(HistoryScreenTest, PagesOfAHundredLoadUntilTheLogEnds) {
    const std::vector<std::tuple<int, int, bool>> cases{
        // rows, shown after "Load More", still more after it
        {150, 150, false},
        {100, 100, false},
    };
    for (const auto& [rows, afterMore, moreAfter] : cases) {
        SCOPED_TRACE(rows);
        stack.file.exec({QStringLiteral("DELETE FROM display_log")});
        logRows(rows);
        open();
        EXPECT_EQ(screen->list().tiles().size(), 100);
        EXPECT_EQ(card("Total Logged"), "100");
        EXPECT_TRUE(loadMore().isVisible());
        QTest::mouseClick(&loadMore(), Qt::LeftButton);
        EXPECT_EQ(screen->list().tiles().size(), afterMore);
        EXPECT_EQ(card("Total Logged"), QString::number(afterMore));
        EXPECT_EQ(loadMore().isVisible(), moreAfter);
        // One day's rows stay under one header across the pages.
        EXPECT_EQ(screen->list().headers(), QStringList{"Today"});
    }
}

TEST_F(HistoryScreenTest, DaysAreHeadedByHowLongAgoTheyWere) {
    const QDateTime now = stack.clock.now();
    logFlash(stack.storage, localTime(2025, 3, 10, 21, 5));
    logFlash(stack.storage, now.addDays(-1));
    logFlash(stack.storage, now.addDays(-6));
    logFlash(stack.storage, now.addDays(-8));
    open();
    EXPECT_EQ(screen->list().headers(),
              (QStringList{"Today", "Yesterday", "Tuesday", "March 2, 2025"}));
    EXPECT_EQ(screen->list().tiles().first()->time(), "9:05 PM");
    EXPECT_EQ(card("This Week"), "1");
    EXPECT_EQ(card("This Month"), "4");
    EXPECT_EQ(card("Streak"), "2 days");
}

TEST(HistoryDates, HeaderWordingFollowsWholeDaysBeforeNow) {
    const QDateTime now = localTime(2025, 3, 10, 9, 0);
    const std::vector<std::pair<QDate, QString>> cases{
        {QDate(2025, 3, 10), "Today"},
        {QDate(2025, 3, 9), "Yesterday"},
        {QDate(2025, 3, 4), "Tuesday"},
        // Seven days and nine hours ago: a full date, though the weekday would repeat.
        {QDate(2025, 3, 3), "March 3, 2025"},
        {QDate(2024, 12, 31), "December 31, 2024"},
    };
    for (const auto& [day, header] : cases)
        EXPECT_EQ(formatDateHeader(day, now), header) << day.toString().toStdString();
    EXPECT_EQ(formatTileTime(localTime(2025, 3, 10, 0, 7)), "12:07 AM");
    EXPECT_EQ(formatTileTime(localTime(2025, 3, 10, 12, 30)), "12:30 PM");
}

TEST_F(HistoryScreenTest, TilesShowStoredTextsAsShownAndOlderRowsInTodaysPerspective) {
    stack.seed({.id = QStringLiteral("a1"), .content = QStringLiteral("I am brave")});
    stack.settings.setPerspective(Perspective::secondPerson);
    const QDateTime now = stack.clock.now();
    logFlash(stack.storage, now.addSecs(-60), QStringLiteral("I am calm"), QStringLiteral("a1"),
             250, QStringLiteral("Top Left"));
    logFlash(stack.storage, now.addSecs(-120), std::nullopt, QStringLiteral("a1"));
    logFlash(stack.storage, now.addSecs(-180), std::nullopt, QStringLiteral("gone"));
    open();
    const QList<HistoryTile*> tiles = screen->list().tiles();
    ASSERT_EQ(tiles.size(), 3);
    EXPECT_EQ(tiles[0]->text(), "I am calm");
    EXPECT_EQ(tiles[0]->accessibleName(),
              "I am calm, displayed at 9:59 PM, duration 250 milliseconds, position Top Left");
    EXPECT_EQ(tiles[1]->text(), "You are brave");
    EXPECT_EQ(tiles[2]->text(), "Deleted affirmation");
}

TEST_F(HistoryScreenTest, ClearingAsksFirstThenEmptiesTheLog) {
    logRows(3);
    open();
    ASSERT_TRUE(screen->clearButton().isVisible());

    QTest::mouseClick(&screen->clearButton(), Qt::LeftButton);
    auto* dialog = openDialog<ClearHistoryDialog>();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("cancelButton"), Qt::LeftButton);
    EXPECT_EQ(stack.storage.getTodayDisplayCount(), 3);

    QTest::mouseClick(&screen->clearButton(), Qt::LeftButton);
    dialog = openDialog<ClearHistoryDialog>();
    ASSERT_NE(dialog, nullptr);
    QTest::mouseClick(dialog->findChild<QPushButton*>("clearAllButton"), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return !screen->isLoading(); }));
    EXPECT_EQ(stack.storage.getTodayDisplayCount(), 0);
    EXPECT_TRUE(screen->isEmptyStateShown());
    EXPECT_FALSE(screen->clearButton().isVisible());
    EXPECT_EQ(card("Today"), "0");
    EXPECT_EQ(card("Total Logged"), "0");
    EXPECT_EQ(card("Streak"), "0 days");
}

} // namespace
