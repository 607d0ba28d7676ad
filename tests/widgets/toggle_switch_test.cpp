/*
 * Checks that ToggleSwitch changes state on a click or on setChecked, and that its painted thumb
 * and track take the current theme's colours. Each test puts the toggle in a shown window under
 * the light theme. It then reads pixels at the two ends of the thumb's travel with shownAt and
 * compares them with looksLike. After a click the thumb slides over time, so settlesOn keeps
 * reading a pixel until it matches instead of reading it once.
 */
#include "pixel_probe.h"

#include "theme/app_theme.h"
#include "widgets/toggle_switch.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

using namespace brevola;
using brevola::test::blended;
using brevola::test::looksLike;
using brevola::test::shownAt;

namespace {

class ToggleSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The light theme goes on before the window is shown, so every test starts from its
        // colours and first frame.
        apply(AppTheme::lightTheme());
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(toggle);
        window.show();
        // Pixels can only be read once the window is exposed; if it never is, the test stops here.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    static void apply(const AppTheme& theme) {
        theme.applyTo(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    // Thumb centres at the two ends of the travel.
    QPoint offEnd() const { return QPoint(14, toggle->height() / 2); }
    QPoint onEnd() const { return QPoint(toggle->width() - 14, toggle->height() / 2); }

    // Polls the pixel for up to 1000 ms and returns false if the colour never appears, so a slow
    // slide still passes but a wrong colour does not.
    bool settlesOn(QPoint point, const QColor& colour) {
        return QTest::qWaitFor([&] { return bool(looksLike(shownAt(*toggle, point), colour)); },
                               1000);
    }

    QWidget window;
    // SetUp adds this to window's layout, which makes window its parent, so it is deleted along
    // with window.
    ToggleSwitch* toggle = new ToggleSwitch;
};

} // namespace

TEST_F(ToggleSwitchTest, ClickTurnsItOnAndTheThumbSlidesOver) {
    const ThemeColours colours = AppTheme::lightTheme().colours();
    const QColor accent = AppTheme::accent();
    // While off, the thumb sits at the left end in secondaryText and the far end shows the bare
    // track in the field colour.
    EXPECT_TRUE(looksLike(shownAt(*toggle, offEnd()), colours.secondaryText));
    EXPECT_TRUE(looksLike(shownAt(*toggle, onEnd()), colours.field));

    QSignalSpy toggled(toggle, &ToggleSwitch::toggled);
    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_TRUE(toggle->isChecked());
    // A single click emits toggled exactly once.
    EXPECT_EQ(toggled.count(), 1);
    EXPECT_TRUE(settlesOn(onEnd(), accent));
    // Once the thumb has reached the on end, the end it left shows the track: accent blended with
    // the page background at 0.5.
    EXPECT_TRUE(settlesOn(offEnd(), blended(accent, colours.pageBackground, 0.5)));

    QTest::mouseClick(toggle, Qt::LeftButton);
    EXPECT_FALSE(toggle->isChecked());
    EXPECT_TRUE(settlesOn(offEnd(), colours.secondaryText));
}

TEST_F(ToggleSwitchTest, SetWhileHiddenShowsTheStateAtOnce) {
    window.hide();
    // The state is set while the window is hidden, and the check after showing reads the pixel
    // once with no polling, so the thumb must already be at the on end.
    toggle->setChecked(true);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(looksLike(shownAt(*toggle, onEnd()), AppTheme::accent()));
}

TEST_F(ToggleSwitchTest, FollowsTheLook) {
    for (const AppTheme& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        apply(theme);
        // The toggle stays off here, so each theme's field colour must show at the on end and its
        // secondaryText thumb at the off end as soon as the theme is applied.
        EXPECT_TRUE(looksLike(shownAt(*toggle, onEnd()), theme.colours().field));
        EXPECT_TRUE(looksLike(shownAt(*toggle, offEnd()), theme.colours().secondaryText));
    }
}
