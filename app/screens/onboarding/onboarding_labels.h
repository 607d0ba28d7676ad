#pragma once

#include <QFont>
#include <QString>

class QLabel;
class QWidget;

namespace brevola {

// A centred, wrapping label in the given size and weight.
QLabel* centredLabel(const QString& text, int pixelSize, QFont::Weight weight, QWidget* parent);

// Plain text (line breaks kept) shown at a line height of 1.5; screen readers get the
// plain text.
void setLineSpacedText(QLabel& label, const QString& text);

} // namespace brevola
