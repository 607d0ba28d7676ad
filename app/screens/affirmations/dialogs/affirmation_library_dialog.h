#pragma once

#include <QDialog>

#include <optional>
#include <span>
#include <string_view>

class QLabel;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;

namespace brevola {

class AffirmationService;
class NoticeBar;

// "Affirmation Library": the catalogue's categories as a grid of cards; a chosen category
// lists its texts, each with an add button, and offers "Add All". Library affirmations are
// not custom. Texts already in the collection are skipped by the service without a word.
class AffirmationLibraryDialog : public QDialog {
    Q_OBJECT

public:
    AffirmationLibraryDialog(AffirmationService& affirmations, NoticeBar& notices, QWidget* parent);

    // The category's name on its card: the goal category's name, or the key itself.
    static QString categoryName(std::string_view key);

    void chooseCategory(const std::optional<QString>& category);
    const std::optional<QString>& chosenCategory() const { return chosen_; }
    QList<QPushButton*> categoryCards() const { return cards_; }
    QList<QPushButton*> addButtons() const { return addButtons_; }
    QPushButton& backButton() const { return *back_; }
    QPushButton& addAllButton() const { return *addAll_; }

    void addAll();

private:
    QWidget* buildGrid();
    void fillCategory();
    void add(const QString& text);
    QStringList chosenTexts() const;

    AffirmationService& affirmations_;
    NoticeBar& notices_;
    std::optional<QString> chosen_;
    QStackedWidget* pages_;
    QLabel* categoryTitle_;
    QVBoxLayout* rows_;
    QList<QPushButton*> cards_;
    QList<QPushButton*> addButtons_;
    QPushButton* back_;
    QPushButton* addAll_;
};

} // namespace brevola
