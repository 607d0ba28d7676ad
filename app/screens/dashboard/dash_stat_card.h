#pragma once

#include "widgets/line_icon.h"

#include <QFrame>

#include <optional>

class QLabel;

namespace brevola {

// One figure of the dashboard: an icon, the value in large type and its label under it,
// in the card's colour when it has one.
class DashStatCard : public QFrame {
    Q_OBJECT

public:
    DashStatCard(LineIcon icon, const QString& label, std::optional<QColor> colour,
                 QWidget* parent = nullptr);

    void setValue(const QString& value);
    QString value() const;
    QColor valueColour() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void colourValue();

    QString label_;
    std::optional<QColor> colour_;
    QLabel* value_;
};

} // namespace brevola
