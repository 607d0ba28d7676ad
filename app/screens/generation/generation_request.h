#pragma once

#include "models/settings_enums.h"

#include <QString>
#include <QStringList>

namespace brevola {

// The category every generated affirmation is filed under.
inline QString generatedCategory() {
    return QStringLiteral("ai_generated");
}

// The labels the generation service expects for stored goal identifiers, in the same order;
// an identifier that is no longer a category is sent as it is.
QStringList goalLabels(const QStringList& goalIds);

// "first_person" or "second_person", as the service expects.
QString perspectiveText(Perspective perspective);

} // namespace brevola
