#pragma once

#include "widgets/line_icon.h"

#include <QAbstractButton>

#include <optional>

namespace brevola {

// A round button that shows only an icon, for toolbar-like actions (refresh, delete,
// information). The icon takes the palette's text colour unless given its own; the tooltip
// doubles as the accessible name, since there is no visible label.
class IconButton : public QAbstractButton {
    Q_OBJECT

public:
    IconButton(LineIcon icon, const QString& toolTip, int iconSize, QWidget* parent = nullptr);

    // A fixed colour instead of the palette's text colour.
    void setIconColour(const QColor& colour);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    LineIcon icon_;
    int iconSize_;
    std::optional<QColor> colour_;
};

} // namespace brevola
