#include "theme/app_fonts.h"
#include "widgets/elided_lines.h"

#include <QFontMetrics>
#include <gtest/gtest.h>

using namespace brevola;

namespace {

// Card texts in a column of fixed width: no line may run past it, whatever the text.
TEST(ElidedLines, EveryLineFitsTheWidthAndTheLastOneEndsInAnEllipsis) {
    const QFont font = AppFonts::lora(16);
    const QFontMetrics metrics(font);
    const int width = metrics.horizontalAdvance(QStringLiteral("I finish what I start")) + 4;
    const struct {
        const char* name;
        QString text;
        qsizetype lines;
        bool ellipsis;
    } cases[] = {
        {"short", QStringLiteral("I rest"), 1, false},
        {"two lines", QStringLiteral("I finish what I start and then I rest"), 2, false},
        {"one long word", QString(60, u'w'), 3, true},
        {"too long", QStringLiteral("I finish what I start ").repeated(5), 3, true},
    };
    for (const auto& c : cases) {
        const QStringList lines = elidedLines(c.text, font, width, 3);
        ASSERT_EQ(lines.size(), c.lines) << c.name;
        for (const QString& line : lines)
            EXPECT_LE(metrics.horizontalAdvance(line), width)
                << c.name << ": " << line.toStdString();
        EXPECT_EQ(lines.last().endsWith(QChar(0x2026)), c.ellipsis) << c.name;
    }
}

} // namespace
