#pragma once

#include "data/research_notes.h"

#include <QWidget>

#include <optional>

class QLabel;

namespace brevola {

// One setting: its title with the subtitle under it on the left, its control at the right
// end. With a research note, an information button after the title explains the feature.
class SettingsRow : public QWidget {
    Q_OBJECT

public:
    SettingsRow(const QString& title, const QString& subtitle, QWidget* control,
                std::optional<ResearchNote> note = std::nullopt, QWidget* parent = nullptr);

    QString title() const;
    QString subtitle() const;
    void setSubtitle(const QString& subtitle);

private:
    void updateAccessibleName();

    QLabel* title_;
    QLabel* subtitle_;
};

} // namespace brevola
