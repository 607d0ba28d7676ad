#pragma once

#include <QVariantAnimation>
#include <QWidget>

namespace brevola {

// The affirmation in large Lora type, centred, scaled down as a whole when it does not fit
// the height. A different affirmation cross-fades in over 420 ms; the same one again does not.
class MomentText : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFadeMs = 420;

    explicit MomentText(QWidget* parent = nullptr);

    // 0.062 × the width, kept within 30 to 60.
    static qreal textSizeFor(int width);

    void show(const QString& id, const QString& text);
    void setTextSize(qreal pixels);
    qreal textSize() const { return size_; }
    QString text() const { return current_; }
    bool isFading() const { return fade_.state() == QAbstractAnimation::Running; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void paintText(QPainter& painter, const QString& text, qreal opacity) const;

    QString id_;
    QString current_;
    QString previous_;
    qreal size_ = 30;
    QVariantAnimation fade_;
};

} // namespace brevola
