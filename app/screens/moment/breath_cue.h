#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace brevola {

// A half sun and "TAKE A BREATH", growing and brightening for five seconds, then shrinking
// and fading for five, for as long as it lives.
class BreathCue : public QWidget {
    Q_OBJECT

public:
    static constexpr int kBreathMs = 10000;

    explicit BreathCue(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The eased phase of the breath, 0 at the smallest, 1 at the largest.
    qreal phase() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QVariantAnimation breath_;
};

} // namespace brevola
