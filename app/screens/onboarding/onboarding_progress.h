#pragma once

#include <QWidget>

namespace brevola {

// Three short bars; those up to the current step are drawn in the accent colour.
class OnboardingProgress : public QWidget {
    Q_OBJECT
public:
    static constexpr int kSteps = 3;

    explicit OnboardingProgress(QWidget* parent = nullptr);

    int step() const { return step_; }
    void setStep(int step);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    int step_ = 0;
};

} // namespace brevola
