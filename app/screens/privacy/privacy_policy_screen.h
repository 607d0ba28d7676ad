#pragma once

#include "widgets/full_window_page.h"

namespace brevola {

// The privacy policy as fixed English text, in its own dark colours whatever the theme.
// Opened over the main window from the settings; its back button returns there.
class PrivacyPolicyScreen : public FullWindowPage {
    Q_OBJECT

public:
    explicit PrivacyPolicyScreen(QWidget& host);
};

} // namespace brevola
