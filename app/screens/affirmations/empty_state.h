#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace brevola {

// What the list shows when nothing is displayed: a search that found nothing, or an empty
// collection with a button to add the first affirmation.
class EmptyState : public QWidget {
    Q_OBJECT

public:
    explicit EmptyState(QWidget* parent = nullptr);

    void showNoMatches();
    void showNoAffirmations();

    QString message() const;
    QPushButton& addButton() const { return *add_; }

signals:
    void addClicked();

private:
    QLabel* icon_;
    QLabel* message_;
    QPushButton* add_;
};

} // namespace brevola
