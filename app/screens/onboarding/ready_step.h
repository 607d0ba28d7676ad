#pragma once

#include <QWidget>

class QLabel;

namespace brevola {

// The last step: a spinner while the first affirmations are prepared, then "You're All
// Set!" with the text for success or for the fallback.
class ReadyStep : public QWidget {
    Q_OBJECT
public:
    explicit ReadyStep(QWidget* parent = nullptr);

    void showPreparing();
    // Failed: the built-in affirmations were switched on instead of generated ones.
    void showReady(bool failed);

    bool isPreparing() const;
    // Sets the texts of the interface language in effect.
    void retranslate();
    QString readyText() const;

private:
    QWidget* preparing_;
    QWidget* ready_;
    QLabel* creating_;
    QLabel* personalising_;
    QLabel* allSet_;
    QLabel* readyText_;
    bool failed_ = false;
};

} // namespace brevola
