#pragma once

#include <QWidget>

namespace brevola {

// The pill under the title that says whether affirmations are flashing: a coloured dot and
// "Active" in green or "Paused" in amber. Assistive technology reads one sentence for the
// whole pill and is told when it changes.
class StatusIndicator : public QWidget {
    Q_OBJECT

public:
    explicit StatusIndicator(QWidget* parent = nullptr);

    bool isPaused() const { return paused_; }
    void setPaused(bool paused);

    // The label beside the dot.
    QString text() const;
    QColor statusColour() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void describe();

    bool paused_ = false;
};

} // namespace brevola
