#include "screens/affirmations/empty_state.h"

#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace brevola {

EmptyState::EmptyState(QWidget* parent)
    : QWidget(parent), icon_(new QLabel(this)), message_(new QLabel(this)),
      add_(new QPushButton(QStringLiteral("Add Your First Affirmation"), this)) {
    QFont iconFont = icon_->font();
    iconFont.setPixelSize(48);
    icon_->setFont(iconFont);
    icon_->setForegroundRole(QPalette::PlaceholderText);
    QFont messageFont = message_->font();
    messageFont.setPixelSize(16);
    message_->setFont(messageFont);
    message_->setForegroundRole(QPalette::PlaceholderText);
    add_->setAccessibleName(add_->text());
    add_->setCursor(Qt::PointingHandCursor);
    connect(add_, &QPushButton::clicked, this, &EmptyState::addClicked);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 48, 0, 48);
    layout->setSpacing(12);
    layout->addWidget(icon_, 0, Qt::AlignHCenter);
    layout->addWidget(message_, 0, Qt::AlignHCenter);
    layout->addWidget(add_, 0, Qt::AlignHCenter);
}

void EmptyState::showNoMatches() {
    icon_->setText(QStringLiteral("⌀"));
    message_->setText(QStringLiteral("No affirmations match your search"));
    add_->hide();
}

void EmptyState::showNoAffirmations() {
    icon_->setText(QStringLiteral("❝"));
    message_->setText(QStringLiteral("No affirmations yet"));
    add_->show();
}

QString EmptyState::message() const {
    return message_->text();
}

} // namespace brevola
