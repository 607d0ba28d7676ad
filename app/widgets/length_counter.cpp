#include "widgets/length_counter.h"

#include <QPlainTextEdit>

#include <algorithm>

namespace brevola {

LengthCounter::LengthCounter(QPlainTextEdit& field, qsizetype limit, Counts counts, QWidget* parent)
    : QLabel(parent), field_(field), limit_(limit), counts_(counts) {
    setAlignment(Qt::AlignRight);
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);
    connect(&field_, &QPlainTextEdit::textChanged, this, &LengthCounter::recount);
    recount();
}

void LengthCounter::recount() {
    const QString content = field_.toPlainText();
    length_ = 0;
    if (counts_ == Counts::wholeText) {
        length_ = QStringView(content).trimmed().size();
    } else {
        for (const QStringView line : QStringView(content).split(u'\n'))
            length_ = std::max(length_, line.trimmed().size());
    }
    QString count = QStringLiteral("%1 / %2").arg(length_).arg(limit_);
    if (counts_ == Counts::longestLine)
        count.prepend(QStringLiteral("Longest line: "));
    if (withinLimit()) {
        setText(count);
        setForegroundRole(QPalette::PlaceholderText);
        setStyleSheet(QString());
    } else {
        setText(count + QStringLiteral(" - too long"));
        setStyleSheet(QStringLiteral("color: #EF4444;"));
    }
}

bool LengthCounter::refuse() {
    if (withinLimit())
        return false;
    field_.setFocus();
    return true;
}

} // namespace brevola
