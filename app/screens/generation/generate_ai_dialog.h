#pragma once

#include <QCoroTask>
#include <QDialog>

class QPushButton;

namespace brevola {

class BusyIcon;
class ErrorBox;
struct AppServices;

// Asks the generation service for new affirmations from the goals and personal context
// saved in the settings, and adds what comes back. Closing the dialog while it waits
// drops the answer: nothing is added behind the user's back.
class GenerateAIDialog : public QDialog {
    Q_OBJECT
public:
    explicit GenerateAIDialog(AppServices& services, QWidget* parent = nullptr);

    bool isGenerating() const { return generating_; }
    // The failure on show, as the exception's text form; empty when none.
    QString errorText() const;

    QPushButton& generateButton() const { return *generate_; }
    QPushButton& cancelButton() const { return *cancel_; }

    // The "Generate" action.
    void generate();

signals:
    // The service answered with this many texts; the dialog closes right after.
    void generated(int count);

private:
    QCoro::Task<void> requestAffirmations();
    void setGenerating(bool generating);

    AppServices& services_;
    bool generating_ = false;
    ErrorBox* error_;
    QPushButton* cancel_;
    QPushButton* generate_;
    BusyIcon* busy_;
};

} // namespace brevola
