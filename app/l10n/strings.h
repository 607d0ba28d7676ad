#pragma once

#include <QString>

namespace brevola {

// Every text the main window shows, read by the catalogue key it will have in each
// language. English for now; the localized catalogue takes the place of these bodies.
class Strings {
public:
    static QString appTitle() { return QStringLiteral("Brevola"); }

    static QString navDashboard() { return QStringLiteral("Dashboard"); }
    static QString navAffirmations() { return QStringLiteral("Affirmations"); }
    static QString navHistory() { return QStringLiteral("History"); }
    static QString navSettings() { return QStringLiteral("Settings"); }

    static QString statusActive() { return QStringLiteral("Active"); }
    static QString statusPaused() { return QStringLiteral("Paused"); }
    static QString statusActiveDescription() {
        return QStringLiteral("Status: Active. Affirmations are being displayed.");
    }
    static QString statusPausedDescription() {
        return QStringLiteral("Status: Paused. Affirmations are not being displayed.");
    }

    static QString pause() { return QStringLiteral("Pause"); }
    static QString pauseFor15Minutes() { return QStringLiteral("Pause for 15 minutes"); }
    static QString pauseFor1Hour() { return QStringLiteral("Pause for 1 hour"); }
    static QString pauseUntilTomorrow() { return QStringLiteral("Pause until tomorrow"); }
    static QString pauseIndefinitely() { return QStringLiteral("Pause indefinitely"); }
    static QString resume() { return QStringLiteral("Resume"); }
    static QString resumeAffirmations() { return QStringLiteral("Resume affirmations"); }

    static QString addAffirmation() { return QStringLiteral("Add Affirmation"); }
    static QString enterAffirmation() { return QStringLiteral("Enter your affirmation..."); }
    static QString add() { return QStringLiteral("Add"); }
    static QString cancel() { return QStringLiteral("Cancel"); }

    // Texts outside the catalogue: assistive labels and notices stay in English.
    static QString sidebarNavigation() { return QStringLiteral("Sidebar navigation"); }
    static QString navCurrentlySelected() { return QStringLiteral("Currently selected"); }
    static QString navDoubleTapToNavigate() { return QStringLiteral("Double tap to navigate"); }
    static QString affirmationAddedNotice() {
        return QStringLiteral("Affirmation added. Showing a preview now.");
    }
    static QString affirmationNotSavedNotice() {
        return QStringLiteral("The affirmation could not be saved. Please try again.");
    }
    static QString pauseNotChangedNotice() {
        return QStringLiteral("The pause could not be changed. Please try again.");
    }
    static QString screenNotAvailable() {
        return QStringLiteral("This screen is not available yet.");
    }
};

} // namespace brevola
