#pragma once

#include <QColor>
#include <QTimer>
#include <QWidget>

namespace brevola {

// A turning arc that says "working"; it turns only while it is visible.
class ProgressSpinner : public QWidget {
    Q_OBJECT
public:
    ProgressSpinner(int diameter, QColor colour, QWidget* parent = nullptr);

    QSize sizeHint() const override { return {diameter_, diameter_}; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    int diameter_;
    QColor colour_;
    int angle_ = 0;
    QTimer turn_;
};

} // namespace brevola
