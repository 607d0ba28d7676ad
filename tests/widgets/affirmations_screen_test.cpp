/*
 * Exercises the affirmations screen inside a shown window: search, category pills, counters,
 * selection mode, deleting, reordering, today's card, accessibility text and the cap on listed
 * rows. Tests drive it through typed keys, mouse clicks and emitted list signals, then read the
 * rows it displays and the service's stored order. Where the service is changed directly,
 * refreshNow is called before the screen is read, so the assertions see the new state rather than
 * a pending update. The free function todaysAffirmation is also tested on its own for its
 * day-based choice.
 */
#include "gui_test_base.h"
#include "screens/affirmations/affirmation_list_view.h"
#include "screens/affirmations/affirmations_header.h"
#include "screens/affirmations/affirmations_screen.h"
#include "screens/affirmations/empty_state.h"
#include "screens/affirmations/filter_pills.h"
#include "screens/affirmations/selection_bar.h"
#include "screens/affirmations/stat_chip.h"
#include "screens/affirmations/todays_affirmation.h"
#include "services/affirmation_service.h"
#include "services/settings_service.h"
#include "widgets/notice_bar.h"
#include "widgets/today_hero_card.h"

#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>

using namespace brevola;
using namespace brevola::test;

namespace {

// Keeps the input order, so comparisons also check ordering.
QStringList idsOf(const QList<Affirmation>& affirmations) {
    QStringList ids;
    for (const Affirmation& affirmation : affirmations)
        ids.append(affirmation.id());
    return ids;
}

// The screen in a window with its notice bar, on four affirmations:
// a1 "Calm mind" (mindset, custom), a2 "Deep work" (focus, built-in), a3 "Strong body"
// (health, custom) and a4 "Clear goals" (no category, custom, switched off).
class AffirmationsScreenTest : public GuiTestBase {
protected:
    void SetUp() override {
        seed({record("a1", "Calm mind", "mindset"), record("a2", "Deep work", "focus", true, false),
              record("a3", "Strong body", "health"),
              record("a4", "Clear goals", std::nullopt, false)});
        // The screen takes the fixture's notice bar, so notices it raises can be read back from
        // notices.
        screen = new AffirmationsScreen(services, stack.clock, notices, &window);
        auto* layout = new QVBoxLayout(&window);
        // The screen is laid out in the window and the window is shown before any test runs,
        // because several checks ask whether parts are visible.
        layout->addWidget(screen);
        window.show();
    }

    QStringList shown() const { return idsOf(screen->displayed()); }

    void type(const QString& text) {
        // Clearing comes first because key clicks append to the field; real key events make the
        // field's text-change handling run as it would for a user.
        screen->searchField().clear();
        QTest::keyClicks(&screen->searchField(), text);
    }

    // Presses the row's card: a click edits or selects, a long hold starts selecting.
    void pressRow(int row, bool hold = false) {
        AffirmationListView& list = screen->list();
        // The point sits 30 px above the row's centre; the ASSERT makes sure it lands on the card
        // part rather than some other part of the tile.
        const QPoint point = list.visualRect(list.model()->index(row, 0)).center() + QPoint(0, -30);
        // A failing ASSERT returns only from this helper, so the press is skipped and the caller
        // goes on to its own checks, which then fail.
        ASSERT_EQ(list.tileAt(row).partAt(point), TilePart::card);
        QTest::mousePress(list.viewport(), Qt::LeftButton, {}, point);
        if (hold)
            QTest::qWait(static_cast<int>(AffirmationListView::kLongPress.count()) + 100);
        QTest::mouseRelease(list.viewport(), Qt::LeftButton, {}, point);
    }

    NoticeBar notices{window};
    AffirmationsScreen* screen = nullptr;
};

// Matching ignores case. In the "o" case, "Deep work", "Strong body" and "Clear goals" each
// contain an o, while "Calm mind" and "mindset" do not. Any non-empty query turns off dragging on
// the first shown row.
TEST_F(AffirmationsScreenTest, SearchMatchesTextOrCategoryIdAndTurnsReorderingOff) {
    const struct {
        const char* query;
        QStringList ids;
    } cases[] = {
        {"", {"a1", "a2", "a3", "a4"}},
        {"CALM", {"a1"}},
        // The category id, not its label: "Focus & Productivity" is not searched.
        {"focus", {"a2"}},
        {"productivity", {}},
        {"o", {"a2", "a3", "a4"}},
    };
    for (const auto& c : cases) {
        type(QString::fromUtf8(c.query));
        EXPECT_EQ(shown(), c.ids) << c.query;
        // The clear button is visible exactly when the query is non-empty.
        EXPECT_EQ(screen->clearSearchButton().isVisibleTo(screen), !QString(c.query).isEmpty());
        if (!c.ids.isEmpty()) {
            // Only checked when rows exist, since model->index(0, 0) needs a first row.
            const auto* model = screen->list().model();
            const bool draggable = model->flags(model->index(0, 0)) & Qt::ItemIsDragEnabled;
            EXPECT_EQ(draggable, QString(c.query).isEmpty()) << c.query;
        }
    }
}

TEST_F(AffirmationsScreenTest, ASingleSpaceIsAQueryThatCanFindNothing) {
    stack.affirmations.deleteAffirmations({"a1", "a2", "a3", "a4"});
    seed({record("b1", "Focus", "focus"), record("b2", "Rest")});
    // A lone space still counts as a query, and neither texts nor category ids here contain one,
    // so nothing matches.
    type(QStringLiteral(" "));
    EXPECT_TRUE(screen->isFiltered());
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(screen->emptyState().isVisibleTo(screen));
    EXPECT_EQ(screen->emptyState().message(), QStringLiteral("No affirmations match your search"));
    // The empty state's add button is hidden for a failed search and shown only for a truly empty
    // collection.
    EXPECT_FALSE(screen->emptyState().addButton().isVisibleTo(screen));

    QTest::mouseClick(&screen->clearSearchButton(), Qt::LeftButton);
    EXPECT_EQ(screen->searchField().text(), QString());
    EXPECT_EQ(shown(), (QStringList{"b1", "b2"}));
}

TEST_F(AffirmationsScreenTest, PillsFilterByCategoryAndAFilterOutlivesItsLastAffirmation) {
    FilterPills& pills = screen->filterPills();
    ASSERT_NE(pills.pill(QStringLiteral("focus")), nullptr);
    // Sorted by id; labelled by the category label rule.
    // Shown as written: the "&" makes no keyboard shortcut (which would hide it).
    EXPECT_EQ(pills.pill(QStringLiteral("focus"))->accessibleName(),
              QStringLiteral("Focus & Productivity"));
    EXPECT_TRUE(QKeySequence::mnemonic(pills.pill(QStringLiteral("focus"))->text()).isEmpty());
    // The pill with no category is the unfiltered one, and it starts checked.
    EXPECT_TRUE(pills.pill(std::nullopt)->isChecked());

    QTest::mouseClick(pills.pill(QStringLiteral("health")), Qt::LeftButton);
    EXPECT_EQ(shown(), QStringList{"a3"});
    EXPECT_TRUE(pills.pill(QStringLiteral("health"))->isChecked());
    EXPECT_FALSE(pills.pill(std::nullopt)->isChecked());
    // Choosing the chosen pill again clears the filter.
    QTest::mouseClick(pills.pill(QStringLiteral("health")), Qt::LeftButton);
    EXPECT_EQ(screen->categoryFilter(), std::nullopt);
    EXPECT_EQ(shown().size(), 4);

    QTest::mouseClick(pills.pill(QStringLiteral("health")), Qt::LeftButton);
    // The filter is left on "health" after its last entry goes: the pill disappears, no pill is
    // checked, and the empty state reads as an empty collection, not a failed search.
    stack.affirmations.deleteAffirmation(QStringLiteral("a3"));
    screen->refreshNow();
    EXPECT_EQ(screen->categoryFilter(), QStringLiteral("health"));
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(screen->emptyState().message(), QStringLiteral("No affirmations yet"));
    EXPECT_FALSE(pills.pill(std::nullopt)->isChecked());
    EXPECT_EQ(pills.pill(QStringLiteral("health")), nullptr);

    QTest::mouseClick(pills.pill(std::nullopt), Qt::LeftButton);
    // Three remain after a3 was deleted.
    EXPECT_EQ(shown().size(), 3);
    EXPECT_TRUE(pills.pill(std::nullopt)->isChecked());
}

// The search narrows the list, but the chips still count all four: Total 4; Active 3, because a4
// is off; Custom 3, because a2 is built-in.
TEST_F(AffirmationsScreenTest, CountersCountTheWholeCollection) {
    type(QStringLiteral("calm"));
    QStringList texts;
    for (const StatChip* chip : screen->statChips())
        texts.append(chip->text());
    EXPECT_EQ(texts, (QStringList{"Total: 4", "Active: 3", "Custom: 3"}));
}

// Under the "calm" search only a1 is displayed. The menu's Select All takes all four; the header's
// button then sees every displayed row selected and clears the whole selection, hidden ones
// included, and pressing it again selects just a1.
TEST_F(AffirmationsScreenTest, MenuSelectAllTakesHiddenOnesHeaderSelectAllOnlyTheShown) {
    type(QStringLiteral("calm"));
    answers.chooseInNextMenu(QStringLiteral("Select All"));
    QTest::mouseClick(&screen->header().menuButton(), Qt::LeftButton);
    ASSERT_TRUE(eventually([&] { return screen->selectionMode(); }));
    EXPECT_EQ(screen->selectedIds().size(), 4);
    EXPECT_EQ(screen->header().selectedCount().text(), QStringLiteral("4 selected"));
    EXPECT_EQ(screen->header().selectAllButton().text(), QStringLiteral("Deselect All"));

    // The header works on the displayed list: all of it is selected, so it clears.
    QTest::mouseClick(&screen->header().selectAllButton(), Qt::LeftButton);
    EXPECT_TRUE(screen->selectedIds().isEmpty());
    EXPECT_EQ(screen->header().selectAllButton().text(), QStringLiteral("Select All"));
    QTest::mouseClick(&screen->header().selectAllButton(), Qt::LeftButton);
    EXPECT_EQ(screen->selectedIds(), QStringList{"a1"});
    EXPECT_EQ(screen->header().selectedCount().text(), QStringLiteral("1 selected"));
}

TEST_F(AffirmationsScreenTest, LongPressSelectsAndTappingTheOnlySelectedOneEndsSelection) {
    // Row 1 is a2. A long hold enters selection with it; the today card gives way to the selection
    // bar.
    pressRow(1, true);
    EXPECT_TRUE(screen->selectionMode());
    EXPECT_EQ(screen->selectedIds(), QStringList{"a2"});
    EXPECT_FALSE(screen->todayCard().isVisibleTo(screen));
    EXPECT_TRUE(screen->selectionBar().isVisibleTo(screen));
    // A plain tap on the only selected row deselects it, and with nothing selected, selection mode
    // ends.
    pressRow(1);
    EXPECT_FALSE(screen->selectionMode());
    EXPECT_FALSE(screen->selectionBar().isVisibleTo(screen));
}

TEST_F(AffirmationsScreenTest, SelectionEndsWhenItsLastAffirmationIsDeletedElsewhere) {
    screen->enterSelectionMode(QStringLiteral("a3"));
    stack.affirmations.deleteAffirmation(QStringLiteral("a3"));
    // refreshNow lets the screen notice that its only selected id is gone.
    screen->refreshNow();
    EXPECT_FALSE(screen->selectionMode());
    EXPECT_TRUE(screen->selectedIds().isEmpty());
}

// Cases share the service: the cancelled case leaves 4, deleting a2 leaves 3, deleting a1 and a3
// leaves 1. Each id is passed to enterSelectionMode, so the last case selects both. Selection
// stays on only after Cancel, and exitSelectionMode resets it for the next case.
TEST_F(AffirmationsScreenTest, BulkDeleteAsksInTheSingularOrPluralAndDeletesOnlyOnDelete) {
    const struct {
        QStringList ids;
        const char* answer;
        const char* question;
        int left;
    } cases[] = {
        {{"a2"}, "Cancel", "Are you sure you want to delete 1 affirmation?", 4},
        // A built-in affirmation has no delete button but goes through selection.
        {{"a2"}, "Delete", "Are you sure you want to delete 1 affirmation?", 3},
        {{"a1", "a3"}, "Delete", "Are you sure you want to delete 2 affirmations?", 1},
    };
    for (const auto& c : cases) {
        for (const QString& id : c.ids)
            screen->enterSelectionMode(id);
        answers.clickInNextConfirmation(QString::fromUtf8(c.answer));
        QTest::mouseClick(&screen->selectionBar().deleteButton(), Qt::LeftButton);
        ASSERT_TRUE(answers.allAnswered());
        EXPECT_EQ(answers.messageTitles.last(), QStringLiteral("Delete Affirmations"));
        EXPECT_EQ(answers.messageTexts.last(), QString::fromUtf8(c.question));
        EXPECT_EQ(stack.affirmations.affirmations().size(), c.left);
        EXPECT_EQ(screen->selectionMode(), QString(c.answer) == "Cancel");
        screen->exitSelectionMode();
    }
}

// Row 1 is the built-in a2, the only row expected to lack a delete button.
TEST_F(AffirmationsScreenTest, OnlyCustomTilesHaveADeleteButtonWhichAsksFirst) {
    const AffirmationListView& list = screen->list();
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(
            AffirmationTile::hasDeleteButton(stack.affirmations.affirmations().at(row), false),
            row != 1)
            << row;

    screen->list().setFocus();
    screen->list().setCurrentIndex(list.model()->index(0, 0));
    answers.clickInNextConfirmation(QStringLiteral("Delete"));
    // The Delete key acts on the current row and asks first; the question quotes the text after a
    // blank line.
    QTest::keyClick(&screen->list(), Qt::Key_Delete);
    EXPECT_EQ(answers.messageTitles.value(0), QStringLiteral("Delete Affirmation"));
    EXPECT_EQ(answers.messageTexts.value(0),
              QStringLiteral("Are you sure you want to delete this affirmation?\n\n\"Calm mind\""));
    EXPECT_EQ(idsOf(stack.affirmations.affirmations()), (QStringList{"a2", "a3", "a4"}));

    // The built-in one: the key does nothing, no question is asked.
    screen->refreshNow();
    screen->list().setCurrentIndex(list.model()->index(0, 0));
    QTest::keyClick(&screen->list(), Qt::Key_Delete);
    EXPECT_EQ(answers.messageTitles.size(), 1);
}

TEST_F(AffirmationsScreenTest, DroppingTheFirstTileAtIndexThreePutsItThird) {
    QSignalSpy changed(&stack.affirmations, &AffirmationService::changed);
    // The target index counts positions in the list before the move, so moving a1 to 3 puts it
    // just before a4: a2, a3, a1, a4.
    emit screen->list().reorderRequested(0, 3);
    EXPECT_EQ(idsOf(stack.affirmations.affirmations()), (QStringList{"a2", "a3", "a1", "a4"}));
    screen->refreshNow();
    EXPECT_EQ(shown(), (QStringList{"a2", "a3", "a1", "a4"}));

    // Ctrl+Down on the current row is the keyboard's way to the same move.
    screen->list().setFocus();
    screen->list().setCurrentIndex(screen->list().model()->index(0, 0));
    // Ctrl+Down swaps the current row a2 with the row below it, a3.
    QTest::keyClick(&screen->list(), Qt::Key_Down, Qt::ControlModifier);
    EXPECT_EQ(idsOf(stack.affirmations.affirmations()), (QStringList{"a3", "a2", "a1", "a4"}));
}

TEST_F(AffirmationsScreenTest, TodaysAffirmationMovesWhenItIsSwitchedOff) {
    const auto today =
        todaysAffirmation(stack.affirmations.activeAffirmations(), stack.clock.now());
    ASSERT_TRUE(today);
    ASSERT_TRUE(screen->todayCard().affirmation());
    EXPECT_EQ(screen->todayCard().affirmation()->id(), today->id());

    const int row = static_cast<int>(idsOf(stack.affirmations.affirmations()).indexOf(today->id()));
    screen->list().setFocus();
    screen->list().setCurrentIndex(screen->list().model()->index(row, 0));
    // Space switches the current row's affirmation off. Today's pick is chosen from the active
    // list, so the card must move to the pick recomputed for the same clock.
    QTest::keyClick(&screen->list(), Qt::Key_Space);
    screen->refreshNow();
    ASSERT_TRUE(screen->todayCard().affirmation());
    EXPECT_NE(screen->todayCard().affirmation()->id(), today->id());
    EXPECT_EQ(screen->todayCard().affirmation()->id(),
              todaysAffirmation(stack.affirmations.activeAffirmations(), stack.clock.now())->id());
}

// The pick counts whole days from day 0 and takes that count modulo the number of active entries,
// so day 1 gives y.
TEST(TodaysAffirmation, StaysAllDayAndMovesOnAtMidnight) {
    QList<Affirmation> active;
    for (const char* id : {"x", "y", "z"})
        active.append(Affirmation(record(QString::fromLatin1(id), QString::fromLatin1(id))));
    // Switched-off records in the list are passed over, not counted.
    AffirmationFields off = record(QStringLiteral("off"), QStringLiteral("off"));
    off.isActive = false;
    // The list becomes x, off, y, z, off; if off records were counted, day 1 would land on "off"
    // instead of y.
    active.insert(1, Affirmation(off));
    active.append(Affirmation(off));
    // 1 January 2020 is day 0; 4 January day 3, which is 0 again modulo 3.
    const struct {
        QDateTime now;
        const char* id;
    } cases[] = {
        {localTime(2020, 1, 1, 0, 0), "x"},
        {localTime(2020, 1, 1, 23, 59), "x"},
        {localTime(2020, 1, 2, 0, 0), "y"},
        {localTime(2020, 1, 4, 12, 0), "x"},
        // Half a day before, truncated to day 0.
        {localTime(2019, 12, 31, 12, 0), "x"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(todaysAffirmation(active, c.now)->id(), QString::fromLatin1(c.id))
            << c.now.toString(Qt::ISODate).toStdString();
    // No active entry, whether the list is empty or holds only switched-off ones, gives no pick.
    EXPECT_FALSE(todaysAffirmation({}, localTime(2025, 1, 1)));
    EXPECT_FALSE(todaysAffirmation({Affirmation(off)}, localTime(2025, 1, 1)));
}

TEST_F(AffirmationsScreenTest, GenerateNeedsFocusAreas) {
    QSignalSpy requested(screen, &AffirmationsScreen::generateRequested);
    // With no goals selected, generate only warns for 4 s and does not emit generateRequested.
    screen->generate();
    EXPECT_EQ(notices.text(),
              QStringLiteral("Please configure your focus areas in Settings first."));
    EXPECT_EQ(notices.kind(), NoticeBar::Kind::Warning);
    EXPECT_EQ(notices.duration(), std::chrono::milliseconds(4000));
    EXPECT_EQ(requested.size(), 0);

    // Once one goal is set, the same call emits the request exactly once.
    stack.settings.setSelectedGoals({QStringLiteral("focus")});
    screen->generate();
    EXPECT_EQ(requested.size(), 1);
}

TEST_F(AffirmationsScreenTest, TilesReadTheirStateAloud) {
    const auto* model = screen->list().model();
    // The text lists the content, then on or off, then "custom affirmation" only for custom ones,
    // then the category only when one is set.
    EXPECT_EQ(model->data(model->index(0, 0), Qt::AccessibleTextRole).toString(),
              QStringLiteral("Calm mind, enabled, custom affirmation, category: mindset"));
    EXPECT_EQ(model->data(model->index(1, 0), Qt::AccessibleTextRole).toString(),
              QStringLiteral("Deep work, enabled, category: focus"));
    EXPECT_EQ(model->data(model->index(3, 0), Qt::AccessibleTextRole).toString(),
              QStringLiteral("Clear goals, disabled, custom affirmation"));
    // The switch label names the action the switch would take, so an off entry reads "Activate".
    EXPECT_EQ(AffirmationTile::switchLabel(stack.affirmations.affirmations().at(3)),
              QStringLiteral("Activate affirmation"));
}

TEST_F(AffirmationsScreenTest, AnEmptyCollectionOffersTheFirstAffirmation) {
    // With the collection emptied, the pills and the today card are hidden and the add button is
    // offered.
    stack.affirmations.deleteAffirmations({"a1", "a2", "a3", "a4"});
    screen->refreshNow();
    EXPECT_EQ(screen->emptyState().message(), QStringLiteral("No affirmations yet"));
    EXPECT_TRUE(screen->emptyState().addButton().isVisibleTo(screen));
    EXPECT_FALSE(screen->filterPills().isVisibleTo(screen));
    EXPECT_FALSE(screen->todayCard().isVisibleTo(screen));
}

// No widget is taller than QWIDGETSIZE_MAX: past some 150,000 rows the list holds what fits
// and says how to reach the others, which a search still finds.
TEST_F(AffirmationsScreenTest, AListLongerThanAWidgetCanBeShowsWhatFitsAndSaysSo) {
    std::vector<ImportedAffirmation> lines;
    // kMostRows new entries on top of the four seeded ones, so the total is sure to exceed the
    // cap.
    for (int i = 0; i < AffirmationListView::kMostRows; ++i)
        lines.push_back({QStringLiteral("I take step %1").arg(i), {}, {}});
    services.affirmations.importEntries(lines);
    screen->refreshNow();
    const qsizetype total = services.affirmations.affirmations().size();
    ASSERT_GT(total, AffirmationListView::kMostRows);

    // Finds the notice label by its text, as the screen exposes no accessor for it.
    const auto moreRows = [this] {
        for (QLabel* label : screen->findChildren<QLabel*>())
            if (label->text().startsWith(QStringLiteral("Showing the first")))
                return label;
        return static_cast<QLabel*>(nullptr);
    };
    EXPECT_EQ(screen->displayed().size(), AffirmationListView::kMostRows);
    EXPECT_LE(screen->list().height(), QWIDGETSIZE_MAX);
    ASSERT_NE(moreRows(), nullptr);
    EXPECT_TRUE(moreRows()->isVisibleTo(screen));
    // %L formats the counts with the locale's digit grouping.
    EXPECT_EQ(moreRows()->text(),
              QStringLiteral("Showing the first %L1 of %L2 affirmations. Search "
                             "or choose a category to find the others.")
                  .arg(AffirmationListView::kMostRows)
                  .arg(total));

    // The query matches only the last imported entry, which sits past the cap because the four
    // seeded entries come first; a search looks through all entries, not just the rows shown.
    type(QStringLiteral("step %1").arg(AffirmationListView::kMostRows - 1));
    EXPECT_EQ(screen->displayed().size(), 1) << "the last one, past the rows shown, is found";
    EXPECT_FALSE(moreRows()->isVisibleTo(screen));
}

} // namespace
