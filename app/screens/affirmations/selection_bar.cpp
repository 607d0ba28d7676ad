#include "screens/affirmations/selection_bar.h"

#include "theme/app_theme.h"
#include "theme/status_colours.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace brevola {

namespace {

QPushButton* barButton(const QString& glyph, const QString& text, const QColor& colour,
                       QWidget* parent) {
    auto* button = new QPushButton(glyph + QStringLiteral("  ") + text, parent);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    // The focus ring takes two pixels of the padding, so the text keeps its room.
    button->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; color: %2;"
                                         " padding: 10px 18px; }"
                                         "QPushButton:focus { padding: 8px 16px; }")
                              .arg(colour.name(), AppTheme::textOn(colour).name()));
    return button;
}

} // namespace

SelectionBar::SelectionBar(QWidget* parent)
    : QWidget(parent), enable_(barButton(QStringLiteral("✔"), QStringLiteral("Enable"),
                                         StatusColours::positive(), this)),
      disable_(barButton(QStringLiteral("⊘"), QStringLiteral("Disable"), QColor(0x8A, 0x81, 0x78),
                         this)),
      delete_(barButton(QStringLiteral("✖"), QStringLiteral("Delete"), AppTheme::error(), this)) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("selectionBar"));
    setStyleSheet(QStringLiteral("#selectionBar { background-color: palette(alternate-base);"
                                 " border-top: 1px solid palette(mid); }"));
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(32, 12, 32, 12);
    layout->setSpacing(12);
    layout->addStretch(1);
    layout->addWidget(enable_);
    layout->addWidget(disable_);
    layout->addWidget(delete_);
    layout->addStretch(1);
    connect(enable_, &QPushButton::clicked, this, &SelectionBar::enableClicked);
    connect(disable_, &QPushButton::clicked, this, &SelectionBar::disableClicked);
    connect(delete_, &QPushButton::clicked, this, &SelectionBar::deleteClicked);
}

} // namespace brevola
