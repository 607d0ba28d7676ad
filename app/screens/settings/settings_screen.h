#pragma once

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace brevola {

class AIGenerationSection;
struct AppServices;

// The settings tab: one scrolling page of cards, one per topic. Every control changes its
// setting at once; each card follows the settings service, so the page always shows the
// stored values. A change of language builds the cards afresh in the new language, keeping
// what the user typed and ticked but has not saved, and the scroll position.
class SettingsScreen : public QWidget {
    Q_OBJECT

public:
    explicit SettingsScreen(AppServices& services, QWidget* parent = nullptr);

signals:
    void privacyPolicyRequested();

protected:
    void changeEvent(QEvent* event) override;

private:
    void buildPage();
    QWidget* buildGenerationCard(QWidget* page);
    void restoreScroll(int value);

    AppServices& services_;
    QScrollArea* scroll_;
    AIGenerationSection* generation_ = nullptr;
    bool rebuildPending_ = false;
};

} // namespace brevola
