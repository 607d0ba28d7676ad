/*
 * Provides the app's fixed English texts as static functions that build each QString from a
 * literal. A few take a value and fill it in with arg or by joining strings. The class holds no
 * state, so the functions can be called in any order.
 */
#pragma once

#include "models/settings_enums.h"

#include <QString>

namespace brevola {

// Texts that stay in English in every language: the product name, assistive labels and
// notices. Everything else comes from AppLocalizations.
class Strings {
public:
    // The product name, shown as the window or screen title.
    static QString appTitle() { return QStringLiteral("Brevola"); }
    // The English plural ending of a count's noun: "1 affirmation", "3 affirmations".
    static QString pluralEnding(qsizetype count) {
        // Only a count of exactly 1 gets no ending, so 0 and negative counts take "s" as well; the
        // caller puts the ending right after the noun.
        return count == 1 ? QString() : QStringLiteral("s");
    }

    // Labels for assistive technology on the sidebar; the next two describe a navigation item's
    // state and how to activate it.
    static QString sidebarNavigation() { return QStringLiteral("Sidebar navigation"); }
    static QString navCurrentlySelected() { return QStringLiteral("Currently selected"); }
    static QString navDoubleTapToNavigate() { return QStringLiteral("Double tap to navigate"); }
    // Short notices shown after an action succeeds or fails.
    static QString affirmationAddedNotice() {
        return QStringLiteral("Affirmation added. Showing a preview now.");
    }
    static QString affirmationNotSavedNotice() {
        return QStringLiteral("The affirmation could not be saved. Please try again.");
    }
    static QString pauseNotChangedNotice() {
        return QStringLiteral("The pause could not be changed. Please try again.");
    }
    // The reason is a short clause, such as "the disk is full".
    static QString historyNotSavedNotice(const QString& reason) {
        // The reason is put in at %1 as it stands. The rest of the sentence is fixed, so the
        // reason should read as a clause after the colon.
        return QStringLiteral("Your flashes are not being saved to your history: %1. Brevola "
                              "keeps them and tries again.")
            .arg(reason);
    }

    // Settings screen.
    static QString settingsSectionName(const QString& title) {
        // Joined rather than formatted, so a title that contains "%1" stays as typed: "Audio
        // Chime" gives "Audio Chime settings section".
        return title + QStringLiteral(" settings section");
    }
    static QString whyFeature(const QString& title) {
        // "Audio Chime" gives "Why Audio Chime?".
        return QStringLiteral("Why ") + title + QStringLiteral("?");
    }
    static QString referencesHeading() { return QStringLiteral("References:"); }
    // The link text ends with a rightwards arrow written as a Unicode escape.
    static QString viewFullResearch() { return QStringLiteral("View full research \u2192"); }
    static QString gotIt() { return QStringLiteral("Got it"); }
    static QString flashDurationValue(int milliseconds) {
        // arg formats the int in decimal: 150 gives "Flash duration: 150 milliseconds".
        return QStringLiteral("Flash duration: %1 milliseconds").arg(milliseconds);
    }
    static QString textBackgroundTitle() { return QStringLiteral("Text Background"); }
    static QString textBackgroundSubtitle() {
        return QStringLiteral("Semi-transparent backdrop behind text for readability");
    }
    static QString audioChimeTitle() { return QStringLiteral("Audio Chime"); }
    static QString audioChimeSubtitle() {
        return QStringLiteral("Play a subtle chime when affirmations appear");
    }
    static QString fontRotationTitle() { return QStringLiteral("Font Rotation"); }
    static QString fontRotationSubtitle() {
        return QStringLiteral("Vary font style with each flash for reduced habituation");
    }
    static QString colourRotationTitle() { return QStringLiteral("Colour Rotation"); }
    static QString colourRotationSubtitle() {
        return QStringLiteral("Vary text colour with each flash for visual novelty");
    }
    static QString yourNameTitle() { return QStringLiteral("Your Name"); }
    static QString yourNameSubtitle() {
        return QStringLiteral("Used to personalise second-person affirmations");
    }
    static QString enterYourName() { return QStringLiteral("Enter your name"); }
    static QString nameHint() {
        return QStringLiteral("Name inclusion works with second-person affirmations. Switch to "
                              "second person in the style settings below to see your name in "
                              "flashes.");
    }
    static QString smartScheduleTitle() { return QStringLiteral("Smart Schedule"); }
    static QString smartScheduleSubtitle() {
        return QStringLiteral("Show category-relevant affirmations based on time of day");
    }
    static QString previewAffirmation() { return QStringLiteral("I am confident and capable"); }
    static QString monitorTitle() { return QStringLiteral("Monitor"); }
    static QString showAffirmationsOn() { return QStringLiteral("Show Affirmations On"); }
    // The specific case breaks out of the switch into the return below it, so any value outside
    // the two other named cases also gets "A specific display".
    static QString monitorModeSubtitle(MonitorMode mode) {
        switch (mode) {
        case MonitorMode::primary:
            return QStringLiteral("Main display only");
        case MonitorMode::all:
            return QStringLiteral("All connected displays");
        case MonitorMode::specific:
            break;
        }
        return QStringLiteral("A specific display");
    }
    static QString selectMonitor() { return QStringLiteral("Select Monitor"); }
    static QString onlyOneDisplay() {
        // The sentence uses an em dash written as a Unicode escape.
        return QStringLiteral("Only one display is connected \u2014 affirmations will show on it.");
    }
    static QString monitorsConnected(int count) {
        // 2 gives "2 monitors connected"; the noun is the same for any count.
        return QStringLiteral("%1 monitors connected").arg(count);
    }
    static QString activeHoursStartName(const QString& time) {
        // The time text is appended exactly as the caller formatted it; the end label below works
        // the same way.
        return QStringLiteral("Start of active hours: ") + time;
    }
    static QString activeHoursEndName(const QString& time) {
        return QStringLiteral("End of active hours: ") + time;
    }
    // A single em dash, used in place of a version text.
    static QString versionUnknown() { return QStringLiteral("\u2014"); }

    // Dashboard and history screens.
    static QString dashboardTitle() { return QStringLiteral("Dashboard"); }
    static QString dashboardSubtitle() {
        return QStringLiteral("Your affirmation journey at a glance");
    }
    static QString historyTitle() { return QStringLiteral("History"); }
    static QString historySubtitle() {
        return QStringLiteral("See what affirmations you've received and when");
    }
    static QString refresh() { return QStringLiteral("Refresh"); }
    static QString loading() { return QStringLiteral("Loading"); }
    static QString streakLabel() { return QStringLiteral("Streak"); }
    static QString todayLabel() { return QStringLiteral("Today"); }
    static QString thisWeekLabel() { return QStringLiteral("This Week"); }
    static QString thisMonthLabel() { return QStringLiteral("This Month"); }
    static QString totalLabel() { return QStringLiteral("Total"); }
    static QString activeLabel() { return QStringLiteral("Active"); }
    static QString totalLoggedLabel() { return QStringLiteral("Total Logged"); }
    static QString lastSevenDays() { return QStringLiteral("Last 7 Days"); }
    // "1 day", "0 days", "12 days".
    static QString dayCount(int days) {
        // Only exactly 1 takes the singular, so negative values read as "-2 days".
        return days == 1 ? QStringLiteral("1 day") : QStringLiteral("%1 days").arg(days);
    }
    static QString barDescription(const QString& weekday, int count, bool today) {
        // The multi-argument arg fills %1 to %3 in one pass. Weekday "Mon", count 4 and today true
        // give "Mon (today): 4 flashes"; with today false, %2 becomes empty and the result is
        // "Mon: 4 flashes".
        return QStringLiteral("%1%2: %3 flashes")
            .arg(weekday, today ? QStringLiteral(" (today)") : QString(), QString::number(count));
    }
    static QString clearHistoryAction() { return QStringLiteral("Clear history"); }
    static QString loadMore() { return QStringLiteral("Load More"); }
    static QString noHistoryYet() { return QStringLiteral("No history yet"); }
    static QString noHistoryHint() {
        return QStringLiteral("Affirmations you see will appear here");
    }
    static QString yesterday() { return QStringLiteral("Yesterday"); }
    static QString deletedAffirmation() { return QStringLiteral("Deleted affirmation"); }
    static QString historyTileDescription(const QString& text, const QString& time,
                                          qint64 durationMs, const QString& position) {
        // One pass, so a "%3" inside the affirmation stays as typed.
        return QStringLiteral("%1, displayed at %2, duration %3 milliseconds, position %4")
            .arg(text, time, QString::number(durationMs), position);
    }
    static QString clearHistoryTitle() { return QStringLiteral("Clear History"); }
    static QString clearHistoryQuestion() {
        // The confirmation text warns that clearing the history is permanent; Cancel and Clear All
        // below are its two buttons.
        return QStringLiteral(
            "Are you sure you want to delete all display history? This cannot be undone.");
    }
    static QString cancel() { return QStringLiteral("Cancel"); }
    static QString clearAll() { return QStringLiteral("Clear All"); }

    // Privacy policy page.
    static QString privacyPolicyTitle() { return QStringLiteral("Privacy Policy"); }
    // The label for leaving the privacy policy page.
    static QString back() { return QStringLiteral("Back"); }
};

} // namespace brevola
