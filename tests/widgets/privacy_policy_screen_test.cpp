/*
 * Checks the privacy policy page in two settings. One test builds the page on a bare host, then
 * reads every label text for the expected headings. It also renders the page under the light and
 * then the dark application theme. The other test opens the page from the settings tab of a full
 * main screen and checks where it sits, where focus goes and that window shortcuts don't act on
 * it. It then closes the page with its back button and again with Escape, and checks that the
 * settings screen and its unsaved text survive.
 */
#include "screen_test_support.h"
#include "screens/main/main_tabs.h"
#include "screens/main_screen.h"
#include "screens/privacy/privacy_policy_screen.h"
#include "screens/settings/settings_screen.h"
#include "theme/app_theme.h"
#include "widgets/icon_button.h"

#include <QLabel>
#include <QLineEdit>

using namespace brevola;
using namespace brevola::test;

namespace {

class PrivacyPolicyScreenTest : public ::testing::Test {
protected:
    AppServiceStack app;

    void SetUp() override {
        // Each test starts with the host answering the monitor query with an empty list, so any
        // part of the main screen that asks for displays gets a reply.
        app.stack.host.answer(QStringLiteral("getAvailableMonitors"), QVariantList{});
    }

    static void apply(const AppTheme& theme) {
        // Themes apply to the running application object, so the cast needs the tests to run under
        // a QApplication, not a bare QCoreApplication.
        theme.applyTo(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }
};

TEST_F(PrivacyPolicyScreenTest, ShowsThePolicyInItsOwnColoursWhateverTheTheme) {
    QWidget host;
    host.resize(700, 500);
    host.show();
    auto* page = new PrivacyPolicyScreen(host);
    page->open();
    // Waits until the host is exposed so the grabs below render laid-out content rather than an
    // unshown widget.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));

    QStringList texts;
    // findChildren searches recursively by default, so labels nested inside the page's layout are
    // collected too.
    for (auto* label : page->findChildren<QLabel*>())
        texts.append(label->text());
    for (const char* heading :
         {"Privacy Policy", "Privacy Policy for Brevola", "Last updated: January 2026", "Overview",
          "Data Collection", "Data Storage", "Data Sharing", "Screen Recording Detection",
          "Your Rights", "Children's Privacy", "Changes to This Policy", "Contact Us"})
        EXPECT_TRUE(texts.contains(QString::fromUtf8(heading))) << heading;

    apply(AppTheme::lightTheme());
    const QImage light = page->grab().toImage();
    apply(AppTheme::darkTheme());
    const QImage dark = page->grab().toImage();
    // Identical images under both themes mean the page paints its own fixed colours and ignores
    // the application palette.
    EXPECT_EQ(light, dark);
    // Samples a point 20 pixels in from the right edge and 4 up from the bottom, where only the
    // page's own background should show.
    EXPECT_EQ(dark.pixelColor(dark.width() - 20, dark.height() - 4), QColor(0x1B, 0x19, 0x17));
}

TEST_F(PrivacyPolicyScreenTest, BackReturnsToTheSettingsAsTheyWereWhileShortcutsRest) {
    MainScreen screen(app.services, app.stack.clock);
    screen.resize(1000, 700);
    screen.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&screen));
    screen.navigateToTab(kSettingsTab);
    QWidget* settings = &screen.currentScreen();
    auto* name = settings->findChild<QLineEdit*>(QStringLiteral("nameField"));
    // Text is typed but never saved, so reading it back later proves the same settings widget was
    // kept rather than rebuilt.
    name->setText(QStringLiteral("Typed, not saved"));

    QTest::mouseClick(settings->findChild<IconButton*>(QStringLiteral("privacyPolicyButton")),
                      Qt::LeftButton);
    // The page is looked up as a child of the main screen, so it opens inside that window rather
    // than as a separate top-level window.
    auto* page = screen.findChild<PrivacyPolicyScreen*>();
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(eventually([&] { return page->isVisible(); }));
    // Equal geometry to the screen's rect means the page covers the whole main screen.
    EXPECT_EQ(page->geometry(), screen.rect());
    EXPECT_TRUE(eventually([&] { return page->isAncestorOf(QApplication::focusWidget()); }));

    // The window's shortcuts do not act on the screens below the page.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_1, Qt::ControlModifier);
    EXPECT_EQ(screen.selectedTab(), kSettingsTab);

    QTest::mouseClick(page->findChild<IconButton*>(QStringLiteral("backButton")), Qt::LeftButton);
    EXPECT_TRUE(eventually([&] { return screen.findChild<PrivacyPolicyScreen*>() == nullptr; }));
    EXPECT_EQ(&screen.currentScreen(), settings);
    EXPECT_EQ(name->text(), "Typed, not saved");

    // Escape closes the page as well.
    QTest::mouseClick(settings->findChild<IconButton*>(QStringLiteral("privacyPolicyButton")),
                      Qt::LeftButton);
    // The earlier pointer refers to a page that is gone, so the new page must be looked up again.
    page = screen.findChild<PrivacyPolicyScreen*>();
    ASSERT_NE(page, nullptr);
    QTest::keyClick(page, Qt::Key_Escape);
    EXPECT_TRUE(eventually([&] { return screen.findChild<PrivacyPolicyScreen*>() == nullptr; }));
}

} // namespace
