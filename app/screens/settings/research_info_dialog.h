#pragma once

#include "data/research_notes.h"

#include <QDialog>

namespace brevola {

// Why a feature works the way it does: the note's body, its references and a link to the
// matching section of the website's research page.
class ResearchInfoDialog : public QDialog {
    Q_OBJECT

public:
    explicit ResearchInfoDialog(const ResearchNote& note, QWidget* parent = nullptr);

    // The research page's address for the anchor.
    static QUrl researchUrl(const QString& anchor);
};

} // namespace brevola
