#pragma once

#include <QAbstractButton>
#include <QVariantAnimation>

namespace brevola {

// An on/off switch, which Qt Widgets lacks. Colours come from the palette that the theme
// installs: thumb in Highlight when on and PlaceholderText when off, track in Highlight at
// half strength when on and Mid when off. The thumb slides when the state changes on screen.
class ToggleSwitch : public QAbstractButton {
    Q_OBJECT

public:
    explicit ToggleSwitch(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void slideTo(bool checked);

    // 0 with the thumb at the off end, 1 at the on end.
    qreal thumbPosition_ = 0.0;
    QVariantAnimation slide_;
};

} // namespace brevola
