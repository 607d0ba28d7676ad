#pragma once

#include "models/goal_category.h"

#include <QCoroTask>
#include <QList>
#include <QWidget>

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace brevola {

class BusyIcon;
class ErrorBox;
struct AppServices;

// The settings card body for generated affirmations: what the user tells about themselves,
// the focus areas, and one button that saves both and generates. Edits are kept only when
// the user generates.
class AIGenerationSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxContextLength = 500;

    explicit AIGenerationSection(AppServices& services, QWidget* parent = nullptr);

    // The chosen focus areas in the order they were chosen.
    const QList<GoalCategory>& selectedGoals() const { return selected_; }
    bool isGenerating() const { return generating_; }
    QString errorText() const;

    QPlainTextEdit& contextField() const { return *context_; }
    QPushButton& chip(GoalCategory goal) const;
    QPushButton& generateButton() const { return *generate_; }

    // The "Generate New Affirmations" action.
    void generateAffirmations();

signals:
    // The service answered with this many texts, all offered to the list.
    void generated(int count);

protected:
    void changeEvent(QEvent* event) override;

private:
    QCoro::Task<void> requestAffirmations();
    void toggleGoal(GoalCategory goal, bool selected);
    void limitContextLength();
    void setGenerating(bool generating);
    void retranslate();

    AppServices& services_;
    QList<GoalCategory> selected_;
    bool generating_ = false;
    QLabel* aboutYou_;
    QLabel* helpPersonalise_;
    QPlainTextEdit* context_;
    QLabel* counter_;
    QLabel* focusAreas_;
    QList<QPushButton*> chips_;
    ErrorBox* error_;
    QPushButton* generate_;
    BusyIcon* busy_;
    QLabel* description_;
};

} // namespace brevola
