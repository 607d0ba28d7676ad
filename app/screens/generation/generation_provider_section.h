#pragma once

#include "models/generation_provider.h"

#include <QCoroTask>
#include <QWidget>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace brevola {

class BusyIcon;
class StatusBox;
struct AppServices;

// Who writes generated affirmations: the hosted service, or the user's own model server
// with its address, model and optional API key, and a check of that server as typed.
// Address and model are saved when the user leaves a field; the key goes only to the
// secret store (or stays in memory when there is none, which the section says).
class GenerationProviderSection : public QWidget {
    Q_OBJECT
public:
    explicit GenerationProviderSection(AppServices& services, QWidget* parent = nullptr);
    ~GenerationProviderSection() override;

    QComboBox& providerChoice() const { return *choice_; }
    QLineEdit& addressField() const { return *address_; }
    QLineEdit& modelField() const { return *model_; }
    QLineEdit& keyField() const { return *key_; }
    QPushButton& testButton() const { return *test_; }
    // What the last connection test found, or why it could not run; empty when none.
    QString testOutcome() const;
    bool isTesting() const { return testing_; }
    // The notice that the key lasts only for this session.
    bool showsSessionOnlyNotice() const;

    // Keeps what is typed: the address and model in the settings, the key in the secret
    // store. Generating calls this first, so it uses the server on screen.
    void save();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void buildServerFields();
    void chooseProvider(int index);
    GenerationProviderKind chosenKind() const;
    void saveServer();
    void saveKeyIfChanged();
    QCoro::Task<void> loadKey();
    void testConnection();
    QCoro::Task<void> checkServer(QString address, QString model, QString key);
    void setTesting(bool testing);
    void refresh();

    AppServices& services_;
    QComboBox* choice_;
    QWidget* serverFields_;
    QLabel* serverDescription_;
    QLineEdit* address_;
    QLineEdit* model_;
    QLineEdit* key_;
    StatusBox* sessionOnly_;
    QPushButton* test_;
    BusyIcon* testBusy_;
    StatusBox* outcome_;
    bool testing_ = false;
    bool keyRequested_ = false;
    // The key as last read from or written to the store, to tell a real edit.
    QString keptKey_;
};

} // namespace brevola
