#include "pixel_probe.h"

#include "theme/app_fonts.h"
#include "theme/app_theme.h"
#include "theme/style_roles.h"

#include <QApplication>
#include <QCheckBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QStyleOptionButton>
#include <QTest>
#include <QVBoxLayout>
#include <gtest/gtest.h>

#include <functional>

using namespace brevola;
using brevola::test::looksLike;
using brevola::test::shownAt;
using brevola::test::shownAtCentre;

namespace {

const QColor kCoral(0xE8825F);

struct ColourRow {
    const char* role;
    std::function<QColor(const ThemeColours&)> colourOf;
    QColor light;
    QColor dark;
};

const ColourRow kColourRows[] = {
    {"page background", &ThemeColours::pageBackground, QColor(0xFBF8F4), QColor(0x1B1917)},
    {"surface", &ThemeColours::surface, QColor(0xF4EFE9), QColor(0x232120)},
    {"field", &ThemeColours::field, QColor(0xEAE3D9), QColor(0x2E2B28)},
    {"main text", &ThemeColours::mainText, QColor(0x241F1B), QColor(0xF4EFE9)},
    {"secondary text", &ThemeColours::secondaryText, QColor(0x7A7168), QColor(0xA89F95)},
    {"text on the accent", &ThemeColours::onAccent, QColor(Qt::white), QColor(Qt::black)},
    {"text on surfaces", &ThemeColours::onSurface, QColor(Qt::black), QColor(Qt::white)},
};

} // namespace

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

TEST(AppTheme, TypeScale) {
    struct Row {
        TextStyle style;
        int pixelSize;
        QFont::Weight weight;
        bool secondary;
    };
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
    void SetUp() override {
        auto* layout = new QVBoxLayout(&window);
        markAsCard(*card);
        card->setFixedHeight(40);
        textButton->setFlat(true);
        markAsDivider(*divider);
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

    static void apply(const AppTheme& theme) {
        theme.applyTo(*qobject_cast<QApplication*>(QCoreApplication::instance()));
    }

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
    for (const AppTheme& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        SCOPED_TRACE(theme.brightness() == AppTheme::Brightness::Dark ? "dark" : "light");
        apply(theme);
        const ThemeColours& colours = theme.colours();
        EXPECT_TRUE(looksLike(shownAt(window, QPoint(2, 2)), colours.pageBackground));
        EXPECT_TRUE(looksLike(shownAtCentre(*card), colours.surface));
        EXPECT_TRUE(looksLike(shownAt(*field, QPoint(4, field->height() / 2)), colours.field));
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
        EXPECT_TRUE(looksLike(shownAt(*filledButton, beside), kCoral));
        EXPECT_TRUE(
            looksLike(shownAt(*filledButton, QPoint(0, 0)), theme.colours().pageBackground));
        EXPECT_EQ(filledButton->palette().color(QPalette::ButtonText), QColor(Qt::white));

        EXPECT_TRUE(looksLike(shownAt(*textButton, beside), theme.colours().pageBackground));
        EXPECT_EQ(textButton->palette().color(QPalette::ButtonText), kCoral);
    }
}

TEST_F(ThemedWindow, CheckBoxFillsWithTheAccentOnlyWhenTicked) {
    const QColor page = AppTheme::lightTheme().colours().pageBackground;
    EXPECT_TRUE(looksLike(shownAt(*checkBox, indicatorCentre()), page));
    const QPoint outline = indicatorCentre() - QPoint(7, 0);
    EXPECT_TRUE(
        looksLike(shownAt(*checkBox, outline), AppTheme::lightTheme().colours().secondaryText, 40));

    checkBox->setChecked(true);
    EXPECT_TRUE(looksLike(shownAt(*checkBox, indicatorCentre() + QPoint(5, 4)), kCoral));
}

TEST_F(ThemedWindow, SliderTrackIsAccentUpToTheHandle) {
    const int middle = slider->height() / 2;
    EXPECT_TRUE(looksLike(shownAt(*slider, QPoint(30, middle)), kCoral));
    EXPECT_TRUE(
        looksLike(shownAt(*slider, QPoint(170, middle)), AppTheme::lightTheme().colours().field));
    EXPECT_TRUE(looksLike(shownAt(*slider, QPoint(100, middle)), kCoral));
}

TEST_F(ThemedWindow, LabelsTakeTheirTextStyleAndKeepTheirFace) {
    label->setFont(AppFonts::lora(16));
    setTextStyle(*label, TextStyle::BodyMedium);
    EXPECT_EQ(label->palette().color(QPalette::WindowText),
              AppTheme::lightTheme().colours().secondaryText);
    setTextStyle(*label, TextStyle::HeadlineSmall);
    EXPECT_EQ(label->palette().color(QPalette::WindowText),
              AppTheme::lightTheme().colours().mainText);

    for (const AppTheme& theme : {AppTheme::darkTheme(), AppTheme::lightTheme()}) {
        apply(theme);
        EXPECT_EQ(label->palette().color(QPalette::WindowText), theme.colours().mainText);
        EXPECT_EQ(QFontInfo(label->font()).family(), AppFonts::loraFamily());
        EXPECT_EQ(label->font().pixelSize(), 20);
        EXPECT_EQ(label->font().weight(), QFont::DemiBold);
    }
}

TEST_F(ThemedWindow, FontsSetOnShownWidgetsSurviveASwitch) {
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
    markAsTitleBar(*title);
    window.layout()->addWidget(title);
    QTest::qWait(0);
    EXPECT_EQ(title->font().pixelSize(), 20);
    EXPECT_EQ(title->font().weight(), QFont::DemiBold);
    EXPECT_EQ(title->contentsRect().left(), 24);
    EXPECT_EQ(title->indent(), 0) << "a frame-width indent would push the text past the padding";
    apply(AppTheme::darkTheme());
    EXPECT_TRUE(
        looksLike(shownAt(*title, QPoint(4, 4)), AppTheme::darkTheme().colours().pageBackground));
    EXPECT_EQ(title->palette().color(QPalette::WindowText),
              AppTheme::darkTheme().colours().mainText);
}
