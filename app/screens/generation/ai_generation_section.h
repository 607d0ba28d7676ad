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
class GenerationProviderSection;
struct AppServices;

// The settings card body for generated affirmations: who writes them, what the user tells
// about themselves, the focus areas, and one button that saves both and generates. Edits of
// the context and focus areas are kept only when the user generates.
class AIGenerationSection : public QWidget {
    Q_OBJECT
public:
    static constexpr int kMaxContextLength = 500;

    // What the user has typed and ticked but not yet saved by generating.
    struct Draft {
        QString context;
        QList<GoalCategory> goals;
    };

    explicit AIGenerationSection(AppServices& services, QWidget* parent = nullptr);

    Draft draft() const;
    // Puts back a draft taken from a section that is being replaced.
    void restore(const Draft& draft);

    // The chosen focus areas in the order they were chosen.
    const QList<GoalCategory>& selectedGoals() const { return selected_; }
    bool isGenerating() const { return generating_; }
    QString errorText() const;

    GenerationProviderSection& providerSection() const { return *provider_; }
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
    // First, so the keyboard reaches it first.
    GenerationProviderSection* provider_;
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
