#pragma once

#include "widgets/line_icon.h"

#include <QWidget>

#include <optional>

namespace brevola {

// An icon on its own, beside a value or a text. Without a colour of its own it takes the
// palette's secondary text colour, so it follows the theme.
class LineIconLabel : public QWidget {
    Q_OBJECT

public:
    LineIconLabel(LineIcon icon, int size, std::optional<QColor> colour = std::nullopt,
                  QWidget* parent = nullptr);

    QSize sizeHint() const override { return {size_, size_}; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LineIcon icon_;
    int size_;
    std::optional<QColor> colour_;
};

} // namespace brevola
