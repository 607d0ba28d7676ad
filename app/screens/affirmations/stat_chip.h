#pragma once

#include <QColor>
#include <QWidget>

class QLabel;

namespace brevola {

// A small counter: a label and a number, the number in the look's text shade of the chip's
// colour. Read to
// assistive technology as "{label}: {count}".
class StatChip : public QWidget {
    Q_OBJECT

public:
    StatChip(const QString& label, const QColor& colour, QWidget* parent = nullptr);

    void setCount(int count);
    QString text() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    QString label_;
    int count_ = 0;
    QColor colour_;
    QLabel* text_;
};

} // namespace brevola
