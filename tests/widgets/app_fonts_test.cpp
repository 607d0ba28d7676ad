/*
 * Checks that the bundled Lora faces load into Qt's font database, that a second load still
 * reports success, and that each requested weight resolves to a real face of that weight at the
 * requested pixel size.
 */
#include "qt_printers.h"
#include "theme/app_fonts.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QStringList>
#include <gtest/gtest.h>

using namespace brevola;

TEST(AppFonts, BundledLoraFacesAreRegistered) {
    ASSERT_TRUE(AppFonts::load());
    EXPECT_TRUE(AppFonts::load()) << "a second load reports the first";
    EXPECT_TRUE(QFontDatabase::families().contains(AppFonts::loraFamily()));

    for (QFont::Weight weight : {QFont::Normal, QFont::DemiBold, QFont::Bold}) {
        SCOPED_TRACE(static_cast<int>(weight));
        const QFontInfo shown(AppFonts::lora(20, weight));
        EXPECT_EQ(shown.family(), AppFonts::loraFamily());
        EXPECT_EQ(shown.weight(), weight) << "the face of that weight, not a synthesised one";
        EXPECT_EQ(shown.pixelSize(), 20);
    }
}
