#pragma once

#include "screens/settings/settings_card.h"

namespace brevola {

// The program's version, the way to the privacy policy, and the makers' note.
class AboutSection : public SettingsCard {
    Q_OBJECT

public:
    explicit AboutSection(QWidget* parent = nullptr);

signals:
    void privacyPolicyRequested();
};

} // namespace brevola
