#pragma once

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace brevola {

// A small rounded chip showing a goal's label.
QLabel* makeGoalLabelChip(const QString& text, QWidget* parent);

// A chip the user ticks and unticks: accent when ticked, dark grey when not.
QPushButton* makeGoalFilterChip(const QString& text, QWidget* parent);

} // namespace brevola
