#include "data/privacy_policy.h"
#include "build_settings.h"

namespace brevola {

namespace {

PolicySection overview() {
    return {
        .heading = QStringLiteral("Overview"),
        .body = QStringLiteral(
            "Brevola is an affirmation app that helps you reinforce positive beliefs through "
            "brief, customisable messages that appear on your screen while you work. We are "
            "committed to protecting your privacy and to being open about how the app handles "
            "your information.\n\n"
            "This policy describes what Brevola keeps on your computer, what it sends over the "
            "internet and why, and how you stay in control of your data."),
    };
}

PolicySection dataCollection() {
    return {
        .heading = QStringLiteral("Data Collection"),
        .body = QStringLiteral(
            "Brevola keeps the following on your computer:\n"
            "- Your affirmations, with their if-then plans and the goal images you add\n"
            "- Your display, schedule and app settings, including your name and your \"About "
            "You\" text if you enter them\n"
            "- A log of when each affirmation was shown, for your dashboard and history\n"
            "- A random identifier for this installation, created when Brevola first starts\n\n"
            "Brevola contains no analytics or tracking code and collects no usage statistics. "
            "Should anonymous statistics ever be added, they will stay off unless you switch them "
            "on.\n\n"
            "Brevola sends data to its API server in two cases:\n"
            "- Spoken affirmations (off unless you switch them on): the text of each affirmation "
            "as it is shown, which includes your name when you use second-person affirmations, "
            "the chosen voice and the installation identifier. Each affirmation is sent once per "
            "voice; after that the audio saved on your computer is played.\n"
            "- AI generation (when you finish the first-run setup and whenever you ask for new "
            "affirmations): the focus areas you chose, the chosen perspective, your \"About You\" "
            "text if you entered one, and the installation identifier.\n\n"
            "As with any internet connection, these requests also show your computer's network "
            "(IP) address to the server.\n\n"
            "Brevola does not collect:\n"
            "- Personal identification: there is no account, and no e-mail address is asked for\n"
            "- Location data\n"
            "- Contacts\n"
            "- Browsing history\n"
            "- Your affirmations, except the texts sent for the two features above"),
    };
}

PolicySection dataStorage() {
    return {
        .heading = QStringLiteral("Data Storage"),
        .body = QStringLiteral(
            "Everything Brevola keeps is stored on your computer, in your own user folders:\n"
            "- The database (brevola.db) with your affirmations, settings and display history, "
            "and the folder brevola_images with copies of your goal images, in Brevola's data "
            "folder (usually ~/.local/share/brevola)\n"
            "- The audio of spoken affirmations, in Brevola's cache folder (usually "
            "~/.cache/brevola)\n\n"
            "Brevola does not encrypt these files. They are protected by your user account's "
            "file permissions, so anyone who can sign in as you, or who has administrator rights "
            "on the computer, can read them. If you encrypt your home folder or disk, they are "
            "protected like the rest of your files.\n\n"
            "Brevola has no cloud sync, no backup service and no online account. Apart from what "
            "the two online features send (see Data Collection), nothing leaves this computer "
            "unless you export it yourself. You can delete your data at any time (see Your "
            "Rights)."),
    };
}

PolicySection dataSharing() {
    return {
        .heading = QStringLiteral("Data Sharing"),
        .body = QStringLiteral(
            "We do not sell, rent or trade your personal data, and we do not transfer it to "
            "anyone for advertising, marketing or profiling.\n\n"
            "Brevola contains no analytics, so there are no usage statistics to share. The only "
            "data that leaves your computer is what the spoken affirmations and AI generation "
            "features send to Brevola's own API server, as described under Data Collection, to "
            "produce the speech or the affirmations you asked for."),
    };
}

PolicySection screenRecordingDetection() {
    return {
        .heading = QStringLiteral("Screen Recording Detection"),
        .body = QStringLiteral(
            "While \"Auto-pause during screen sharing\" is on (the default), Brevola holds "
            "flashes when it notices that your screen is being recorded or shared, so that your "
            "affirmations do not appear in recordings, screen shares or meetings. Linux gives "
            "programs no way to hide a window from screen capture, so this pause is what keeps "
            "flashes out of recordings.\n\n"
            "Every three seconds Brevola checks:\n"
            "- the titles and program names of the open windows, from the X11 window list\n"
            "- the name of the program whose window is in front\n"
            "- whether a screen-sharing stream is active, from the PipeWire registry\n\n"
            "It recognises common recording and meeting programs and screen-sharing streams, but "
            "cannot promise to notice every recorder.\n\n"
            "Brevola never records, captures or reads the content of your screen. The result of "
            "the check is kept in memory only to decide whether to flash; it is never saved or "
            "sent anywhere.\n\n"
            "You can switch auto-pause off in Settings, under Behaviour. Flashes then continue "
            "during recordings; the check keeps running, but its result is no longer used."),
    };
}

PolicySection yourRights() {
    return {
        .heading = QStringLiteral("Your Rights"),
        .body = QStringLiteral(
            "You stay in control of your data:\n"
            "- Access: everything Brevola keeps is visible in the app (your affirmations, "
            "settings, dashboard and history) and lies in ordinary files on your computer.\n"
            "- Deletion: delete affirmations in the app, clear your display history on the "
            "History screen, clear the audio cache in the spoken affirmations settings, or "
            "remove Brevola's data and cache folders to erase everything.\n"
            "- Export: save your affirmations as a JSON file at any time with \"Export as "
            "JSON\".\n"
            "- Opting out of analytics: Brevola collects no analytics, so there is nothing to "
            "switch off; any anonymous statistics added in future will stay off unless you "
            "switch them on.\n"
            "- Data portability: the JSON export, together with import from JSON, CSV and "
            "plain-text files, lets you move your affirmations between computers and apps.\n\n"
            "For questions about data sent to Brevola's API server, write to us at the address "
            "under Contact Us."),
    };
}

PolicySection childrensPrivacy() {
    return {
        .heading = QStringLiteral("Children's Privacy"),
        .body = QStringLiteral(
            "Brevola is not intended for children under 13, and we do not knowingly collect "
            "personal data from children under 13. If you believe that a child under 13 has used "
            "Brevola's online features, please contact us."),
    };
}

PolicySection changesToThisPolicy() {
    return {
        .heading = QStringLiteral("Changes to This Policy"),
        .body = QStringLiteral(
            "We may update this policy from time to time, for example when Brevola gains new "
            "features. When we do, we will publish the revised policy with the new version of "
            "Brevola and update the \"Last updated\" date at the top of this page."),
    };
}

PolicySection contactUs() {
    return {
        .heading = QStringLiteral("Contact Us"),
        .body = QStringLiteral("If you have questions about this policy or about your privacy, "
                               "contact us:\n"
                               "- Email: " BREVOLA_SUPPORT_EMAIL "\n"
                               "- Website: " BREVOLA_WEBSITE_URL),
    };
}

} // namespace

const PrivacyPolicy& privacyPolicy() {
    static const PrivacyPolicy policy{
        .title = QStringLiteral("Privacy Policy for Brevola"),
        .lastUpdated = QStringLiteral("Last updated: January 2026"),
        .sections =
            {
                overview(),
                dataCollection(),
                dataStorage(),
                dataSharing(),
                screenRecordingDetection(),
                yourRights(),
                childrensPrivacy(),
                changesToThisPolicy(),
                contactUs(),
            },
        .closingNote = QStringLiteral("Your privacy matters. Brevola is designed to keep your "
                                      "personal affirmations and data secure."),
    };
    return policy;
}

} // namespace brevola
