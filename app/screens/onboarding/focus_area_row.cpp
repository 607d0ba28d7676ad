#include "screens/onboarding/focus_area_row.h"

#include "theme/app_theme.h"
#include "theme/colour_alpha.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace brevola {

FocusAreaRow::FocusAreaRow(GoalCategory category, QWidget* parent)
    : QWidget(parent), category_(category), checkBox_(new QCheckBox(this)) {
    checkBox_->setAccessibleName(label(category));
    checkBox_->setAccessibleDescription(description(category));
    connect(checkBox_, &QCheckBox::clicked, this, [this] {
        // The owner decides; until then the box shows the state it had.
        const QSignalBlocker quiet(checkBox_);
        checkBox_->setChecked(!checkBox_->isChecked());
        emit toggleRequested(category_);
    });

    auto* title = new QLabel(label(category), this);
    QFont titleFont = title->font();
    titleFont.setPixelSize(15);
    titleFont.setWeight(QFont::Medium);
    title->setFont(titleFont);
    auto* detail = new QLabel(description(category), this);
    QFont detailFont = detail->font();
    detailFont.setPixelSize(13);
    detail->setFont(detailFont);
    detail->setForegroundRole(QPalette::PlaceholderText);

    auto* texts = new QVBoxLayout;
    texts->setSpacing(2);
    texts->addWidget(title);
    texts->addWidget(detail);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(16, 12, 16, 12);
    layout->setSpacing(12);
    layout->addWidget(checkBox_);
    layout->addLayout(texts, 1);
    setCursor(Qt::PointingHandCursor);
}

bool FocusAreaRow::isTicked() const {
    return checkBox_->isChecked();
}

void FocusAreaRow::setTicked(bool ticked) {
    const QSignalBlocker quiet(checkBox_);
    checkBox_->setChecked(ticked);
    update();
}

void FocusAreaRow::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit toggleRequested(category_);
}

void FocusAreaRow::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    if (isTicked()) {
        painter.setPen(QPen(AppTheme::accent(), 1.0));
        painter.setBrush(withAlpha(AppTheme::accent(), 0.10));
    } else {
        painter.setPen(Qt::NoPen);
        painter.setBrush(palette().color(QPalette::Button));
    }
    painter.drawRoundedRect(area, 12, 12);
}

} // namespace brevola
