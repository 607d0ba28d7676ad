#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace brevola {

// Asks before something is destroyed: the title inside the dialog, where it shows even
// when the desktop draws no window frame, the question, "Cancel" as a text button and the
// destructive action filled in red. Accepted only by the action.
class ConfirmDialog : public QDialog {
    Q_OBJECT

public:
    ConfirmDialog(const QString& title, const QString& question, const QString& action,
                  QWidget* parent = nullptr);

    QString question() const;
    QPushButton& cancelButton() const { return *cancel_; }
    QPushButton& actionButton() const { return *action_; }

    // Shows the dialog and waits; true when the user chose the action.
    static bool ask(const QString& title, const QString& question, const QString& action,
                    QWidget* parent);

private:
    QLabel* question_;
    QPushButton* cancel_;
    QPushButton* action_;
};

} // namespace brevola
