/*
 * Wraps text into lines with QTextLayout and elides whatever is left into the last allowed line.
 */
#include "widgets/elided_lines.h"

#include <QFontMetrics>
#include <QTextLayout>

namespace brevola {

QStringList elidedLines(const QString& text, const QFont& font, int width, int maxLines) {
    QStringList lines;
    QTextLayout layout(text, font);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(width);
        // When one line remains, the rest of the text is collapsed to single spaces and elided
        // into it; maxLines 1 elides from the start, and 0 or less never matches, so every line is
        // kept.
        if (lines.size() == maxLines - 1) {
            lines.append(QFontMetrics(font).elidedText(text.mid(line.textStart()).simplified(),
                                                       Qt::ElideRight, width));
            break;
        }
        lines.append(text.mid(line.textStart(), line.textLength()).trimmed());
    }
    layout.endLayout();
    return lines;
}

} // namespace brevola
