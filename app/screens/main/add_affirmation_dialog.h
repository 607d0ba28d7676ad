#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

namespace brevola {

class LengthCounter;

// The quick way to add one affirmation: a few lines of text, Cancel and Add. The dialog
// only collects the text; whoever opened it saves it and then closes the dialog.
class AddAffirmationDialog : public QDialog {
    Q_OBJECT

public:
    static constexpr int kVisibleLines = 3;

    explicit AddAffirmationDialog(QWidget* parent = nullptr);

    QPlainTextEdit& field() const { return *field_; }
    QPushButton& addButton() const { return *addButton_; }
    QPushButton& cancelButton() const { return *cancelButton_; }

signals:
    // The text without surrounding white space; never sent for blank text or text longer
    // than Affirmation::kMaxLength (the counter under the field turns red).
    void addRequested(const QString& text);

private:
    void requestAdd();

    QPlainTextEdit* field_;
    QPushButton* cancelButton_;
    QPushButton* addButton_;
    LengthCounter* counter_;
};

} // namespace brevola
