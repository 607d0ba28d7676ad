#pragma once

#include <QWidget>

class QLabel;
class QPushButton;

namespace brevola {

// The first step: the icon, the welcome, the quote and a button that flashes a sample.
class WelcomeStep : public QWidget {
    Q_OBJECT
public:
    // The sentence "Try It Now" flashes.
    static QString sampleText() { return QStringLiteral("I am becoming who I choose to be"); }

    explicit WelcomeStep(QWidget* parent = nullptr);

    QPushButton& tryItNowButton() const { return *tryItNow_; }
    // Sets the texts of the interface language in effect.
    void retranslate();

signals:
    void tryItNowRequested();

private:
    QLabel* title_;
    QLabel* description_;
    QLabel* quote_;
    QPushButton* tryItNow_;
};

} // namespace brevola
