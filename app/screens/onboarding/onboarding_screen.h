#pragma once

#include "models/goal_category.h"

#include <QCoroTask>
#include <QWidget>

#include <optional>

class QPushButton;
class QStackedWidget;
class QLabel;

namespace brevola {

class FocusAreaList;
class NoticeBar;
class OnboardingProgress;
class ProgressSpinner;
class ReadyStep;
class WelcomeStep;
struct AppServices;

// The first start: a welcome with a sample flash, the focus areas, and the preparation of
// the first affirmations. "Get Started" on the last step hands over to the main window.
class OnboardingScreen : public QWidget {
    Q_OBJECT
public:
    static constexpr int kWelcomeStep = 0;
    static constexpr int kFocusAreasStep = 1;
    static constexpr int kReadyStep = 2;

    explicit OnboardingScreen(AppServices& services, QWidget* parent = nullptr);

    int step() const { return step_; }
    bool isBusy() const { return busy_; }
    const QList<GoalCategory>& selectedGoals() const;

    // The primary button: on to the next step, or out to the main window from the last.
    void handleNext();

    QPushButton& primaryButton() const { return *primary_; }
    QPushButton& backButton() const { return *back_; }
    WelcomeStep& welcomeStep() const { return *welcome_; }
    FocusAreaList& focusAreas() const { return *focusAreas_; }
    ReadyStep& readyStep() const { return *ready_; }
    NoticeBar& notices() const { return *notices_; }

signals:
    // "Get Started" was pressed; the onboarding is over for good.
    void finished();

protected:
    void changeEvent(QEvent* event) override;

private:
    QWidget* buildFocusAreasStep();
    QWidget* buildButtonRow();
    void showStep(int step);
    void setBusy(bool busy);
    void preview(const QString& text);
    QCoro::Task<void> prepare();
    void retranslate();

    AppServices& services_;
    int step_ = kWelcomeStep;
    bool busy_ = false;
    std::optional<QString> errorText_;
    OnboardingProgress* progress_;
    QStackedWidget* steps_;
    WelcomeStep* welcome_;
    FocusAreaList* focusAreas_;
    QLabel* focusTitle_ = nullptr;
    QLabel* focusDescription_ = nullptr;
    ReadyStep* ready_;
    QWidget* backSpace_ = nullptr;
    QPushButton* back_ = nullptr;
    QPushButton* primary_ = nullptr;
    ProgressSpinner* spinner_ = nullptr;
    NoticeBar* notices_;
};

} // namespace brevola
