#pragma once

#include <QTextEdit>

namespace brevola {

// Read-only text that wraps between words and, where one word is wider than a line (a web
// address, a key, a long token), inside that word; as tall as its lines, so nothing is cut
// at the right edge or the bottom. Selectable with the mouse, and a copy is the text as
// given (a QLabel wraps only between words, and break characters would end up in copies).
class WrappingText : public QTextEdit {
    Q_OBJECT
public:
    explicit WrappingText(QWidget* parent = nullptr);

    void setText(const QString& text);
    QString text() const;

    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
};

} // namespace brevola
