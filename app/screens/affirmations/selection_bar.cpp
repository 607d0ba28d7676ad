#include "screens/affirmations/selection_bar.h"

#include <QHBoxLayout>
#include <QPushButton>

namespace brevola {

namespace {

QPushButton* barButton(const QString& glyph, const QString& text, const QString& colour,
                       QWidget* parent) {
    auto* button = new QPushButton(glyph + QStringLiteral("  ") + text, parent);
    button->setAccessibleName(text);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(
        QStringLiteral("QPushButton { background-color: %1; padding: 10px 18px; }").arg(colour));
    return button;
}

} // namespace

SelectionBar::SelectionBar(QWidget* parent)
    : QWidget(parent), enable_(barButton(QStringLiteral("✔"), QStringLiteral("Enable"),
                                         QStringLiteral("#5FB37A"), this)),
      disable_(barButton(QStringLiteral("⊘"), QStringLiteral("Disable"), QStringLiteral("#8A8178"),
                         this)),
      delete_(barButton(QStringLiteral("✖"), QStringLiteral("Delete"), QStringLiteral("#EF4444"),
                        this)) {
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
