#pragma once

#include <QColor>
#include <QList>

namespace brevola {

// WCAG contrast ratio of two opaque colours, from 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// The colour itself when it reads at `ratio` on every background; otherwise the nearest
// darker or lighter shade of its hue that does (darker on light backgrounds, lighter on
// dark ones).
QColor readableShade(const QColor& colour, const QList<QColor>& backgrounds, double ratio);

} // namespace brevola
