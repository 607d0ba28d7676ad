#pragma once

#include <QString>

namespace brevola {

class AppTheme;

// The Qt style sheet of a theme. Widgets opt into a look with dynamic properties set
// before they are first shown (see style_roles.h); plain buttons are filled buttons and
// flat ones are text buttons.
QString themeStyleSheet(const AppTheme& theme);

} // namespace brevola
