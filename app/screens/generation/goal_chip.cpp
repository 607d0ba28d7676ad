#include "screens/generation/goal_chip.h"

#include "theme/app_theme.h"
#include "theme/colour_alpha.h"
#include "widgets/literal_button_text.h"

#include <QLabel>
#include <QPushButton>

namespace brevola {

QLabel* makeGoalLabelChip(const QString& text, QWidget* parent) {
    auto* chip = new QLabel(text, parent);
    chip->setStyleSheet(QStringLiteral("QLabel { background: %1; color: %2; border-radius: 10px;"
                                       " padding: 3px 10px; }")
                            .arg(withAlpha(AppTheme::accent(), 0.15).name(QColor::HexArgb),
                                 AppTheme::current().textShade(AppTheme::accent()).name()));
    return chip;
}

QPushButton* makeGoalFilterChip(const QString& text, QWidget* parent) {
    auto* chip = new QPushButton(literalButtonText(text), parent);
    chip->setCheckable(true);
    chip->setAccessibleName(text);
    chip->setCursor(Qt::PointingHandCursor);
    // Field colour and text colour of the look, accent when ticked: palette roles, so a
    // change of look repaints the chips.
    chip->setStyleSheet(
        QStringLiteral("QPushButton { background: palette(mid); color: palette(text); border: none;"
                       " border-radius: 10px; padding: 5px 12px; }"
                       "QPushButton:checked { background: palette(highlight);"
                       " color: palette(highlighted-text); }"
                       "QPushButton:focus { outline: none; border: 2px solid palette(text); }"));
    return chip;
}

} // namespace brevola
