#include "gui_test_base.h"
#include "l10n/app_localizations_delegate.h"
#include "pixel_probe.h"
#include "screen_test_support.h"
#include "screens/affirmations/affirmation_list_view.h"
#include "screens/affirmations/affirmations_screen.h"
#include "screens/affirmations/dialogs/affirmation_editor_dialog.h"
#include "screens/affirmations/dialogs/bulk_add_dialog.h"
#include "screens/affirmations/filter_pills.h"
#include "screens/generation/ai_generation_section.h"
#include "screens/history/clear_history_dialog.h"
#include "screens/main/nav_item.h"
#include "screens/main/sidebar.h"
#include "screens/main_screen.h"
#include "screens/settings/chip_button.h"
#include "screens/settings/day_chips.h"
#include "screens/settings/settings_screen.h"
#include "services/affirmation_service.h"
#include "services/settings_service.h"
#include "theme/app_theme.h"
#include "widgets/confirm_dialog.h"
#include "widgets/heading_label.h"
#include "widgets/notice_bar.h"
#include "widgets/toggle_switch.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QVBoxLayout>

#include <functional>

using namespace brevola;
using namespace brevola::test;

namespace {

QAccessibleInterface& accessible(QObject& object) {
    QAccessibleInterface* found = QAccessible::queryAccessibleInterface(&object);
    EXPECT_NE(found, nullptr);
    return *found;
}

// Runs an action as a screen reader or voice control would, through the action interface.
void perform(QAccessibleInterface& target, const QString& action) {
    QAccessibleActionInterface* actions = target.actionInterface();
    ASSERT_NE(actions, nullptr) << target.text(QAccessible::Name).toStdString();
    ASSERT_TRUE(actions->actionNames().contains(action))
        << target.text(QAccessible::Name).toStdString() << " lacks " << action.toStdString();
    actions->doAction(action);
}

const QString kToggle = QAccessibleActionInterface::toggleAction();
const QString kPress = QAccessibleActionInterface::pressAction();

// The settings page on real services.
class SettingsAccessibilityTest : public ::testing::Test {
public:
    void SetUp() override {
        app.stack.host.answer(QStringLiteral("getAvailableMonitors"), QVariantList{});
        screen = std::make_unique<SettingsScreen>(app.services);
        screen->resize(900, 700);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
    }

    template <typename T> T& named(const QString& name) const {
        for (T* candidate : screen->findChildren<T*>())
            if (candidate->accessibleName() == name)
                return *candidate;
        ADD_FAILURE() << "nothing named " << name.toStdString();
        return *screen->findChild<T*>();
    }

    AppServiceStack app;
    SettingsService& settings = app.stack.settings;
    std::unique_ptr<SettingsScreen> screen;
};

} // namespace

// Qt's own Toggle flips a button without the click the screens act on; ours must store.
TEST_F(SettingsAccessibilityTest, ToggleOfEverySwitchAndChipStoresLikeAClick) {
    const struct {
        const char* control;
        std::function<QAbstractButton&(SettingsAccessibilityTest&)> find;
        std::function<bool(const AppSettings&)> stored;
        bool tickedAfter;
    } cases[] = {
        {"Audio Chime switch",
         [](auto& t) -> QAbstractButton& { return t.template named<ToggleSwitch>("Audio Chime"); },
         [](const AppSettings& s) { return s.audioChimeEnabled; }, true},
        {"auto-pause switch",
         [](auto& t) -> QAbstractButton& {
             return t.template named<ToggleSwitch>("Auto-pause during screen sharing");
         },
         [](const AppSettings& s) { return !s.autoPauseRecording; }, false},
        {"Visible preset chip",
         [](auto& t) -> QAbstractButton& { return t.template named<ChipButton>("Visible"); },
         [](const AppSettings& s) { return s.flashDurationMs == 750; }, true},
        {"Saturday chip",
         [](auto& t) -> QAbstractButton& {
             return t.screen->template findChild<DayChips*>()->chip(6);
         },
         [](const AppSettings& s) { return !s.activeDays.contains(6); }, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.control);
        QAbstractButton& control = c.find(*this);
        ASSERT_FALSE(c.stored(settings.settings()));
        EXPECT_EQ(accessible(control).role(), QAccessible::CheckBox);
        perform(accessible(control), kToggle);
        EXPECT_TRUE(c.stored(settings.settings()));
        // The page follows the store: the same control now reads as ticked.
        QAbstractButton& again = c.find(*this);
        EXPECT_EQ(accessible(again).state().checked, c.tickedAfter);
    }
}

// On Linux Qt names a drop-down by its current choice ("Center", "Light"); what it sets
// reaches assistive tools through the row title that labels it.
TEST_F(SettingsAccessibilityTest, EveryDropDownIsLabelledByItsRowTitle) {
    const QList<QComboBox*> boxes = screen->findChildren<QComboBox*>();
    ASSERT_GE(boxes.size(), 5);
    for (QComboBox* box : boxes) {
        if (!box->isVisibleTo(screen.get()))
            continue;
        SCOPED_TRACE(box->currentText().toStdString());
        const auto labels = accessible(*box).relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        const QString title = labels.first().first->text(QAccessible::Name);
        EXPECT_FALSE(title.isEmpty());
        EXPECT_NE(title, box->currentText());
    }
}

TEST_F(SettingsAccessibilityTest, ToggleOfAFocusAreaChipTicksItForTheNextGeneration) {
    auto* section = screen->findChild<AIGenerationSection*>();
    QPushButton& chip = section->chip(GoalCategory::health);
    ASSERT_FALSE(section->selectedGoals().contains(GoalCategory::health));
    perform(accessible(chip), kToggle);
    EXPECT_TRUE(chip.isChecked());
    EXPECT_TRUE(section->selectedGoals().contains(GoalCategory::health));
    perform(accessible(chip), kToggle);
    EXPECT_FALSE(section->selectedGoals().contains(GoalCategory::health));
}

namespace {

class MainScreenAccessibilityTest : public ::testing::Test {
protected:
    AppServiceStack app;
};

} // namespace

TEST_F(MainScreenAccessibilityTest, NavigationEntriesAreButtonsWithASelectedStateThatNavigate) {
    MainScreen screen(app.services, app.stack.clock);
    screen.resize(900, 600);
    screen.show();
    for (int tab : {2, 1, 3, 0}) {
        SCOPED_TRACE(tab);
        QAccessibleInterface& entry = accessible(screen.sidebar().navItem(tab));
        EXPECT_EQ(entry.role(), QAccessible::Button);
        EXPECT_TRUE(entry.state().selectable);
        EXPECT_FALSE(entry.state().checkable);
        perform(entry, kPress);
        EXPECT_EQ(screen.selectedTab(), tab);
        for (int other = 0; other < 4; ++other)
            EXPECT_EQ(accessible(screen.sidebar().navItem(other)).state().selected, other == tab)
                << other;
    }
}

namespace {

// Four affirmations: a1 "Calm mind" (mindset, custom, level 3), a2 "Deep work" (focus,
// built-in), a3 "Strong body" (health, custom), a4 "Clear goals" (custom, switched off).
class AffirmationsAccessibilityTest : public GuiTestBase {
protected:
    void SetUp() override {
        AffirmationFields calm = record("a1", "Calm mind", "mindset");
        calm.conditioningLevel = 3;
        seed({calm, record("a2", "Deep work", "focus", true, false),
              record("a3", "Strong body", "health"),
              record("a4", "Clear goals", std::nullopt, false)});
        screen = new AffirmationsScreen(services, stack.clock, notices, &window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(screen);
        window.resize(900, 700);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    QAccessibleInterface& tile(int row) {
        QAccessibleInterface* item = accessible(screen->list()).child(row);
        EXPECT_NE(item, nullptr) << row;
        return *item;
    }

    QStringList childNames(QAccessibleInterface& item) {
        QStringList names;
        for (int i = 0; i < item.childCount(); ++i)
            names.append(item.child(i)->text(QAccessible::Name));
        return names;
    }

    QAccessibleInterface& child(QAccessibleInterface& item, const QString& name) {
        for (int i = 0; i < item.childCount(); ++i)
            if (item.child(i)->text(QAccessible::Name) == name)
                return *item.child(i);
        ADD_FAILURE() << "no child " << name.toStdString();
        return item;
    }

    const Affirmation& stored(const QString& id) {
        return *std::find_if(
            stack.affirmations.affirmations().cbegin(), stack.affirmations.affirmations().cend(),
            [&](const Affirmation& affirmation) { return affirmation.id() == id; });
    }

    NoticeBar notices{window};
    AffirmationsScreen* screen = nullptr;
};

} // namespace

TEST_F(AffirmationsAccessibilityTest, TilesExposeTheirSwitchBadgesAndButtonsAsNamedChildren) {
    const struct {
        int row;
        QString summary;
        QStringList children;
    } cases[] = {
        {0,
         "Calm mind, enabled, custom affirmation, category: mindset",
         {"Pause affirmation", "Conditioning level 3 of 5", "Why Conditioning Level?",
          "Custom affirmation", "Preview flash", "Delete affirmation"}},
        {1, "Deep work, enabled, category: focus", {"Pause affirmation", "Preview flash"}},
        {3,
         "Clear goals, disabled, custom affirmation",
         {"Activate affirmation", "Custom affirmation", "Preview flash", "Delete affirmation"}},
    };
    EXPECT_EQ(accessible(screen->list()).childCount(), 4);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        QAccessibleInterface& item = tile(c.row);
        EXPECT_EQ(item.role(), QAccessible::ListItem);
        EXPECT_EQ(item.text(QAccessible::Name), c.summary);
        EXPECT_EQ(item.text(QAccessible::Description), "Double tap to edit");
        EXPECT_EQ(childNames(item), c.children);
        for (int i = 0; i < item.childCount(); ++i) {
            EXPECT_EQ(item.child(i)->parent(), &item);
            EXPECT_TRUE(item.rect().contains(item.child(i)->rect())) << i;
        }
    }
    QAccessibleInterface& calm = tile(0);
    EXPECT_EQ(child(calm, "Pause affirmation").role(), QAccessible::CheckBox);
    EXPECT_TRUE(child(calm, "Pause affirmation").state().checked);
    EXPECT_EQ(child(calm, "Custom affirmation").role(), QAccessible::StaticText);
    EXPECT_EQ(child(calm, "Delete affirmation").role(), QAccessible::Button);
}

TEST_F(AffirmationsAccessibilityTest, TileActionsDoWhatAClickOrTheKeyDoes) {
    // The switch child and the item's own Toggle switch the affirmation, as Space does.
    perform(child(tile(0), "Pause affirmation"), kToggle);
    EXPECT_FALSE(stored("a1").isActive());
    screen->refreshNow();
    perform(tile(0), kToggle);
    EXPECT_TRUE(stored("a1").isActive());

    // Delete asks first, as the bin does.
    screen->refreshNow();
    answers.clickInNextConfirmation(QStringLiteral("Delete"));
    perform(child(tile(2), "Delete affirmation"), kPress);
    EXPECT_TRUE(eventually([&] { return stack.affirmations.affirmations().size() == 3; }));
    EXPECT_TRUE(answers.allAnswered());
}

TEST_F(AffirmationsAccessibilityTest, SelectionModeTilesToggleTheirSelection) {
    screen->enterSelectionMode(QStringLiteral("a1"));
    QAccessibleInterface& deep = tile(1);
    EXPECT_EQ(child(deep, "Select affirmation").role(), QAccessible::CheckBox);
    EXPECT_FALSE(deep.state().selected);
    perform(deep, kToggle);
    screen->refreshNow();
    EXPECT_TRUE(tile(1).state().selected);
    EXPECT_TRUE(child(tile(1), "Select affirmation").state().checked);
    EXPECT_TRUE(stored("a2").isActive());
}

TEST_F(AffirmationsAccessibilityTest, ToggleOfAFilterPillFiltersLikeAClick) {
    QPushButton* health = screen->filterPills().pill(QStringLiteral("health"));
    ASSERT_NE(health, nullptr);
    perform(accessible(*health), kToggle);
    screen->refreshNow();
    ASSERT_EQ(screen->displayed().size(), 1);
    EXPECT_EQ(screen->displayed().first().id(), "a3");
    EXPECT_TRUE(accessible(*screen->filterPills().pill(QStringLiteral("health"))).state().checked);
    perform(accessible(*screen->filterPills().pill(std::nullopt)), kToggle);
    screen->refreshNow();
    EXPECT_EQ(screen->displayed().size(), 4);
}

TEST_F(AffirmationsAccessibilityTest, KeyboardKeepsItsRowAfterSwitchingOrMoving) {
    AffirmationListView& list = screen->list();
    list.setFocus();
    list.setCurrentIndex(list.model()->index(1, 0));
    // Space on "Deep work" switches it; the next Down goes on from there.
    QTest::keyClick(&list, Qt::Key_Space);
    screen->refreshNow();
    EXPECT_FALSE(stored("a2").isActive());
    EXPECT_EQ(list.currentIndex().row(), 1);
    QTest::keyClick(&list, Qt::Key_Down);
    EXPECT_EQ(list.currentIndex().row(), 2);

    // Ctrl+Up twice carries "Strong body" to the top, the current row with it.
    QTest::keyClick(&list, Qt::Key_Up, Qt::ControlModifier);
    screen->refreshNow();
    EXPECT_EQ(list.currentIndex().row(), 1);
    QTest::keyClick(&list, Qt::Key_Up, Qt::ControlModifier);
    screen->refreshNow();
    EXPECT_EQ(list.currentIndex().row(), 0);
    EXPECT_EQ(stack.affirmations.affirmations().first().id(), "a3");
}

namespace {

// What Tab reaches from the focused control, stop by stop, until it comes round again.
QStringList tabStops(QWidget& window, QWidget& first) {
    QApplication::setActiveWindow(&window);
    first.setFocus(Qt::TabFocusReason);
    QStringList stops;
    QWidget* start = QApplication::focusWidget();
    for (int i = 0; i < 200; ++i) {
        QWidget* focused = QApplication::focusWidget();
        if (focused == nullptr)
            break;
        const QString name =
            QAccessible::queryAccessibleInterface(focused)->text(QAccessible::Name);
        stops.append(name.isEmpty() ? QString::fromLatin1(focused->metaObject()->className())
                                    : name);
        QTest::keyClick(focused, Qt::Key_Tab);
        if (QApplication::focusWidget() == start)
            break;
    }
    return stops;
}

} // namespace

TEST_F(AffirmationsAccessibilityTest, TabFollowsTheScreenTopToBottom) {
    // The pills come between the search field and the list; the counters are read, not
    // reached; the page itself is no stop.
    const QStringList expected{
        "Generate",
        "Add",
        "More options",
        "Today's affirmation: Strong body. Tap to open.",
        "Search affirmations",
        "All",
        "Focus & Productivity",
        "Health & Energy",
        "Mindset & Growth",
        "Affirmations",
    };
    QPushButton* generate = nullptr;
    for (QPushButton* button : screen->findChildren<QPushButton*>())
        if (button->text().contains("Generate"))
            generate = button;
    ASSERT_NE(generate, nullptr);
    EXPECT_EQ(tabStops(window, *generate), expected);
}

TEST_F(SettingsAccessibilityTest, TabFollowsThePageTopToBottom) {
    // Card by card, row by row: the focus areas before their button, the day chips in their
    // own row after the active hours. Drop-downs read by their value, as on Linux desktops.
    const QStringList expected{
        "About You",
        "Confidence & Self-Trust",
        "Leadership & Influence",
        "Focus & Productivity",
        "Discipline & Consistency",
        "Wealth & Value Creation",
        "Resilience & Adaptability",
        "Communication & Presence",
        "Mindset & Growth",
        "Health & Energy",
        "Relationships & Connection",
        "Creativity & Innovation",
        "Purpose & Legacy",
        "Generate New Affirmations",
        "Center",
        "Why Flash Duration?",
        "Flash duration: 500 milliseconds",
        "Font Size",
        "Rapid",
        "Glimpse",
        "Brief",
        "Visible",
        "Extended",
        "Why Text Background?",
        "Text Background",
        "Why Audio Chime?",
        "Audio Chime",
        "Why Font Rotation?",
        "Font Rotation",
        "Why Colour Rotation?",
        "Colour Rotation",
        "Why Your Name?",
        "Your Name",
        "Why Smart Schedule?",
        "Smart Schedule",
        "Preview Flash",
        "Primary Display",
        "Enable spoken affirmations",
        "Why Intensity / Variable Intervals?",
        "Intense",
        "Start of active hours: 12:00 AM",
        "End of active hours: 11:59 PM",
        "Mon",
        "Tue",
        "Wed",
        "Thu",
        "Fri",
        "Sat",
        "Sun",
        "Dark",
        "Auto-pause during screen sharing",
        "Start at login",
        "First Person",
        "English",
        "Privacy Policy",
        "Brevola service",
    };
    auto* section = screen->findChild<AIGenerationSection*>();
    EXPECT_EQ(tabStops(*screen, section->contextField()), expected);
}

TEST_F(AffirmationsAccessibilityTest, DialogsShowTheirTitleInsideAndCancelAsATextButton) {
    AppTheme::lightTheme().applyTo(*qApp);
    const Affirmation calm = stack.affirmations.affirmations().first();
    const struct {
        const char* title;
        const char* action;
        std::function<QDialog*()> open;
    } cases[] = {
        {"Add Affirmation", "Add",
         [&] { return new AffirmationEditorDialog(services, notices, std::nullopt, &window); }},
        {"Edit Affirmation", "Save",
         [&] { return new AffirmationEditorDialog(services, notices, calm, &window); }},
        {"Bulk Add Affirmations", "Add All",
         [&] { return new BulkAddDialog(stack.affirmations, notices, &window); }},
        {"Delete Affirmation", "Delete",
         [&] {
             return new ConfirmDialog(QStringLiteral("Delete Affirmation"), QStringLiteral("Sure?"),
                                      QStringLiteral("Delete"), &window);
         }},
        {"Clear History", "Clear All", [&] { return new ClearHistoryDialog(&window); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        std::unique_ptr<QDialog> dialog(c.open());
        dialog->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog.get()));
        auto* heading = dialog->findChild<HeadingLabel*>();
        ASSERT_NE(heading, nullptr);
        EXPECT_EQ(heading->text(), c.title);
        EXPECT_TRUE(heading->isVisible());
        EXPECT_EQ(accessible(*heading).role(), QAccessible::Heading);

        QPushButton* cancel = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == "Cancel")
                cancel = button;
        ASSERT_NE(cancel, nullptr);
        EXPECT_TRUE(cancel->isFlat());
        // Drawn as a text button: no accent fill behind the word, which is in accent text.
        const QColor page = AppTheme::lightTheme().colours().pageBackground;
        EXPECT_TRUE(looksLike(shownAt(*cancel, QPoint(4, cancel->height() / 2)), page));
        EXPECT_EQ(cancel->palette().color(QPalette::ButtonText),
                  AppTheme::lightTheme().colours().accentText);
        // Every dialog ends with its main action, after Cancel.
        QPushButton* action = nullptr;
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            if (button->text() == c.action)
                action = button;
        ASSERT_NE(action, nullptr);
        EXPECT_LT(cancel->mapTo(dialog.get(), QPoint(0, 0)).x(),
                  action->mapTo(dialog.get(), QPoint(0, 0)).x());
        // The red action writes in a dark red that reads on it, not in white.
        if (QStringList{"Delete", "Clear All"}.contains(c.action)) {
            EXPECT_EQ(action->palette().color(QPalette::ButtonText),
                      AppTheme::textOn(AppTheme::error()));
        }
    }
    AppTheme::darkTheme().applyTo(*qApp);
}

namespace {

class SettingsLookAndLanguageTest : public SettingsAccessibilityTest {
public:
    void TearDown() override {
        AppLocalizationsDelegate::load(QLocale(QLocale::English));
        AppTheme::darkTheme().applyTo(*qApp);
    }
};

} // namespace

TEST_F(SettingsLookAndLanguageTest, FocusAreaChipsTakeTheLightLookFieldColour) {
    AppTheme::lightTheme().applyTo(*qApp);
    auto* section = screen->findChild<AIGenerationSection*>();
    QPushButton& health = section->chip(GoalCategory::health);
    const QPoint inside(6, health.height() / 2);
    const ThemeColours light = AppTheme::lightTheme().colours();
    EXPECT_TRUE(looksLike(shownAt(health, inside), light.field));
    EXPECT_EQ(health.palette().color(QPalette::ButtonText), light.mainText);
    QTest::mouseClick(&health, Qt::LeftButton);
    EXPECT_TRUE(looksLike(shownAt(health, inside), AppTheme::accent()));
    // And back in the dark look, live.
    AppTheme::darkTheme().applyTo(*qApp);
    QTest::mouseClick(&health, Qt::LeftButton);
    EXPECT_TRUE(looksLike(shownAt(health, inside), AppTheme::darkTheme().colours().field));
}

TEST_F(SettingsLookAndLanguageTest, LanguageChangeKeepsUnsavedInputAndThePosition) {
    QPointer<AIGenerationSection> before = screen->findChild<AIGenerationSection*>();
    QTest::keyClicks(&before->contextField(), QStringLiteral("I run a small bakery"));
    QTest::mouseClick(&before->chip(GoalCategory::health), Qt::LeftButton);
    QTest::mouseClick(&before->chip(GoalCategory::focus), Qt::LeftButton);
    const QList<GoalCategory> ticked = before->selectedGoals();
    ASSERT_TRUE(ticked.contains(GoalCategory::health));
    QScrollBar* bar = screen->findChild<QScrollArea*>()->verticalScrollBar();
    bar->setValue(420);
    ASSERT_EQ(bar->value(), 420);

    AppLocalizationsDelegate::load(QLocale(QLocale::German));
    ASSERT_TRUE(eventually([&] { return before.isNull(); }));
    auto* after = screen->findChild<AIGenerationSection*>();
    EXPECT_EQ(after->contextField().toPlainText(), "I run a small bakery");
    EXPECT_EQ(after->selectedGoals(), ticked);
    EXPECT_TRUE(after->chip(GoalCategory::health).isChecked());
    EXPECT_TRUE(after->chip(GoalCategory::focus).isChecked());
    EXPECT_TRUE(eventually([&] { return bar->value() == 420; })) << bar->value();
    // Nothing was saved on the way: that is still the generate button's job.
    EXPECT_TRUE(settings.personalContext().isEmpty());
}
