#pragma once

#include "theme/type_scale.h"

class QFrame;
class QLabel;
class QPushButton;
class QWidget;

namespace brevola {

// Dynamic properties that select a look from the theme's style sheet.
namespace style_roles {
inline constexpr char kPage[] = "page";           // QWidget: the window's own background
inline constexpr char kTitleBar[] = "titleBar";   // QLabel: the bar above a screen
inline constexpr char kCard[] = "card";           // QFrame: a surface panel
inline constexpr char kDivider[] = "divider";     // QFrame: a 1-pixel horizontal rule
inline constexpr char kOutlined[] = "outlined";   // QPushButton: accent outline, no fill
inline constexpr char kTextStyle[] = "textStyle"; // QLabel: a TextStyleSpec name
} // namespace style_roles

// Give a widget one of the looks above. Safe after the widget is shown: the style sheet
// reads properties only when polishing, so the widget is polished again.
// Paints the page colour of the look behind the widget, whatever its parents set.
void markAsPage(QWidget& widget);
// A title bar's text is 20 pixels semi-bold on the label's current face.
void markAsTitleBar(QLabel& label);
void markAsCard(QFrame& frame);
void markAsDivider(QFrame& frame);
// A quieter action than a filled button: accent text in an accent outline; the outline
// thickens into the focus ring.
void markAsOutlined(QPushButton& button);
// Size and weight of the style on the label's current face, colour from the look.
void setTextStyle(QLabel& label, TextStyle style);

} // namespace brevola
