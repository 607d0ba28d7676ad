#include "screens/onboarding/onboarding_progress.h"

#include "theme/app_theme.h"

#include <QPainter>

namespace brevola {

namespace {

constexpr int kBarWidth = 40;
constexpr int kBarHeight = 4;
constexpr int kGap = 8;

} // namespace

OnboardingProgress::OnboardingProgress(QWidget* parent) : QWidget(parent) {
    setFixedSize(sizeHint());
    setStep(0);
}

void OnboardingProgress::setStep(int step) {
    step_ = step;
    setAccessibleName(QStringLiteral("Step %1 of %2").arg(step + 1).arg(kSteps));
    update();
}

QSize OnboardingProgress::sizeHint() const {
    return {kSteps * kBarWidth + (kSteps - 1) * kGap, kBarHeight};
}

void OnboardingProgress::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QColor inactive = palette().color(QPalette::Mid);
    for (int i = 0; i < kSteps; ++i) {
        painter.setBrush(i <= step_ ? AppTheme::accent() : inactive);
        painter.drawRoundedRect(QRectF(i * (kBarWidth + kGap), 0, kBarWidth, kBarHeight), 2, 2);
    }
}

} // namespace brevola
