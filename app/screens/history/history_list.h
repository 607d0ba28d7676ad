#pragma once

#include "models/display_history_entry.h"

#include <QDateTime>
#include <QList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QVBoxLayout;

namespace brevola {

class HistoryTile;

// The flashes grouped by day, newest day first, each under a header ("Today", "Monday",
// "March 4, 2025"), with "Load More" at the end while older pages remain.
class HistoryList : public QWidget {
    Q_OBJECT

public:
    // What a tile shows for an entry.
    using TextOf = std::function<std::optional<QString>(const DisplayHistoryEntry&)>;

    HistoryList(TextOf textOf, QWidget* parent = nullptr);

    // Replaces the list; headers are worded against now.
    void setEntries(const QList<DisplayHistoryEntry>& entries, const QDateTime& now);
    // Adds an older page below the entries already shown.
    void appendEntries(const QList<DisplayHistoryEntry>& entries);
    void setMoreAvailable(bool more);

    QStringList headers() const;
    QList<HistoryTile*> tiles() const;
    QPushButton& loadMoreButton() const { return *loadMore_; }

signals:
    void loadMoreRequested();

private:
    void clear();

    TextOf textOf_;
    QDateTime now_;
    QVBoxLayout* blocks_;
    QString lastKey_;
    QPushButton* loadMore_;
};

} // namespace brevola
