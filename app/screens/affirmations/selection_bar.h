#pragma once

#include <QWidget>

class QPushButton;

namespace brevola {

// Pinned below the scrolling area while affirmations are selected: "Enable", "Disable"
// and "Delete".
class SelectionBar : public QWidget {
    Q_OBJECT

public:
    explicit SelectionBar(QWidget* parent = nullptr);

    QPushButton& enableButton() const { return *enable_; }
    QPushButton& disableButton() const { return *disable_; }
    QPushButton& deleteButton() const { return *delete_; }

signals:
    void enableClicked();
    void disableClicked();
    void deleteClicked();

private:
    QPushButton* enable_;
    QPushButton* disable_;
    QPushButton* delete_;
};

} // namespace brevola
