#pragma once

#include "widgets/line_icon.h"

#include <QAbstractButton>

#include <optional>

namespace brevola {

// A full-width outlined button of the sidebar: a leading icon, the label, and an optional
// trailing icon at the far end. Drawn from the palette, so it follows the look at once.
class SidebarButton : public QAbstractButton {
    Q_OBJECT

public:
    // Accent draws label, icons and outline in the accent colour; Neutral in the text colour
    // with a quiet outline.
    enum class Tone { Accent, Neutral };

    SidebarButton(LineIcon leadingIcon, const QString& label, std::optional<LineIcon> trailingIcon,
                  Tone tone, QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont labelFont() const;

    LineIcon leadingIcon_;
    std::optional<LineIcon> trailingIcon_;
    Tone tone_;
};

} // namespace brevola
