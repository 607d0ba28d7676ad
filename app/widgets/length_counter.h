#pragma once

#include <QLabel>

class QPlainTextEdit;

namespace brevola {

// "42 / 1000" under a text field, counting its text without surrounding white space (what
// is saved); it turns red and says so once the text is too long. A field that holds several
// affirmations, one per line, is counted by its longest line.
class LengthCounter : public QLabel {
    Q_OBJECT
public:
    enum class Counts { wholeText, longestLine };

    LengthCounter(QPlainTextEdit& field, qsizetype limit, Counts counts, QWidget* parent);

    bool withinLimit() const { return length_ <= limit_; }
    // For a dialog that refuses to save: puts the cursor in the field that is too long.
    // False when it is within the limit.
    bool refuse();

private:
    void recount();

    QPlainTextEdit& field_;
    qsizetype limit_;
    Counts counts_;
    qsizetype length_ = 0;
};

} // namespace brevola
