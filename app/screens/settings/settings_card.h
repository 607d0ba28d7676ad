#pragma once

#include <QFrame>

class QHBoxLayout;
class QLabel;
class QVBoxLayout;

namespace brevola {

// One topic of the settings page: a rounded card with its title, an optional element
// beside the title, a rule, and the topic's rows one under the other.
class SettingsCard : public QFrame {
    Q_OBJECT

public:
    explicit SettingsCard(const QString& title, QWidget* parent = nullptr);

    void setTrailing(QWidget* element);
    void addRow(QWidget* row, Qt::Alignment alignment = {});
    void addDivider();

private:
    QHBoxLayout* header_;
    QVBoxLayout* rows_;
};

} // namespace brevola
