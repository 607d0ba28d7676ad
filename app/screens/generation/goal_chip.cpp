#include "screens/generation/goal_chip.h"

#include "theme/app_theme.h"
#include "theme/colour_alpha.h"

#include <QLabel>
#include <QPushButton>

namespace brevola {

namespace {

const QColor kUnselectedChip(0x2E, 0x2B, 0x28);

} // namespace

QLabel* makeGoalLabelChip(const QString& text, QWidget* parent) {
    auto* chip = new QLabel(text, parent);
    chip->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px;"
                                       " padding: 3px 10px; }")
                            .arg(withAlpha(AppTheme::accent(), 0.15).name(QColor::HexArgb),
                                 AppTheme::accent().name()));
    return chip;
}

QPushButton* makeGoalFilterChip(const QString& text, QWidget* parent) {
    auto* chip = new QPushButton(text, parent);
    chip->setCheckable(true);
    chip->setAccessibleName(text);
    chip->setCursor(Qt::PointingHandCursor);
    chip->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: #F5F0EB; border: none;"
                                       " border-radius: 14px; padding: 5px 12px; }"
                                       "QPushButton:checked { background: %2; color: white; }"
                                       "QPushButton:focus { outline: none; border: 2px solid %3; }")
                            .arg(kUnselectedChip.name(), AppTheme::accent().name(),
                                 AppTheme::accent().lighter(140).name()));
    return chip;
}

} // namespace brevola
