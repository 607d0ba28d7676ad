#pragma once

#include <QLineEdit>

class QAction;

namespace brevola {

// The search field of the affirmations screen: the hint "Search affirmations..." with a
// magnifier in front, drawn in the hint's colour of the current theme.
class SearchField : public QLineEdit {
    Q_OBJECT

public:
    explicit SearchField(QWidget* parent = nullptr);

protected:
    void changeEvent(QEvent* event) override;

private:
    void followPalette();

    QAction* icon_;
};

} // namespace brevola
