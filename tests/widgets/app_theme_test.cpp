/*
 * Checks the light and dark looks: exact colour roles, the contrast of each text shade against
 * every background it is drawn on, the type scale and the palette. Then, in a shown window of
 * themed widgets, it checks what is actually painted after each switch of look. The colour tests
 * measure WCAG contrast with contrast() and model translucent tints with over(). The widget tests
 * read pixels back through the pixel probe helpers and compare them with looksLike. ThemedWindow
 * applies the light look in SetUp, so a test that never calls apply() checks light colours.
 */
#include "pixel_probe.h"

#include "theme/app_fonts.h"
#include "theme/app_theme.h"
#include "theme/style_roles.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>

using namespace brevola;
using brevola::test::looksLike;
using brevola::test::shownAt;
using brevola::test::shownAtCentre;

namespace {

// The accent hue. AppTheme::accent() must equal it, the dark look uses it as its accent text, and
// both palettes use it as Highlight.
const QColor kCoral(0xE8825F);

// One expected role colour per look. colourOf reads the role out of ThemeColours, so a pointer to
// a data member such as &ThemeColours::surface fits it through std::function.
struct ColourRow {
    const char* role;
    std::function<QColor(const ThemeColours&)> colourOf;
    QColor light;
    QColor dark;
};

// Drives ColoursOfBothLooks. Each row names its role for SCOPED_TRACE and pins the exact light and
// dark values; a role left out of this table is not checked.
const ColourRow kColourRows[] = {
    {"page background", &ThemeColours::pageBackground, QColor(0xFBF8F4), QColor(0x1B1917)},
    {"surface", &ThemeColours::surface, QColor(0xF4EFE9), QColor(0x232120)},
    {"field", &ThemeColours::field, QColor(0xEAE3D9), QColor(0x2E2B28)},
    {"main text", &ThemeColours::mainText, QColor(0x241F1B), QColor(0xF4EFE9)},
    {"secondary text", &ThemeColours::secondaryText, QColor(0x7A7168), QColor(0xA89F95)},
    // White on the coral reads at 2.7:1; the light look writes on it in a dark coral.
    {"text on the accent", &ThemeColours::onAccent, QColor(0x3B1A0E), QColor(Qt::black)},
    {"text on surfaces", &ThemeColours::onSurface, QColor(Qt::black), QColor(Qt::white)},
    // Texts in the palette's hues: the dark look's backgrounds carry the hues themselves.
    {"accent text", &ThemeColours::accentText, QColor(0xAC3E18), kCoral},
    {"green text", &ThemeColours::positiveText, QColor(0x367149), QColor(0x5FB37A)},
    {"amber text", &ThemeColours::cautionText, QColor(0x8C5B1B), QColor(0xE0A860)},
    {"red text", &ThemeColours::errorText, QColor(0xC21111), QColor(0xF47272)},
};

// WCAG contrast ratio of two opaque colours.
double contrast(const QColor& a, const QColor& b) {
    // Relative luminance: each sRGB channel is linearised, by a straight division below the
    // 0.03928 knee and a 2.4 power curve above it, then weighted with green counting most. White
    // gives 1.0 and black gives 0.0.
    const auto luminance = [](const QColor& colour) {
        const auto channel = [](float value) {
            return value <= 0.03928f ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a);
    const double lb = luminance(b);
    // Divides the lighter luminance plus 0.05 by the darker plus 0.05, so argument order doesn't
    // matter. White on black gives 1.05 / 0.05 = 21, and equal colours give 1.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Gives the opaque colour of tint painted at alpha over background, mixed channel by channel. With
// alpha 0.10, a tint channel of 1.0 over a background channel of 0 gives 0.10.
QColor over(const QColor& tint, qreal alpha, const QColor& background) {
    const auto mix = [&](float top, float bottom) { return alpha * top + (1 - alpha) * bottom; };
    return QColor::fromRgbF(mix(tint.redF(), background.redF()),
                            mix(tint.greenF(), background.greenF()),
                            mix(tint.blueF(), background.blueF()));
}

} // namespace

// The accent and error colours are static and shared by both looks; every other role is compared
// exactly against kColourRows.
TEST(AppTheme, ColoursOfBothLooks) {
    const AppTheme light = AppTheme::lightTheme();
    const AppTheme dark = AppTheme::darkTheme();
    EXPECT_EQ(light.brightness(), AppTheme::Brightness::Light);
    EXPECT_EQ(dark.brightness(), AppTheme::Brightness::Dark);
    EXPECT_EQ(AppTheme::accent(), kCoral);
    EXPECT_EQ(AppTheme::error(), QColor(0xEF4444));
    for (const ColourRow& row : kColourRows) {
        SCOPED_TRACE(row.role);
        EXPECT_EQ(row.colourOf(light.colours()), row.light);
        EXPECT_EQ(row.colourOf(dark.colours()), row.dark);
    }
}

// Body text needs 4.5:1 wherever the screens draw it: on the page, cards, fields and the
// 10 % tints of its own hue (banners, error boxes, badges).
TEST(AppTheme, TextShadesReadOnEveryBackgroundOfTheirLook) {
    // The error red serves as a hue in the rows below and again for the dark-look card check.
    const QColor red(0xEF4444);
    for (const AppTheme& theme : {AppTheme::lightTheme(), AppTheme::darkTheme()}) {
        const bool light = theme.brightness() == AppTheme::Brightness::Light;
        SCOPED_TRACE(light ? "light" : "dark");
        const ThemeColours& colours = theme.colours();
        // Pairs each palette hue with the text role its look keeps for it; textShade of the hue
        // must return exactly that role.
        const struct {
            const char* name;
            QColor hue;
            QColor text;
        } rows[] = {
            {"accent", kCoral, colours.accentText},
            {"green", QColor(0x5FB37A), colours.positiveText},
            {"amber", QColor(0xE0A860), colours.cautionText},
            {"red", red, colours.errorText},
        };
        for (const auto& row : rows) {
            SCOPED_TRACE(row.name);
            EXPECT_EQ(theme.textShade(row.hue), row.text);
            // The backgrounds are the three plain surfaces plus a 10 % tint of the hue over the
            // page and a 15 % tint over a card. over() flattens both tints, so contrast() always
            // compares opaque colours.
            for (const QColor& background : {colours.pageBackground, colours.surface, colours.field,
                                             over(row.hue, 0.10, colours.pageBackground),
                                             over(row.hue, 0.15, colours.surface)})
                EXPECT_GE(contrast(row.text, background), 4.5) << background.name().toStdString();
        }
        // What was measured: the hues themselves are too faint for text on the light look's
        // page, and the red on the dark look's cards.
        if (light) {
            // These checks show that the shading is needed: if textShade returned the raw hue on
            // the light look, the loop above would fail.
            for (const auto& row : rows)
                EXPECT_LT(contrast(row.hue, colours.pageBackground), 4.5) << row.name;
        } else {
            // On the dark look only the red is checked, and only against the card surface.
            EXPECT_LT(contrast(red, colours.surface), 4.5);
        }
    }
    // On the accent fill of the light look, onAccent must reach 4.5:1 while white stays below 3:1.
    EXPECT_GE(contrast(AppTheme::lightTheme().colours().onAccent, kCoral), 4.5);
    EXPECT_LT(contrast(Qt::white, kCoral), 3.0);
    // Unlike the palette hues above, this colour needs no shading on the light look, so textShade
    // returns it as given.
    EXPECT_EQ(AppTheme::lightTheme().textShade(QColor(0x123456)), QColor(0x123456));
}

// Category labels are written in their category's colour; where that colour is too faint
// on a look, in a shade of it that reads.
TEST(AppTheme, OtherHuesGetAReadableShadeOfTheirOwnHue) {
    // These category hues lie outside the theme's own roles; on each look, textShade must turn
    // each one into a shade that reads at 4.5:1 on every plain background.
    const QColor hues[] = {QColor(0xE0785A), QColor(0xD4A24E), QColor(0x6E8FC5),
                           QColor(0x5E9E93), QColor(0xA588C8), QColor(0xB06E9E)};
    for (const AppTheme& theme : {AppTheme::lightTheme(), AppTheme::darkTheme()}) {
        SCOPED_TRACE(theme.brightness() == AppTheme::Brightness::Light ? "light" : "dark");
        const ThemeColours& colours = theme.colours();
        for (const QColor& hue : hues) {
            SCOPED_TRACE(hue.name().toStdString());
            const QColor shade = theme.textShade(hue);
            for (const QColor& background :
                 {colours.pageBackground, colours.surface, colours.field})
                EXPECT_GE(contrast(shade, background), 4.5);
            // hslHue is measured in degrees. The shade may drift at most 2 degrees from the hue,
            // so only how light or saturated it is may change.
            EXPECT_NEAR(shade.hslHue(), hue.hslHue(), 2);
            // A colour that already reads is left as it is.
            if (std::min({contrast(hue, colours.pageBackground), contrast(hue, colours.surface),
                          contrast(hue, colours.field)}) >= 4.5) {
                EXPECT_EQ(shade, hue);
            }
        }
    }
}

// Text on the red delete buttons, the selection bar and the notices: white read at 3.8:1
// on the red and 2.6:1 on the green.
TEST(AppTheme, TextOnAFillIsAShadeOfTheFillThatReadsOnIt) {
    // These are fills that text is drawn on. For each one, textOn must give text of the same hue
    // that reads at 4.5:1 on it.
    const struct {
        const char* name;
        QColor fill;
    } rows[] = {
        {"red", QColor(0xEF4444)},  {"green", QColor(0x5FB37A)}, {"amber", QColor(0xE0A860)},
        {"grey", QColor(0x8A8178)}, {"accent", kCoral},          {"dark blue", QColor(0x1E2A5A)},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        const QColor text = AppTheme::textOn(row.fill);
        EXPECT_GE(contrast(text, row.fill), 4.5) << text.name().toStdString();
        EXPECT_NEAR(text.hslHue(), row.fill.hslHue(), 2);
    }
    // White fails on both the red and the green fill, so textOn cannot just return white.
    EXPECT_LT(contrast(Qt::white, QColor(0xEF4444)), 4.5);
    EXPECT_LT(contrast(Qt::white, QColor(0x5FB37A)), 4.5);
    // On the dark blue fill the text comes out lighter than the fill, so textOn picks the
    // direction per fill rather than always darkening.
    EXPECT_GT(AppTheme::textOn(QColor(0x1E2A5A)).lightness(), QColor(0x1E2A5A).lightness());
}

TEST(AppTheme, TypeScale) {
    struct Row {
        TextStyle style;
        int pixelSize;
        QFont::Weight weight;
        bool secondary;
    };
    // Gives the pixel size and weight of each text style, the same in both looks. The last column
    // says whether the style's default colour is secondaryText instead of mainText.
    const Row rows[] = {
        {TextStyle::HeadlineLarge, 30, QFont::Bold, false},
        {TextStyle::HeadlineMedium, 24, QFont::DemiBold, false},
        {TextStyle::HeadlineSmall, 20, QFont::DemiBold, false},
        {TextStyle::TitleLarge, 17, QFont::DemiBold, false},
        {TextStyle::TitleMedium, 15, QFont::Medium, false},
        {TextStyle::BodyLarge, 15, QFont::Normal, false},
        {TextStyle::BodyMedium, 13, QFont::Normal, true},
        {TextStyle::BodySmall, 11, QFont::Normal, true},
    };
    for (const AppTheme& theme : {AppTheme::lightTheme(), AppTheme::darkTheme()}) {
        for (const Row& row : rows) {
            // textStyleSpec is used only to get the style's name for the trace.
            SCOPED_TRACE(textStyleSpec(row.style).name);
            const QFont font = theme.font(row.style);
            EXPECT_EQ(font.pixelSize(), row.pixelSize);
            EXPECT_EQ(font.weight(), row.weight);
            EXPECT_EQ(theme.textColour(row.style),
                      row.secondary ? theme.colours().secondaryText : theme.colours().mainText);
        }
    }
}

TEST(AppTheme, PaletteCarriesTheRoles) {
    for (const AppTheme& theme : {AppTheme::lightTheme(), AppTheme::darkTheme()}) {
        const ThemeColours& colours = theme.colours();
        // Maps the standard palette roles onto the theme roles, so widgets that read only the
        // palette still follow the look; Highlight is the accent in both looks.
        const QPalette palette = theme.palette();
        EXPECT_EQ(palette.color(QPalette::Window), colours.pageBackground);
        EXPECT_EQ(palette.color(QPalette::WindowText), colours.mainText);
        EXPECT_EQ(palette.color(QPalette::Text), colours.mainText);
        EXPECT_EQ(palette.color(QPalette::Disabled, QPalette::Text), colours.secondaryText);
        EXPECT_EQ(palette.color(QPalette::PlaceholderText), colours.secondaryText);
        EXPECT_EQ(palette.color(QPalette::AlternateBase), colours.surface);
        EXPECT_EQ(palette.color(QPalette::Mid), colours.field);
        EXPECT_EQ(palette.color(QPalette::Highlight), kCoral);
        EXPECT_EQ(palette.color(QPalette::HighlightedText), colours.onAccent);
    }
}

// A shown window with one of each themed widget.
class ThemedWindow : public ::testing::Test {
protected:
    // The member initialisers create the widgets before SetUp runs. Once added to the layout they
    // belong to window, which deletes them when the fixture ends. The light look is applied before
    // show, so each test starts on it, and waiting for exposure ensures there are painted pixels
    // to probe.
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        // The divider's one-pixel height, as the theme sets it, is checked in the switching test.
        markAsCard(*card);
        card->setFixedHeight(40);
        textButton->setFlat(true);
        markAsDivider(*divider);
        // A value of 50 in 0..100 across 200 px puts the handle near x = 100. The slider test
        // probes the filled track to the left of it and the empty track to the right.
        slider->setRange(0, 100);
        slider->setValue(50);
        slider->setFixedWidth(200);
        for (QWidget* widget : std::initializer_list<QWidget*>{
                 card, label, filledButton, textButton, field, divider, checkBox, slider})
            layout->addWidget(widget);
        apply(AppTheme::lightTheme());
        window.resize(320, 480);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    }

    // Themes the whole application through QCoreApplication::instance(). The cast is non-null only
    // when the test binary runs a QApplication.
    static void apply(const AppTheme& theme) {
        theme.applyTo(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

    // Asks the check box's own style where it draws the indicator, so the probes follow the themed
    // style instead of a fixed offset.
    QPoint indicatorCentre() {
        QStyleOptionButton option;
        option.initFrom(checkBox);
        return checkBox->style()
            ->subElementRect(QStyle::SE_CheckBoxIndicator, &option, checkBox)
            .center();
    }

    QWidget window;
    QFrame* card = new QFrame;
    QLabel* label = new QLabel(QStringLiteral("Text"));
    QPushButton* filledButton = new QPushButton(QStringLiteral("Add"));
    QPushButton* textButton = new QPushButton(QStringLiteral("Cancel"));
    QLineEdit* field = new QLineEdit;
    QFrame* divider = new QFrame;
    QCheckBox* checkBox = new QCheckBox(QStringLiteral("Option"));
    QSlider* slider = new QSlider(Qt::Horizontal);
};

TEST_F(ThemedWindow, SwitchingTheLookRepaintsShownWidgetsAtOnce) {
    // Dark comes first, then light, so each switch changes every probed colour. A repaint still
    // pending after apply would show the previous look's pixels.
    for (const AppTheme& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        SCOPED_TRACE(theme.brightness() == AppTheme::Brightness::Dark ? "dark" : "light");
        apply(theme);
        const ThemeColours& colours = theme.colours();
        EXPECT_TRUE(looksLike(shownAt(window, QPoint(2, 2)), colours.pageBackground));
        EXPECT_TRUE(looksLike(shownAtCentre(*card), colours.surface));
        // x = 4 lies left of any text, so this pixel is the field fill.
        EXPECT_TRUE(looksLike(shownAt(*field, QPoint(4, field->height() / 2)), colours.field));
        // The divider is one pixel high, so its only row, y = 0, carries the line, which uses the
        // field role.
        EXPECT_TRUE(looksLike(shownAt(*divider, QPoint(divider->width() / 2, 0)), colours.field));
        EXPECT_EQ(divider->height(), 1);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), colours.mainText);
    }
}

TEST_F(ThemedWindow, FilledAndTextButtons) {
    for (const AppTheme& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        apply(theme);
        // Left of the label, inside the rounded corners.
        const QPoint beside(6, filledButton->height() / 2);
        // The filled button paints the accent in both looks, and its (0, 0) corner shows the page
        // through the rounding.
        EXPECT_TRUE(looksLike(shownAt(*filledButton, beside), kCoral));
        EXPECT_TRUE(
            looksLike(shownAt(*filledButton, QPoint(0, 0)), theme.colours().pageBackground));
        // The label colour is checked through the palette, not probed.
        EXPECT_EQ(filledButton->palette().color(QPalette::ButtonText), theme.colours().onAccent);

        // The flat text button has no fill, so the page shows beside its label; the label takes
        // the accent text shade, not the raw accent.
        EXPECT_TRUE(looksLike(shownAt(*textButton, beside), theme.colours().pageBackground));
        EXPECT_EQ(textButton->palette().color(QPalette::ButtonText), theme.colours().accentText);
    }
}

TEST_F(ThemedWindow, CheckBoxFillsWithTheAccentOnlyWhenTicked) {
    const QColor page = AppTheme::lightTheme().colours().pageBackground;
    // Unticked, the box is hollow: its centre shows the page, and 7 px left of the centre falls on
    // the outline, matched against secondaryText with looksLike's third argument set to 40.
    EXPECT_TRUE(looksLike(shownAt(*checkBox, indicatorCentre()), page));
    const QPoint outline = indicatorCentre() - QPoint(7, 0);
    EXPECT_TRUE(
        looksLike(shownAt(*checkBox, outline), AppTheme::lightTheme().colours().secondaryText, 40));

    checkBox->setChecked(true);
    // Once ticked, a point offset (5, 4) from the indicator centre shows the accent fill.
    EXPECT_TRUE(looksLike(shownAt(*checkBox, indicatorCentre() + QPoint(5, 4)), kCoral));
}

TEST_F(ThemedWindow, SliderTrackIsAccentUpToTheHandle) {
    const int middle = slider->height() / 2;
    // At x = 30 the track is left of the handle and filled with the accent; at x = 170 it is right
    // of the handle and in the field colour. x = 100, at the handle for value 50, is accent as
    // well.
    EXPECT_TRUE(looksLike(shownAt(*slider, QPoint(30, middle)), kCoral));
    EXPECT_TRUE(
        looksLike(shownAt(*slider, QPoint(170, middle)), AppTheme::lightTheme().colours().field));
    EXPECT_TRUE(looksLike(shownAt(*slider, QPoint(100, middle)), kCoral));
}

TEST_F(ThemedWindow, LabelsTakeTheirTextStyleAndKeepTheirFace) {
    // The label starts in Lora at 16 px. setTextStyle may change its size, weight and colour, but
    // must keep that family.
    label->setFont(AppFonts::lora(16));
    setTextStyle(*label, TextStyle::BodyMedium);
    // BodyMedium is a secondary style and HeadlineSmall a main one, matching the TypeScale rows.
    EXPECT_EQ(label->palette().color(QPalette::WindowText),
              AppTheme::lightTheme().colours().secondaryText);
    setTextStyle(*label, TextStyle::HeadlineSmall);
    EXPECT_EQ(label->palette().color(QPalette::WindowText),
              AppTheme::lightTheme().colours().mainText);

    for (const AppTheme& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        apply(theme);
        // After each switch the label still carries HeadlineSmall: the main text colour of the new
        // look, 20 px DemiBold, in Lora. Applying a look must therefore re-derive styled labels
        // rather than reset them.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), theme.colours().mainText);
        EXPECT_EQ(QFontInfo(label->font()).family(), AppFonts::loraFamily());
        EXPECT_EQ(label->font().pixelSize(), 20);
        EXPECT_EQ(label->font().weight(), QFont::DemiBold);
    }
}

TEST_F(ThemedWindow, FontsSetOnShownWidgetsSurviveASwitch) {
    // Fonts set directly on shown widgets, here a larger button font and a bold Lora label, must
    // survive a switch of look.
    QFont larger = filledButton->font();
    larger.setPixelSize(22);
    filledButton->setFont(larger);
    label->setFont(AppFonts::lora(18, QFont::Bold));
    apply(AppTheme::darkTheme());
    EXPECT_EQ(filledButton->font().pixelSize(), 22);
    EXPECT_EQ(label->font().family(), AppFonts::loraFamily());
    EXPECT_EQ(label->font().weight(), QFont::Bold);
}

TEST_F(ThemedWindow, MarkingAShownFrameAsACardRestylesIt) {
    // This frame is added after the look was applied, and qWait(0) lets it be laid out and painted
    // before probing. Unmarked it shows the page; markAsCard must restyle it at once, with no
    // switch of look.
    auto* late = new QFrame;
    late->setFixedHeight(30);
    window.layout()->addWidget(late);
    QTest::qWait(0);
    EXPECT_TRUE(looksLike(shownAtCentre(*late), AppTheme::lightTheme().colours().pageBackground));
    markAsCard(*late);
    EXPECT_TRUE(looksLike(shownAtCentre(*late), AppTheme::lightTheme().colours().surface));
}

TEST_F(ThemedWindow, TitleBarTextStartsAtItsPadding) {
    auto* title = new QLabel(QStringLiteral("Settings"));
    // The checks below show what markAsTitleBar sets: the HeadlineSmall size and weight and a 24
    // px left padding.
    markAsTitleBar(*title);
    window.layout()->addWidget(title);
    QTest::qWait(0);
    EXPECT_EQ(title->font().pixelSize(), 20);
    EXPECT_EQ(title->font().weight(), QFont::DemiBold);
    // contentsRect().left() is where the padding ends; with indent 0 the text starts exactly
    // there.
    EXPECT_EQ(title->contentsRect().left(), 24);
    EXPECT_EQ(title->indent(), 0) << "a frame-width indent would push the text past the padding";
    apply(AppTheme::darkTheme());
    // (4, 4) lies in the padding, so it shows the title bar's background, which is the new look's
    // page colour.
    EXPECT_TRUE(
        looksLike(shownAt(*title, QPoint(4, 4)), AppTheme::darkTheme().colours().pageBackground));
    EXPECT_EQ(title->palette().color(QPalette::WindowText),
              AppTheme::darkTheme().colours().mainText);
}

// A drop-down opened from a themed combo box shows every choice, not a sliver of them
// behind scroll arrows.
TEST_F(ThemedWindow, ADropDownShowsAllItsChoices) {
    // Runs once with two choices and once with nine, each time with the last choice current. Every
    // row's rect must lie wholly inside the list's viewport.
    for (const int count : {2, 9}) {
        SCOPED_TRACE(count);
        auto* combo = new QComboBox;
        for (int i = 0; i < count; ++i)
            combo->addItem(QStringLiteral("Choice %1").arg(i + 1));
        combo->setCurrentIndex(count - 1);
        window.layout()->addWidget(combo);
        QTest::qWait(0);
        combo->showPopup();
        QAbstractItemView* list = combo->view();
        // The popup is a window of its own. Waiting for it to be exposed lets the view's geometry
        // settle before the rows are measured.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
        const QRect shown = list->viewport()->rect();
        for (int row = 0; row < count; ++row) {
            const QRect item = list->visualRect(list->model()->index(row, 0));
            EXPECT_TRUE(shown.contains(item)) << "choice " << row + 1;
        }
        combo->hidePopup();
        // The combo is deleted each round, so the next count starts on a fresh widget.
        delete combo;
    }
}

// Every dialog puts its main action last, after Cancel, as the hand-built ones do.
TEST_F(ThemedWindow, DialogButtonsEndWithTheMainAction) {
    QDialogButtonBox box(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    window.layout()->addWidget(&box);
    QTest::qWait(0);
    // The buttons' x positions show the order the themed style lays them out in: Cancel left of
    // OK.
    EXPECT_LT(box.button(QDialogButtonBox::Cancel)->x(), box.button(QDialogButtonBox::Ok)->x());
    window.layout()->removeWidget(&box);
}

// The outline of an outlined button thickens into its focus ring, in the accent text
// shade of the look.
TEST_F(ThemedWindow, OutlinedButtonsShowTheirFocus) {
    // The outlined button is added after the look was applied. Focus moves from textButton to it,
    // and qWait(0) lets each focus change repaint.
    auto* outlined = new QPushButton(QStringLiteral("Load More"));
    markAsOutlined(*outlined);
    window.layout()->addWidget(outlined);
    for (const AppTheme& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        SCOPED_TRACE(theme.brightness() == AppTheme::Brightness::Dark ? "dark" : "light");
        apply(theme);
        textButton->setFocus();
        QTest::qWait(0);
        // x = 1 lies just inside the resting outline: unfocused it shows the page, and focused it
        // is covered by the thickened ring.
        const QPoint inner(1, outlined->height() / 2);
        EXPECT_TRUE(looksLike(shownAt(*outlined, inner), theme.colours().pageBackground));
        outlined->setFocus();
        QTest::qWait(0);
        EXPECT_TRUE(looksLike(shownAt(*outlined, inner), theme.colours().accentText));
        EXPECT_EQ(outlined->palette().color(QPalette::ButtonText), theme.colours().accentText);
    }
}
