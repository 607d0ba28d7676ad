#pragma once

#include <QString>

namespace brevola {

// A button reads "&" as the mark of its keyboard shortcut; this text shows it as written, so
// "Health & Energy" does not lose its ampersand to an underlined space.
inline QString literalButtonText(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace brevola
