#include "screens/affirmations/search_field.h"

#include "widgets/line_icon.h"

#include <QAction>
#include <QEvent>

namespace brevola {

namespace {

constexpr int kIconSize = 16;

} // namespace

SearchField::SearchField(QWidget* parent) : QLineEdit(parent), icon_(new QAction(this)) {
    setPlaceholderText(QStringLiteral("Search affirmations..."));
    setAccessibleName(QStringLiteral("Search affirmations"));
    // The icon only marks the field: named for assistive tools, and no stop for the keyboard.
    icon_->setText(QStringLiteral("Search"));
    addAction(icon_, QLineEdit::LeadingPosition);
    for (QObject* shown : icon_->associatedObjects())
        if (auto* button = qobject_cast<QWidget*>(shown); button && button != this)
            button->setFocusPolicy(Qt::NoFocus);
    followPalette();
}

void SearchField::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::PaletteChange)
        followPalette();
}

void SearchField::followPalette() {
    icon_->setIcon(
        lineIconImage(LineIcon::Search, palette().color(QPalette::PlaceholderText), kIconSize));
}

} // namespace brevola
