#pragma once

#include <QString>

class QHBoxLayout;
class QLabel;
class QPushButton;
class QWidget;

namespace brevola {

// The dialog's title inside it, as a heading: a desktop may draw no window frame to carry
// the window title.
QLabel* dialogHeading(const QString& title, QWidget* parent);

// A text button for the secondary choice ("Cancel") beside a filled main action. Made flat
// before it is laid out: the style sheet reads the flag when the button is first polished.
QPushButton* secondaryButton(const QString& text, QWidget* parent = nullptr);

// A filled red button for an action that destroys data, its text in a dark red that reads
// on the red.
QPushButton* destructiveButton(const QString& text, QWidget* parent = nullptr);

// The row that ends a dialog: Cancel, then the main action, at the right edge.
QHBoxLayout* dialogButtonRow(QPushButton* cancel, QPushButton* action);

} // namespace brevola
