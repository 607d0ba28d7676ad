#include "screens/affirmations/stat_chip.h"

#include "theme/app_theme.h"
#include "widgets/accessible_controls.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>

namespace brevola {

StatChip::StatChip(const QString& label, const QColor& colour, QWidget* parent)
    : QWidget(parent), label_(label), colour_(colour), text_(new QLabel(this)) {
    setAttribute(Qt::WA_StyledBackground);
    setObjectName(QStringLiteral("statChip"));
    setStyleSheet(QStringLiteral("#statChip { background-color: palette(alternate-base);"
                                 " border: 1px solid palette(mid); border-radius: 10px; }"));
    text_->setTextFormat(Qt::RichText);
    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(12, 6, 12, 6);
    layout->addWidget(text_);
    // Read, not reached: a counter is no stop for the keyboard.
    exposeAsText(*this);
    setCount(0);
}

void StatChip::setCount(int count) {
    count_ = count;
    const QString style = colour_.isValid()
                              ? QStringLiteral(" style=\"color:%1\"")
                                    .arg(AppTheme::current().textShade(colour_).name())
                              : QString();
    text_->setText(QStringLiteral("%1: <b%2>%3</b>").arg(label_.toHtmlEscaped(), style).arg(count));
    setAccessibleName(QStringLiteral("%1: %2").arg(label_).arg(count));
}

void StatChip::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // A new look brings its own shade for the number.
    if (event->type() == QEvent::PaletteChange)
        setCount(count_);
}

QString StatChip::text() const {
    return accessibleName();
}

} // namespace brevola
