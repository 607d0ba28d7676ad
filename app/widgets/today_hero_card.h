#pragma once

#include "models/affirmation.h"

#include <QAbstractButton>

#include <optional>

namespace brevola {

// The affirmation of the day as a large card in its category's gradient: "TODAY", the
// category pill, the text as stored and "Take a moment". The whole card is one button.
class TodayHeroCard : public QAbstractButton {
    Q_OBJECT

public:
    explicit TodayHeroCard(QWidget* parent = nullptr);

    void setAffirmation(const std::optional<Affirmation>& affirmation);
    const std::optional<Affirmation>& affirmation() const { return affirmation_; }
    // The category label, empty when the pill is not drawn.
    QString pillText() const;

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

signals:
    void tapped();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QStringList contentLines(int width) const;

    std::optional<Affirmation> affirmation_;
};

} // namespace brevola
