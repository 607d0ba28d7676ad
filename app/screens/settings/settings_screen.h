#pragma once

#include <QWidget>

class QScrollArea;
class QVBoxLayout;

namespace brevola {

struct AppServices;

// The settings tab: one scrolling page of cards, one per topic. Every control changes its
// setting at once; each card follows the settings service, so the page always shows the
// stored values. A change of language builds the cards afresh in the new language.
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

    AppServices& services_;
    QScrollArea* scroll_;
    bool rebuildPending_ = false;
};

} // namespace brevola
