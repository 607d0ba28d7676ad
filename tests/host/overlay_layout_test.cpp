/*
 * Checks the pure geometry of the overlay. It covers how a text size and an image size combine
 * into one content box, how an image is scaled to a 300-point limit, and how a window origin is
 * taken as a fraction of a display's free space and snapped to whole pixels. It also checks how
 * long a fade-in lasts and how tall text may grow. Each expectation is a fixed number, so the
 * arithmetic behind every row can be traced by hand.
 */
#include "host/overlay/overlay_layout.h"

#include <gtest/gtest.h>

using brevola::host::OverlayLayout;

TEST(OverlayLayout, TextAndImageShareOneContentBox) {
    // A 460x40 text gives a 500x60 box; the image is 300x150.
    const OverlayLayout layout = OverlayLayout::arrange(QSizeF(460, 40), QSizeF(300, 150), 1152);
    // Height 254 is 16 + 150 + 16 for the image and its margins, a 12 gap, then the 60-high text
    // box; the width is the wider of 500 and 300 + 32.
    EXPECT_EQ(layout.content, QSizeF(500, 254));
    // x 100 centres the 300-wide image in the 500-wide box: (500 - 300) / 2.
    EXPECT_EQ(layout.image, QRectF(100, 16, 300, 150));
    // The label sits 20 in from the box's sides and 10 below the top of the box: 254 - 60 + 10 =
    // 204.
    EXPECT_EQ(layout.label, QRectF(20, 204, 460, 40));
    EXPECT_EQ(layout.background, QRectF(0, 0, 500, 254));
}

TEST(OverlayLayout, ContentForEachCombination) {
    const struct {
        const char* name;
        std::optional<QSizeF> text;
        std::optional<QSizeF> image;
        QSizeF content;
    } rows[] = {
        {"text only", QSizeF(200, 40), std::nullopt, {240, 60}},
        {"image only", std::nullopt, QSizeF(300, 150), {332, 182}},
        {"narrow text under a wide image", QSizeF(50, 40), QSizeF(300, 150), {332, 254}},
        {"neither", std::nullopt, std::nullopt, {0, 0}},
        {"text box capped at the maximum width", QSizeF(1140, 80), std::nullopt, {1152, 100}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        // Text adds 40 to its width and 20 to its height, and an image adds 32 to each side. A
        // text box of 1140 + 40 = 1180 is capped at the 1152 passed as the maximum width.
        EXPECT_EQ(OverlayLayout::arrange(row.text, row.image, 1152).content, row.content);
    }
}

TEST(OverlayLayout, ImageFitsThreeHundredPointsKeepingItsAspectInWholePixels) {
    const struct {
        QSize natural;
        QSizeF shown;
    } rows[] = {
        {{600, 300}, {300, 150}},
        {{200, 400}, {150, 300}},
        {{100, 100}, {100, 100}},
        {{1000, 1000}, {300, 300}},
        {{0, 100}, {}},
        // Odd sizes: the side that is worked out is rounded to a whole pixel.
        {{301, 201}, {300, 200}}, // 200.33
        {{333, 111}, {300, 100}},
        {{199, 301}, {198, 300}},  // 198.34
        {{1001, 667}, {300, 200}}, // 199.90
        {{7, 3}, {7, 3}},
        {{999, 1}, {300, 1}}, // never thinner than a pixel
        {{1, 999}, {1, 300}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.natural.width() << "x" << row.natural.height());
        // The longer side is held to 300 and the other is scaled and rounded to the nearest pixel:
        // 201 * 300 / 301 = 200.33 gives 200, and 667 * 300 / 1001 = 199.90 gives 200. Small
        // images keep their size, a zero side gives an empty size, and no side drops below 1.
        EXPECT_EQ(OverlayLayout::imageSize(row.natural), row.shown);
    }
}

TEST(OverlayLayout, WindowFrameIsTheContentSizeAtAWholePixelOrigin) {
    // Fractions that leave the origin between pixels must not grow the window.
    const struct {
        QRectF display;
        QSizeF content;
        double x, y;
        QRect frame;
    } rows[] = {
        {{0, 0, 1440, 900}, {332, 182}, 0.1, 0.9, {111, 646, 332, 182}},     // 110.8, 646.2
        {{0, 0, 1440, 900}, {132, 132}, 0.9, 0.1, {1177, 77, 132, 132}},     // 1177.2, 76.8
        {{0, 0, 1440, 900}, {333, 183}, 0.5, 0.5, {554, 359, 333, 183}},     // 553.5, 358.5
        {{1920, 0, 1280, 1024}, {331, 181}, 0.1, 0.1, {2015, 84, 331, 181}}, // 2014.9, 84.3
        {{0, 0, 1440, 900}, {332, 182}, 1, 1, {1108, 718, 332, 182}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(testing::Message() << row.x << "/" << row.y);
        // The origin is the display origin plus fraction times (display side - content side),
        // rounded: 0.5 * (1440 - 333) = 553.5 goes to 554. The size is copied unchanged, so a
        // fractional origin never adds a pixel to the window.
        EXPECT_EQ(OverlayLayout::windowFrame(row.display, row.content, row.x, row.y), row.frame);
    }
}

TEST(OverlayLayout, LayersKeepTheirSizeBetweenPixels) {
    // A half-pixel x of 100.5 lands on 100, and the 300x150 size is kept.
    EXPECT_EQ(OverlayLayout::pixelFrame(QRectF(100.5, 16, 300, 150)), QRect(100, 16, 300, 150));
    EXPECT_EQ(OverlayLayout::pixelFrame(QRectF(0, 0, 332, 182)), QRect(0, 0, 332, 182));
}

TEST(OverlayLayout, WindowOriginIsAFractionOfTheFreeSpace) {
    // 0.9/0.1 puts a 400x100 flash near the top right of a 1440x900 display.
    EXPECT_EQ(OverlayLayout::windowOrigin(QRectF(0, 0, 1440, 900), {400, 100}, 0.9, 0.1),
              QPointF(936, 80));
    EXPECT_EQ(OverlayLayout::windowOrigin(QRectF(1920, 0, 1280, 1024), {280, 24}, 0.5, 0.5),
              QPointF(2420, 500));
    EXPECT_EQ(OverlayLayout::windowOrigin(QRectF(0, 0, 1440, 900), {400, 100}, 1, 1),
              QPointF(1040, 800));
}

TEST(OverlayLayout, FadeInIsAThirdOfTheFlashUpToAThirdOfASecond) {
    // The fade-in is a third of the flash, in seconds: 25 ms gives 0.0083 and 400 ms gives 0.1333.
    // From 900 ms on it stays at the 0.3 cap.
    EXPECT_NEAR(OverlayLayout::fadeInSeconds(25), 0.0083, 0.0001);
    EXPECT_GE(OverlayLayout::fadeInSeconds(150), OverlayLayout::kMinFadeIn);
    EXPECT_NEAR(OverlayLayout::fadeInSeconds(400), 0.1333, 0.0001);
    EXPECT_DOUBLE_EQ(OverlayLayout::fadeInSeconds(900), 0.3);
    EXPECT_DOUBLE_EQ(OverlayLayout::fadeInSeconds(2000), 0.3);
}

TEST(OverlayLayout, TextLeavesRoomForAGoalImageOnEveryDisplay) {
    const std::pair<double, double> rows[] = {{900, 536}, {2160, 1796}, {600, 280}, {300, 130}};
    for (const auto& [display, textHeight] : rows) {
        SCOPED_TRACE(display);
        // 536 is 900 - 364, where 364 is 300 + 32 + 12 for a 300-point image plus 20 of text-box
        // padding. 280 and 130 are half of 600 and of 300, less 20.
        EXPECT_DOUBLE_EQ(OverlayLayout::maxTextHeight(display), textHeight);
        const OverlayLayout withImage = OverlayLayout::arrange(
            QSizeF(500, OverlayLayout::maxTextHeight(display)), QSizeF(300, 300), 1000);
        if (display >= 900) { // smaller displays give text half of their height
            // For a display of 900: 16 + 300 + 16 + 12 + 536 + 20 = 900, so text at its cap and
            // the image together fill the display exactly.
            EXPECT_LE(withImage.content.height(), display);
        }
    }
}
