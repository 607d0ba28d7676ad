#pragma once

#include <QStringList>

class QFont;

namespace brevola {

// Up to maxLines lines of the text wrapped at the width, at word boundaries where it can and
// anywhere in a word wider than the width; the last line ends in an ellipsis when text is
// left over.
QStringList elidedLines(const QString& text, const QFont& font, int width, int maxLines);

} // namespace brevola
