#pragma once

#include "widgets/line_icon.h"

#include <QWidget>

class QHBoxLayout;

namespace brevola {

class IconButton;

// The top of a tab's screen: its title in large type with icon actions at the right end,
// and a line saying what the screen is for under it.
class ScreenHeader : public QWidget {
    Q_OBJECT

public:
    ScreenHeader(const QString& title, const QString& subtitle, QWidget* parent = nullptr);

    // Adds an icon button after the ones already there; the tooltip names it.
    IconButton* addAction(LineIcon icon, const QString& toolTip);

private:
    QHBoxLayout* titleLine_;
};

} // namespace brevola
