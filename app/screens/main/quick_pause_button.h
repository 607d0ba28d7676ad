#pragma once

#include "screens/main/sidebar_button.h"

namespace brevola {

// The sidebar's pause control while flashing is paused: one press resumes.
class QuickPauseButton : public SidebarButton {
    Q_OBJECT

public:
    explicit QuickPauseButton(QWidget* parent = nullptr);
};

} // namespace brevola
