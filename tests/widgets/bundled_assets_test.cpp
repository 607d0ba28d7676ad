#include "qt_printers.h"
#include "theme/app_fonts.h"
#include "theme/app_theme.h"

#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QRegularExpression>
#include <QStringList>
#include <gtest/gtest.h>

using namespace brevola;

// Releasing the engines when the window closes must leave the faces registered.
TEST(BundledAssets, LoraFacesAreRegisteredAndStaySoWhenTheEnginesAreReleased) {
    ASSERT_TRUE(AppFonts::load());
    EXPECT_TRUE(AppFonts::load()) << "a second load reports the first";

    for (const char* moment : {"registered", "engines released", "released twice"}) {
        SCOPED_TRACE(moment);
        EXPECT_TRUE(QFontDatabase::families().contains(AppFonts::loraFamily()));
        EXPECT_EQ(QFontDatabase::styles(AppFonts::loraFamily()).size(), 3);
        for (QFont::Weight weight : {QFont::Normal, QFont::DemiBold, QFont::Bold}) {
            SCOPED_TRACE(static_cast<int>(weight));
            const QFontInfo shown(AppFonts::lora(20, weight));
            EXPECT_EQ(shown.family(), AppFonts::loraFamily());
            EXPECT_EQ(shown.weight(), weight) << "the face of that weight, not a synthesised one";
            EXPECT_EQ(shown.pixelSize(), 20);
        }
        AppFonts::releaseUnusedEngines();
    }
}

TEST(BundledAssets, IconsAreCoralArtwork) {
    struct Row {
        const char* path;
        int side;
    };
    const Row rows[] = {{":/icons/tray_icon.png", 44},
                        {":/icons/tray_icon_small.png", 22},
                        {":/icons/brevola.png", 256}};
    for (const Row& row : rows) {
        SCOPED_TRACE(row.path);
        const QImage icon(QString::fromLatin1(row.path));
        ASSERT_FALSE(icon.isNull());
        EXPECT_EQ(icon.size(), QSize(row.side, row.side));
        EXPECT_TRUE(icon.hasAlphaChannel());
        EXPECT_EQ(icon.pixelColor(0, 0).alpha(), 0) << "transparent corners";
    }
    const QImage tray(QStringLiteral(":/icons/tray_icon.png"));
    EXPECT_EQ(tray.pixelColor(18, 24), AppTheme::accent()) << "the spark's body";
}

TEST(BundledAssets, EveryImageTheStyleSheetsNameExists) {
    const QRegularExpression url(QStringLiteral(R"(url\(([^)]+)\))"));
    for (const AppTheme& theme : {AppTheme::lightTheme(), AppTheme::darkTheme()}) {
        QStringList images;
        for (const auto& match : url.globalMatch(theme.styleSheet()))
            images.append(match.captured(1));
        EXPECT_FALSE(images.isEmpty());
        for (const QString& image : images)
            EXPECT_TRUE(QFile::exists(image)) << image.toStdString();
    }
}
