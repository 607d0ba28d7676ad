#pragma once

#include <QWidget>

class QLabel;
class QMenu;
class QPushButton;
class QStackedWidget;
class QToolButton;

namespace brevola {

// The row above the list. Normal: the title, "Generate", "Add" and the overflow menu.
// Selection mode: a close button, "{n} selected" and "Select All" or "Deselect All".
class AffirmationsHeader : public QWidget {
    Q_OBJECT

public:
    // The overflow entries, in menu order.
    enum class MenuEntry { selectAll, library, bulkAdd, importFile, exportJson, importJson };

    explicit AffirmationsHeader(QWidget* parent = nullptr);

    void showNormal();
    // "Deselect All" when every displayed affirmation is selected.
    void showSelection(int selected, bool allDisplayedSelected);

    QMenu& menu() const { return *menu_; }
    QToolButton& menuButton() const { return *menuButton_; }
    QPushButton& selectAllButton() const { return *selectAll_; }
    QLabel& selectedCount() const { return *selectedCount_; }

signals:
    void generateClicked();
    void addClicked();
    void menuChosen(AffirmationsHeader::MenuEntry entry);
    void cancelSelectionClicked();
    void selectAllClicked();

private:
    QWidget* buildNormalRow();
    QWidget* buildSelectionRow();

    QStackedWidget* rows_;
    QMenu* menu_;
    QToolButton* menuButton_;
    QLabel* selectedCount_;
    QPushButton* selectAll_;
};

} // namespace brevola
