#pragma once

#include "data/research_notes.h"
#include "widgets/icon_button.h"

namespace brevola {

// The small "i" after a setting's title; opens the note that explains the feature.
class InfoButton : public IconButton {
    Q_OBJECT

public:
    explicit InfoButton(ResearchNote note, QWidget* parent = nullptr);

    const ResearchNote& note() const { return note_; }

protected:
    void changeEvent(QEvent* event) override;

private:
    void followPalette();

    ResearchNote note_;
};

} // namespace brevola
