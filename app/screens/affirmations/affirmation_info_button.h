#pragma once

#include "data/research_notes.h"

#include <QDialog>
#include <QUrl>

class QToolButton;
class QWidget;

namespace brevola {

// The website's research page at the note's section: the build's research address,
// "/research", then "#" and the anchor.
QUrl researchUrl(const std::optional<QString>& anchor);

// Explains a feature: title, body, "References:" with one "- " line each, the link
// "View full research →" and "Got it".
class ResearchNoteDialog : public QDialog {
    Q_OBJECT

public:
    ResearchNoteDialog(const ResearchNote& note, QWidget* parent);
};

// A small info button with the tooltip "Why {title}?" that opens the note's dialog.
QToolButton* buildAffirmationInfoButton(const ResearchNote& note, QWidget* parent);

} // namespace brevola
