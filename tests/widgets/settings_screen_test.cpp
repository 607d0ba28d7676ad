/*
 * Tests the settings page against real services, with the host's monitor answer set per test. A
 * table-driven test operates each control once by key and waits until the setting is stored. It
 * then rebuilds the page and checks that the control reads the stored value back. Further tests
 * cover the duration presets and their steps, active days, the name field's save timing, the
 * monitor choice and its clamping, active hours and the time picker, the research dialogs and
 * their link, preview, version and accessible names. Free-standing tests check the day summary and
 * twelve-hour formatting without a page.
 */
#include "screen_test_support.h"
#include "screens/settings/about_section.h"
#include "screens/settings/chip_button.h"
#include "screens/settings/day_chips.h"
#include "screens/settings/info_button.h"
#include "screens/settings/monitor_section.h"
#include "screens/settings/research_info_dialog.h"
#include "screens/settings/schedule_section.h"
#include "screens/settings/settings_row.h"
#include "screens/settings/settings_screen.h"
#include "screens/settings/time_picker_dialog.h"
#include "support/wait_for.h"
#include "widgets/toggle_switch.h"

#include <QComboBox>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QSlider>
#include <QTimeEdit>
#include <QUrl>

#include <functional>

using namespace brevola;
using namespace brevola::test;

namespace {

// Builds one host monitor record. Every display gets the same 1920x1080 size, so only the index,
// name and main flag vary between them.
QVariantMap display(int index, const QString& name, bool isMain) {
    return {{QStringLiteral("index"), index},
            {QStringLiteral("name"), name},
            {QStringLiteral("isMain"), isMain},
            {QStringLiteral("width"), 1920},
            {QStringLiteral("height"), 1080}};
}

// Receives what the research links would open in the browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    // Sends https URLs handed to QDesktopServices to the open slot by name, which needs Q_OBJECT
    // and the moc include at the end. The destructor removes the handler, so links are caught only
    // while a catcher is alive.
    UrlCatcher() { QDesktopServices::setUrlHandler(QStringLiteral("https"), this, "open"); }
    ~UrlCatcher() override { QDesktopServices::unsetUrlHandler(QStringLiteral("https")); }
    // URLs in the order they were received.
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened.append(url); }
};

// The settings page on real services; the host reports one display unless a test says
// otherwise before the page is built.
class SettingsScreenTest : public ::testing::Test {
public:
    AppServiceStack app;
    SettingsService& settings = app.stack.settings;
    // Held by unique_ptr so build() can replace the page. The new page is constructed before the
    // old one is destroyed on assignment.
    std::unique_ptr<SettingsScreen> screen;

    void SetUp() override { answerDisplays({display(0, QStringLiteral("Built-in"), true)}); }

    // Replaces the answer set in SetUp. A later call overrides an earlier one.
    void answerDisplays(const QVariantList& displays) {
        app.stack.host.answer(QStringLiteral("getAvailableMonitors"), displays);
    }

    // Every call makes a new page that reads the current settings. It returns once the monitor
    // section lists at least one monitor, so checks on monitor rows see loaded data.
    void build() {
        screen = std::make_unique<SettingsScreen>(app.services);
        screen->resize(900, 700);
        screen->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(screen.get()));
        auto* monitors = screen->findChild<MonitorSection*>();
        ASSERT_TRUE(eventually([&] { return monitors->monitors().size() > 0; }));
    }

    // Finds a descendant by object name and records a failure naming the control when there is
    // none. With the default QWidget type it serves plain visibility checks.
    template <typename T = QWidget> T& control(const char* name) const {
        T* found = screen->findChild<T*>(QLatin1String(name));
        EXPECT_NE(found, nullptr) << name;
        return *found;
    }

    // Matches rows by title. When none matches, it records a non-fatal failure and returns some
    // settings row so the test can go on.
    SettingsRow& row(const QString& title) const {
        for (SettingsRow* candidate : screen->findChildren<SettingsRow*>())
            if (candidate->title() == title)
                return *candidate;
        ADD_FAILURE() << "no row " << title.toStdString();
        return *screen->findChild<SettingsRow*>();
    }

    // Switches are found by an accessible name equal to their row's title.
    ToggleSwitch& switchOf(const QString& rowTitle) const {
        for (auto* toggle : screen->findChildren<ToggleSwitch*>())
            if (toggle->accessibleName() == rowTitle)
                return *toggle;
        ADD_FAILURE() << "no switch " << rowTitle.toStdString();
        return *screen->findChild<ToggleSwitch*>();
    }

    // Keys reach a control the way the keyboard sends them: to the focused widget.
    static void press(QWidget& target, int key) {
        target.setFocus();
        QTest::keyClick(&target, static_cast<Qt::Key>(key));
    }
};

// One table entry. use operates the control, stored checks the saved settings, and shown checks a
// freshly built page.
struct ControlCase {
    const char* name;
    std::function<void(SettingsScreenTest&)> use;
    std::function<bool(const AppSettings&)> stored;
    std::function<bool(SettingsScreenTest&)> shown;
};

TEST_F(SettingsScreenTest, EachControlStoresItsSettingAndShowsItAfterARebuild) {
    using T = SettingsScreenTest;
    const auto combo = [](T& t, const char* name) -> QComboBox& {
        return t.control<QComboBox>(name);
    };
    // Makes a use step that presses Space on a row's switch, which flips it once.
    const auto flipped = [](const char* title) {
        return [title](T& t) { T::press(t.switchOf(QString::fromUtf8(title)), Qt::Key_Space); };
    };
    // The expectations hold only from the defaults. Switches checked with a negation started on,
    // and Text Background and Audio Chime started off. Each combo ends one step away from where it
    // started.
    const std::vector<ControlCase> cases{
        {"position", [&](T& t) { T::press(combo(t, "positionChoice"), Qt::Key_Down); },
         [](const AppSettings& s) { return s.flashPosition == FlashPosition::middleRight; },
         [&](T& t) { return combo(t, "positionChoice").currentText() == "Middle Right"; }},
        {"duration", [](T& t) { T::press(t.control<QSlider>("durationSlider"), Qt::Key_Right); },
         [](const AppSettings& s) { return s.flashDurationMs == 510; },
         [](T& t) {
             // Slider value 51 against 510 ms means one duration slider step is 10 ms here: 51 ×
             // 10 = 510.
             return t.control<QSlider>("durationSlider").value() == 51 &&
                    t.row("Duration").subtitle() == "510ms";
         }},
        {"font size", [](T& t) { T::press(t.control<QSlider>("fontSizeSlider"), Qt::Key_Left); },
         [](const AppSettings& s) { return s.flashFontSize == 31.0; },
         [](T& t) {
             // The font size slider's value is the size in points, so one step left gives 31 and
             // "31pt".
             return t.control<QSlider>("fontSizeSlider").value() == 31 &&
                    t.row("Font Size").subtitle() == "31pt";
         }},
        {"text background", flipped("Text Background"),
         [](const AppSettings& s) { return s.textBackgroundEnabled; },
         [](T& t) { return t.switchOf("Text Background").isChecked(); }},
        {"audio chime", flipped("Audio Chime"),
         [](const AppSettings& s) { return s.audioChimeEnabled; },
         [](T& t) { return t.switchOf("Audio Chime").isChecked(); }},
        {"font rotation", flipped("Font Rotation"),
         [](const AppSettings& s) { return !s.fontRotationEnabled; },
         [](T& t) { return !t.switchOf("Font Rotation").isChecked(); }},
        {"colour rotation", flipped("Colour Rotation"),
         [](const AppSettings& s) { return !s.colourRotationEnabled; },
         [](T& t) { return !t.switchOf("Colour Rotation").isChecked(); }},
        {"smart schedule", flipped("Smart Schedule"),
         [](const AppSettings& s) { return !s.smartScheduleEnabled; },
         [](T& t) { return !t.switchOf("Smart Schedule").isChecked(); }},
        {"intensity", [&](T& t) { T::press(combo(t, "intensityChoice"), Qt::Key_Up); },
         [](const AppSettings& s) { return s.intensity == Intensity::high; },
         [&](T& t) {
             return combo(t, "intensityChoice").currentText() == "High" &&
                    t.row("Intensity").subtitle() == "Every 2-5 min";
         }},
        {"theme", [&](T& t) { T::press(combo(t, "themeChoice"), Qt::Key_Down); },
         [](const AppSettings& s) { return s.themeMode == ThemeMode::light; },
         [&](T& t) {
             return combo(t, "themeChoice").currentText() == "Light" &&
                    t.row("Appearance").subtitle() == "Light theme";
         }},
        {"auto-pause", flipped("Auto-pause during screen sharing"),
         [](const AppSettings& s) { return !s.autoPauseRecording; },
         [](T& t) { return !t.switchOf("Auto-pause during screen sharing").isChecked(); }},
        {"start at login", flipped("Start at login"),
         [](const AppSettings& s) { return !s.startAtLogin; },
         [](T& t) { return !t.switchOf("Start at login").isChecked(); }},
        {"perspective", [&](T& t) { T::press(combo(t, "perspectiveChoice"), Qt::Key_Down); },
         [](const AppSettings& s) { return s.perspective == Perspective::secondPerson; },
         [&](T& t) {
             return combo(t, "perspectiveChoice").currentText() == "Second Person" &&
                    t.row("Affirmation perspective").subtitle() ==
                        "You are confident in your decisions";
         }},
        {"monitor mode", [&](T& t) { T::press(combo(t, "monitorModeChoice"), Qt::Key_Down); },
         [](const AppSettings& s) { return s.monitorMode == MonitorMode::all; },
         [&](T& t) {
             return combo(t, "monitorModeChoice").currentText() == "All Displays" &&
                    t.row("Show Affirmations On").subtitle() == "All connected displays";
         }},
    };
    // The cases share one settings service, so each change persists into the following cases. Each
    // case touches a different setting, so none undoes another.
    for (const ControlCase& c : cases) {
        SCOPED_TRACE(c.name);
        build();
        c.use(*this);
        // Polled, because storing may finish after the key event returns.
        EXPECT_TRUE(eventually([&] { return c.stored(settings.settings()); }));
        // A new page reads what the settings service holds.
        build();
        EXPECT_TRUE(c.shown(*this));
    }
}

// The locale is checked straight after the key press, so choosing a language stores it
// synchronously. Index 1 is stored as "de".
TEST_F(SettingsScreenTest, LanguageChoiceIsStoredAndShown) {
    build();
    EXPECT_EQ(control<QComboBox>("languageChoice").currentText(), "English");
    press(control<QComboBox>("languageChoice"), Qt::Key_Down);
    EXPECT_EQ(settings.locale(), std::optional<QString>(QStringLiteral("de")));
    build();
    EXPECT_EQ(control<QComboBox>("languageChoice").currentIndex(), 1);
}

// A 25 ms duration has its own rapid preset and puts the slider among the first few positions.
TEST_F(SettingsScreenTest, RapidDurationSitsNearTheStartAndMovesInStepsOfTen) {
    settings.setFlashDuration(25);
    build();
    auto& slider = control<QSlider>("durationSlider");
    EXPECT_LE(slider.value(), 3);
    EXPECT_EQ(row("Duration").subtitle(), "25ms");
    EXPECT_EQ(slider.accessibleName(), "Flash duration: 25 milliseconds");
    EXPECT_TRUE(control<ChipButton>("presetRapid").isChecked());

    press(slider, Qt::Key_Right);
    // Whatever value the first step lands on, it is above 25 and a multiple of ten. The second
    // step then adds exactly 10.
    const int moved = settings.settings().flashDurationMs;
    EXPECT_GT(moved, 25);
    EXPECT_EQ(moved % 10, 0);
    press(slider, Qt::Key_Right);
    EXPECT_EQ(settings.settings().flashDurationMs, moved + 10);
}

// 750 ms puts the slider at 75, matching the 10 ms per step seen above.
TEST_F(SettingsScreenTest, VisibleChipSetsSevenHundredFiftyAndStaysSelected) {
    build();
    auto& visible = control<ChipButton>("presetVisible");
    QTest::mouseClick(&visible, Qt::LeftButton);
    EXPECT_EQ(settings.settings().flashDurationMs, 750);
    EXPECT_TRUE(visible.isChecked());
    EXPECT_FALSE(control<ChipButton>("presetBrief").isChecked());
    EXPECT_EQ(control<QSlider>("durationSlider").value(), 75);
    // Choosing it again keeps it chosen rather than turning it off.
    QTest::mouseClick(&visible, Qt::LeftButton);
    EXPECT_TRUE(visible.isChecked());
    EXPECT_EQ(settings.settings().flashDurationMs, 750);
}

// All seven days start active. Each chip is asserted checked, then clicked off.
TEST_F(SettingsScreenTest, NoActiveDaysStoresAnEmptyListAndNothingFlashes) {
    build();
    auto& days = *screen->findChild<DayChips*>();
    for (int day = 1; day <= 7; ++day) {
        ASSERT_TRUE(days.chip(day).isChecked());
        QTest::mouseClick(&days.chip(day), Qt::LeftButton);
    }
    EXPECT_TRUE(settings.settings().activeDays.isEmpty());
    EXPECT_EQ(row("Active Days").subtitle(), "0 days");
    // With an empty day list, nothing is due at the fixture clock's time.
    EXPECT_FALSE(settings.settings().shouldDisplayAffirmations(app.stack.clock));

    // Turning days back on keeps the list in weekday order.
    QTest::mouseClick(&days.chip(7), Qt::LeftButton);
    QTest::mouseClick(&days.chip(1), Qt::LeftButton);
    EXPECT_TRUE(days.chip(7).isChecked());
    // The list comes back as {1, 7} although 7 was clicked first.
    EXPECT_EQ(settings.settings().activeDays, (QList<int>{1, 7}));
}

// Only the exact sets Monday to Friday (1–5), 6–7 and all seven get names. Any other set is a
// count, so {1, 2, 3, 4, 6} reads "5 days" and the empty set reads "0 days".
TEST(ActiveDaysSummary, NamesTheUsualWeeks) {
    const std::vector<std::pair<QList<int>, QString>> cases{
        {{1, 2, 3, 4, 5, 6, 7}, "Every day"},
        {{1, 2, 3, 4, 5}, "Weekdays"},
        {{6, 7}, "Weekends"},
        {{1, 2, 3, 4, 6}, "5 days"},
        {{1, 7}, "2 days"},
        {{}, "0 days"},
    };
    for (const auto& [days, summary] : cases)
        EXPECT_EQ(activeDaysSummary(days), summary)
            << QVariant::fromValue(days).toString().toStdString();
}

// The spy counts the service's changed signal, which shows how many times the name was stored
// rather than just its final value.
TEST_F(SettingsScreenTest, NameIsTrimmedAndStoredOnceWhenLeavingTheField) {
    build();
    auto& field = control<QLineEdit>("nameField");
    QSignalSpy changes(&settings, &SettingsService::changed);
    field.setFocus();
    // Focus changes arrive as events, so the test waits for them before typing or leaving.
    ASSERT_TRUE(eventually([&] { return field.hasFocus(); }));
    QTest::keyClicks(&field, QStringLiteral("  Alex  "));
    control("positionChoice").setFocus();
    ASSERT_TRUE(eventually([&] { return !field.hasFocus(); }));
    EXPECT_EQ(settings.settings().userName, "Alex");
    EXPECT_EQ(changes.count(), 1);

    // In and out again without a change stores nothing.
    field.setFocus();
    ASSERT_TRUE(eventually([&] { return field.hasFocus(); }));
    control("positionChoice").setFocus();
    ASSERT_TRUE(eventually([&] { return !field.hasFocus(); }));
    EXPECT_EQ(changes.count(), 1);

    // Return saves at once; leaving the tab saves what was typed since.
    field.setFocus();
    field.selectAll();
    QTest::keyClicks(&field, QStringLiteral("Alex B"));
    // Return stores at once: "Alex B" is saved while the field still has focus.
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(settings.settings().userName, "Alex B");
    QTest::keyClicks(&field, QStringLiteral("ee "));
    screen->hide();
    // Hiding the page counts as leaving. "Alex B" plus "ee " gives "Alex Bee ", which trimming
    // stores as "Alex Bee".
    EXPECT_EQ(settings.settings().userName, "Alex Bee");
}

// Visibility is read right after each service call, so the hint follows settings changes without
// the page being rebuilt. It shows with a name in the default first person and hides again in the
// second person.
TEST_F(SettingsScreenTest, NameHintShowsOnlyForANameInTheFirstPerson) {
    build();
    auto& hint = control("nameHint");
    EXPECT_FALSE(hint.isVisible());
    settings.setUserName(QStringLiteral("Alex"));
    EXPECT_TRUE(hint.isVisible());
    settings.setPerspective(Perspective::secondPerson);
    EXPECT_FALSE(hint.isVisible());
}

// Specific mode is stored before the page is built, with only the single display from SetUp.
TEST_F(SettingsScreenTest, SpecificModeWithOneDisplayExplainsInsteadOfOfferingAChoice) {
    test::waitFor(settings.setMonitorMode(MonitorMode::specific, 0));
    build();
    EXPECT_FALSE(row("Select Monitor").isVisible());
    EXPECT_TRUE(control("singleDisplayNote").isVisible());
    EXPECT_FALSE(control("monitorCountNote").isVisible());
}

TEST_F(SettingsScreenTest, StoredIndexBeyondTheDisplaysSelectsTheLastOne) {
    answerDisplays({display(0, QStringLiteral("Built-in"), true),
                    display(1, QStringLiteral("DELL U2720Q"), false),
                    display(2, QStringLiteral("LG HDR 4K"), false)});
    // Index 5 with three displays is out of range, and the page shows the last display, index 2.
    test::waitFor(settings.setMonitorMode(MonitorMode::specific, 5));
    build();
    auto& choice = control<QComboBox>("monitorChoice");
    EXPECT_TRUE(row("Select Monitor").isVisible());
    EXPECT_EQ(choice.count(), 3);
    // The main display's entry gets a " (Main)" suffix after its name.
    EXPECT_EQ(choice.itemText(0), "Built-in (Main)");
    EXPECT_EQ(choice.currentIndex(), 2);
    EXPECT_EQ(row("Select Monitor").subtitle(), "LG HDR 4K");
    EXPECT_EQ(control<QLabel>("monitorCountNote").text(), "3 monitors connected");
    EXPECT_FALSE(control("singleDisplayNote").isVisible());

    // Up from index 2 selects index 1, which is then stored and reported to the host.
    press(choice, Qt::Key_Up);
    EXPECT_TRUE(eventually([&] { return settings.settings().specificMonitorIndex == 1; }));
    // The host hears the specific mode with the chosen display.
    EXPECT_TRUE(eventually([&] {
        const QVariantMap sent =
            app.stack.host.argumentsOf(QStringLiteral("setMonitorMode")).last().toMap();
        return sent.value(QStringLiteral("mode")).toString() == "specific" &&
               sent.value(QStringLiteral("monitorIndex")).toInt() == 1;
    }));
}

TEST_F(SettingsScreenTest, ActiveHoursReadOnTheTwelveHourClockAndThePickerChangesOneEnd) {
    // The range runs past midnight, from 22:00 to 0:00, and midnight reads as "12:00 AM".
    settings.setActiveHours({22, 0}, {0, 0});
    build();
    auto& start = control<QPushButton>("activeHoursStart");
    auto& end = control<QPushButton>("activeHoursEnd");
    EXPECT_EQ(start.text(), "10:00 PM");
    EXPECT_EQ(end.text(), "12:00 AM");
    EXPECT_EQ(row("Active Hours").subtitle(), "10:00 PM - 12:00 AM");

    QTest::mouseClick(&end, Qt::LeftButton);
    // openDialog polls for the active modal widget, because the picker appears after the click is
    // handled.
    auto* picker = openDialog<TimePickerDialog>();
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(picker->findChild<QTimeEdit*>()->text(), "12:00 AM");
    picker->setTime({6, 30});
    picker->reject();
    // A time set in the picker and then rejected leaves the stored end as it was.
    EXPECT_EQ(settings.settings().activeHoursEnd, (TimeOfDay{0, 0}));

    QTest::mouseClick(&end, Qt::LeftButton);
    picker = openDialog<TimePickerDialog>();
    ASSERT_NE(picker, nullptr);
    picker->setTime({6, 30});
    picker->accept();
    // Accepting changes only the end that was clicked. The start stays 22:00, and the button reads
    // "6:30 AM" with no leading zero on the hour.
    EXPECT_EQ(settings.settings().activeHoursStart, (TimeOfDay{22, 0}));
    EXPECT_EQ(settings.settings().activeHoursEnd, (TimeOfDay{6, 30}));
    EXPECT_EQ(end.text(), "6:30 AM");
}

// Hour 0 reads 12 AM and hour 12 reads 12 PM. Hours have no leading zero and minutes are padded,
// as in 9:05.
TEST(TwelveHourClock, ReadsHoursAsPeopleDo) {
    const std::vector<std::pair<TimeOfDay, QString>> cases{
        {{0, 0}, "12:00 AM"},  {{9, 5}, "9:05 AM"},   {{12, 0}, "12:00 PM"},
        {{18, 30}, "6:30 PM"}, {{22, 0}, "10:00 PM"}, {{23, 59}, "11:59 PM"},
    };
    for (const auto& [time, text] : cases)
        EXPECT_EQ(toTwelveHourText(time), text);
}

TEST_F(SettingsScreenTest, InformationButtonExplainsWithReferencesAndLinksToTheResearch) {
    build();
    InfoButton* durationInfo = nullptr;
    for (auto* button : screen->findChildren<InfoButton*>())
        if (button->toolTip() == "Why Flash Duration?")
            durationInfo = button;
    ASSERT_NE(durationInfo, nullptr);
    EXPECT_EQ(durationInfo->accessibleName(), "Why Flash Duration?");
    // The page has exactly eight information buttons. This one is found by its tooltip.
    EXPECT_EQ(screen->findChildren<InfoButton*>().size(), 8);

    press(*durationInfo, Qt::Key_Space);
    auto* dialog = openDialog<ResearchInfoDialog>();
    ASSERT_NE(dialog, nullptr);
    QStringList texts;
    for (auto* label : dialog->findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_TRUE(texts.contains("References:"));
    // Reference lines are labels beginning with "- ", and the duration note has three of them.
    EXPECT_EQ(texts.filter(QRegularExpression("^- ")).size(), 3);

    // Created only just before the click. It stays alive until the end of the test, so the link
    // reaches it.
    UrlCatcher browser;
    QTest::mouseClick(dialog->findChild<QPushButton*>("researchLink"), Qt::LeftButton);
    ASSERT_EQ(browser.opened.size(), 1);
    EXPECT_EQ(browser.opened.first().toString(),
              "https://brevola.app/research#supraliminal-priming");
}

// The dialog is built directly from a note with neither references nor an anchor, without showing
// the settings page.
TEST_F(SettingsScreenTest, NoteWithoutReferencesOrAnchorShowsNeither) {
    ResearchInfoDialog dialog(textBackgroundNote());
    QStringList texts;
    for (auto* label : dialog.findChildren<QLabel*>())
        texts.append(label->text());
    EXPECT_FALSE(texts.contains("References:"));
    EXPECT_EQ(dialog.findChild<QPushButton*>("researchLink"), nullptr);
}

TEST_F(SettingsScreenTest, PreviewFlashesTheSampleText) {
    build();
    QTest::mouseClick(&control<QPushButton>("previewButton"), Qt::LeftButton);
    EXPECT_TRUE(eventually([&] {
        const QList<QVariant> shown = app.stack.host.argumentsOf(QStringLiteral("showOverlay"));
        // Only the most recent showOverlay call is checked, and its text must be the fixed sample
        // sentence.
        return !shown.isEmpty() && shown.last().toMap().value(QStringLiteral("text")) ==
                                       QStringLiteral("I am confident and capable");
    }));
}

TEST_F(SettingsScreenTest, VersionRowShowsTheApplicationVersionOrADash) {
    // The application version is global to the process, so the test saves it and restores it at
    // the end.
    const QString previous = QCoreApplication::applicationVersion();
    QCoreApplication::setApplicationVersion(QString());
    build();
    // An empty version shows an em dash instead of a blank subtitle.
    EXPECT_EQ(control<SettingsRow>("versionRow").subtitle(), "\u2014");
    QCoreApplication::setApplicationVersion(QStringLiteral("1.0.0"));
    build();
    EXPECT_EQ(control<SettingsRow>("versionRow").subtitle(), "1.0.0");
    QCoreApplication::setApplicationVersion(previous);
}

TEST_F(SettingsScreenTest, CardsAreNamedForScreenReaders) {
    build();
    QStringList names;
    for (auto* card : screen->findChildren<SettingsCard*>())
        names.append(card->accessibleName());
    // Compared as an ordered list, so the cards must come back in this order from findChildren.
    EXPECT_EQ(names, (QStringList{"AI Affirmations settings section", "Display settings section",
                                  "Monitor settings section", "Schedule settings section",
                                  "Behaviour settings section", "Language settings section",
                                  "About settings section"}));
    // A row's accessible name joins its title and description with ". ".
    EXPECT_EQ(row("Position").accessibleName(), "Position. Where affirmations appear on screen");
}

} // namespace

#include "settings_screen_test.moc"
