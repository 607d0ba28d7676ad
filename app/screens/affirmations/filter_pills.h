#pragma once

#include <QStringList>
#include <QWidget>

#include <optional>

class QPushButton;

namespace brevola {

// "All" and one pill per category, wrapping over as many rows as the width needs. A pill
// reads by the category label rule; the chosen one is drawn in the accent colour.
class FilterPills : public QWidget {
    Q_OBJECT

public:
    explicit FilterPills(QWidget* parent = nullptr);

    // Rebuilds the pills only when the categories changed.
    void show(const QStringList& categories, const std::optional<QString>& filter);

    // The pill of a category id, or of "All" for none.
    QPushButton* pill(const std::optional<QString>& category) const;
    // "All" first, then the categories' pills in order.
    const QList<QPushButton*>& pills() const { return pills_; }

signals:
    // The "All" pill chooses none.
    void chosen(const std::optional<QString>& category);

private:
    QPushButton* makePill(const QString& text, const std::optional<QString>& category);

    QStringList categories_;
    QList<QPushButton*> pills_;
};

} // namespace brevola
