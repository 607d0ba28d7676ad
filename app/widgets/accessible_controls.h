#pragma once

class QWidget;

namespace brevola {

// Name of a bool property a button declares when it shows a selected state rather than a
// tick (a navigation entry): assistive technology then sees a button that is selectable
// and, while the property is true, selected.
inline constexpr char kAccessibleSelectedProperty[] = "selected";

// Makes a widget that paints its own text read as static text, named by its accessible
// name (which the widget keeps current).
void exposeAsText(QWidget& widget);

// Installs the accessibility the program's controls need beyond Qt's own, once per process:
// - the Toggle and Press actions of a button do exactly what a click or Space does (Qt's
//   own Toggle flips the state without the clicked signal the screens act on);
// - buttons that declare the selected property are buttons with a selected state;
// - widgets passed to exposeAsText are static text.
void installAccessibleControls();

} // namespace brevola
