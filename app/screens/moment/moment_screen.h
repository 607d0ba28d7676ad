#pragma once

#include "models/affirmation.h"

#include <QPointer>
#include <QWidget>

#include <optional>

class QLabel;
class QVariantAnimation;

namespace brevola {

class BreathCue;
class CircleButton;
class MomentText;
struct AppServices;

// A calm full-window view of one affirmation: its category's gradient with a soft glow,
// a breathing cue, the text in the user's perspective, the plan and the category, and a
// button to step to another random affirmation. Escape, a click on the background or the
// close button closes it; Right, Space and Return step on. It changes nothing, apart from
// handing the smart-schedule setting to the affirmation service before each draw.
class MomentScreen : public QWidget {
    Q_OBJECT

public:
    static constexpr int kFadeMs = 250;

    // Covers the window with the screen for the affirmation, or a random active one when
    // none is given. Returns none, showing nothing, when there is no affirmation to show.
    static MomentScreen* show(QWidget& window, AppServices& services,
                              const std::optional<Affirmation>& affirmation = std::nullopt);

    const Affirmation& current() const { return current_; }
    MomentText& text() const { return *text_; }
    BreathCue& breathCue() const { return *breath_; }
    CircleButton& nextButton() const { return *next_; }
    CircleButton& closeButton() const { return *close_; }
    // Empty when no pill is shown.
    QString pillText() const;
    QString planText() const;

    void next();
    void dismiss();

signals:
    void closed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    MomentScreen(QWidget& window, AppServices& services, const Affirmation& affirmation);
    void showCurrent();
    void fade(qreal from, qreal to);

    AppServices& services_;
    Affirmation current_;
    BreathCue* breath_;
    MomentText* text_;
    QLabel* plan_;
    QLabel* pill_;
    CircleButton* next_;
    CircleButton* close_;
    bool closing_ = false;
};

} // namespace brevola
