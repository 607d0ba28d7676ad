#pragma once

#include <QColor>
#include <QIcon>
#include <QRectF>

class QPainter;

namespace brevola {

// The few small icons of the main window, drawn as vectors so they stay sharp at any scale
// and take the colour of the text beside them.
enum class LineIcon {
    Dashboard,
    Quote,
    History,
    Settings,
    Play,
    Pause,
    ChevronUp,
    Refresh,
    Delete,
    Fire,
    CalendarDay,
    DateRange,
    CalendarMonth,
    CheckCircle,
    Timer,
    Place,
    Info,
    Eye,
    LightBulb,
    ArrowForward,
    ArrowBack,
    Shield,
    Flash,
    Sparkle,
    ErrorCircle,
};

// Draws the icon into the square area, in the given colour.
void drawLineIcon(QPainter& painter, LineIcon icon, const QRectF& area, const QColor& colour);
// The icon as an image for widgets that take a QIcon (push buttons), sharp on high-density
// screens.
QIcon lineIconImage(LineIcon icon, const QColor& colour, int size);

} // namespace brevola
