#pragma once

#include <QString>

namespace brevola {

// Buttons read "&" as the start of a keyboard shortcut; labels such as
// "Confidence & Self-Trust" need it doubled to show as written.
inline QString literalButtonText(QString text) {
    return text.replace(u'&', QStringLiteral("&&"));
}

} // namespace brevola
