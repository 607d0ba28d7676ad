#include "screens/main/quick_pause_button.h"

#include "l10n/strings.h"

namespace brevola {

QuickPauseButton::QuickPauseButton(QWidget* parent)
    : SidebarButton(LineIcon::Play, Strings::resume(), std::nullopt, Tone::Accent, parent) {
    setToolTip(Strings::resumeAffirmations());
    setAccessibleName(Strings::resumeAffirmations());
}

} // namespace brevola
