#pragma once

#include <QAbstractButton>

namespace brevola {

// A small rounded choice, on or off: filled with the accent when selected, outlined
// otherwise. Colours come from the palette, so chips follow the theme.
class ChipButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit ChipButton(const QString& label, QWidget* parent = nullptr);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace brevola
