#pragma once

#include <QFrame>

class QLabel;
class QVBoxLayout;

namespace brevola {

// One topic of the settings page: a rounded card with its title, a rule, and the topic's
// rows one under the other.
class SettingsCard : public QFrame {
    Q_OBJECT

public:
    explicit SettingsCard(const QString& title, QWidget* parent = nullptr);

    void addRow(QWidget* row, Qt::Alignment alignment = {});
    void addDivider();

private:
    QVBoxLayout* rows_;
};

} // namespace brevola
