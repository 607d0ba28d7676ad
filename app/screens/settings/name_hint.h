#pragma once

#include <QFrame>

namespace brevola {

// Tells a user who entered a name that it shows only in second-person affirmations.
class NameHint : public QFrame {
    Q_OBJECT

public:
    explicit NameHint(QWidget* parent = nullptr);

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brevola
