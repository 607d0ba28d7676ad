/*
 * Shared dialog pieces: a HeadlineSmall heading label, a flat secondary button, a red destructive
 * button and a right-aligned button row. Both button builders turn off auto-default, so a button
 * only answers Enter when it is made default explicitly.
 */
#include "widgets/dialog_parts.h"

#include "theme/app_theme.h"
#include "theme/style_roles.h"
#include "widgets/heading_label.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace brevola {

QLabel* dialogHeading(const QString& title, QWidget* parent) {
    auto* heading = new HeadingLabel(title, parent);
    setTextStyle(*heading, TextStyle::HeadlineSmall);
    return heading;
}

QPushButton* secondaryButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setFlat(true);
    button->setAutoDefault(false);
    return button;
}

QPushButton* destructiveButton(const QString& text, QWidget* parent) {
    auto* button = new QPushButton(text, parent);
    button->setAutoDefault(false);
    // The colours are read from the theme when the button is built, so a later theme change does
    // not recolour it.
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; color: %2; }")
            .arg(AppTheme::error().name(), AppTheme::textOn(AppTheme::error()).name()));
    return button;
}

QHBoxLayout* dialogButtonRow(QPushButton* cancel, QPushButton* action) {
    auto* buttons = new QHBoxLayout;
    buttons->setSpacing(8);
    buttons->addStretch(1);
    buttons->addWidget(cancel);
    buttons->addWidget(action);
    return buttons;
}

} // namespace brevola
