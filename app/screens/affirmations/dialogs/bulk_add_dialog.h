#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace brevola {

class AffirmationService;
class LengthCounter;
class NoticeBar;

// "Bulk Add Affirmations": one affirmation per line. Blank lines are dropped; nothing but
// blank lines leaves the dialog open, and so does a line longer than
// Affirmation::kMaxLength (the counter of the longest line turns red).
class BulkAddDialog : public QDialog {
    Q_OBJECT

public:
    BulkAddDialog(AffirmationService& affirmations, NoticeBar& notices, QWidget* parent);

    QPlainTextEdit& textArea() const { return *text_; }
    QPushButton& addAllButton() const { return *addAll_; }

    void addAll();

private:
    AffirmationService& affirmations_;
    NoticeBar& notices_;
    QPlainTextEdit* text_;
    LengthCounter* counter_;
    QPushButton* addAll_;
};

} // namespace brevola
