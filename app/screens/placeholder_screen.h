#pragma once

#include <QWidget>

namespace brevola {

// Stands in for a screen that is not part of the program yet: its title and one quiet line
// saying so.
class PlaceholderScreen : public QWidget {
    Q_OBJECT

public:
    explicit PlaceholderScreen(const QString& title, QWidget* parent = nullptr);

    QString title() const { return title_; }

private:
    QString title_;
};

} // namespace brevola
