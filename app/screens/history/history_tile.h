#pragma once

#include "models/display_history_entry.h"

#include <QWidget>

#include <optional>

namespace brevola {

// One flash in the history list: its time on the left; the text as shown, its duration and
// its position on the right. Screen readers hear the whole tile as one sentence. Drawn as a
// single widget, since a long history holds many of them.
class HistoryTile : public QWidget {
    Q_OBJECT

public:
    // The text is what to show: the stored text, or the current text already rewritten,
    // or none for an affirmation deleted before texts were stored.
    HistoryTile(const DisplayHistoryEntry& entry, const std::optional<QString>& text,
                QWidget* parent = nullptr);

    QString text() const { return text_; }
    QString time() const { return time_; }

    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QFont textFont() const;
    QFont smallFont() const;
    // The area of the wrapped text for a tile of the given width, at the origin.
    QRect textArea(int width) const;

    QString text_;
    bool deleted_;
    QString time_;
    QString duration_;
    QString position_;
};

} // namespace brevola
