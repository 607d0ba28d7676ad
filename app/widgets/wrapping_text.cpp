#include "widgets/wrapping_text.h"

#include <QFontMetrics>
#include <QTextDocument>

#include <cmath>
#include <memory>

namespace brevola {

WrappingText::WrappingText(QWidget* parent) : QTextEdit(parent) {
    setReadOnly(true);
    setTextInteractionFlags(Qt::TextSelectableByMouse);
    setFocusPolicy(Qt::NoFocus);
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document()->setDocumentMargin(0);
    viewport()->setAutoFillBackground(false);
    // Plain text on whatever lies behind, not a field.
    setStyleSheet(
        QStringLiteral("QTextEdit { background: transparent; border: none; padding: 0; }"));
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

void WrappingText::setText(const QString& text) {
    setPlainText(text);
    updateGeometry();
}

QString WrappingText::text() const {
    return toPlainText();
}

bool WrappingText::hasHeightForWidth() const {
    return true;
}

int WrappingText::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    const std::unique_ptr<QTextDocument> laidOut(document()->clone());
    laidOut->setDefaultFont(font());
    laidOut->setTextWidth(std::max(1, width - margins.left() - margins.right()));
    return static_cast<int>(std::ceil(laidOut->size().height())) + margins.top() + margins.bottom();
}

QSize WrappingText::sizeHint() const {
    const QMargins margins = contentsMargins();
    const int width =
        static_cast<int>(std::ceil(document()->idealWidth())) + margins.left() + margins.right();
    return {width, heightForWidth(width)};
}

QSize WrappingText::minimumSizeHint() const {
    const QMargins margins = contentsMargins();
    return {fontMetrics().averageCharWidth() * 4 + margins.left() + margins.right(),
            fontMetrics().height() + margins.top() + margins.bottom()};
}

} // namespace brevola
