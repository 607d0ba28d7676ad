#pragma once

#include "screens/settings/settings_card.h"

class QComboBox;

namespace brevola {

struct AppServices;

// The interface language, chosen from the nine with a catalogue.
class LanguageSection : public SettingsCard {
    Q_OBJECT

public:
    explicit LanguageSection(AppServices& services, QWidget* parent = nullptr);

private:
    void refresh();

    AppServices& services_;
    QComboBox* language_;
};

} // namespace brevola
