#pragma once

#include "models/affirmation.h"

#include <QByteArray>
#include <QList>

#include <vector>

namespace brevola {

class ColumnSource;

// The list order of the affirmations table, "sort_order ASC, created_at ASC", worked out
// in memory. Asked of SQLite, the sort carries whole rows and spills a long list into
// temporary files; here it carries two keys per row, compared as SQLite compares them
// (NULL before any number, text byte by byte). Ties keep the order the rows were read in.
class AffirmationRowOrder {
public:
    void reserve(qsizetype rows);
    // Notes the keys of a row that has just been read as an affirmation, which makes its
    // sort_order an integer or NULL and its created_at text.
    void note(const ColumnSource& row);
    // The records read from the noted rows, in the same order, put into list order.
    QList<Affirmation> arrange(QList<Affirmation> records) const;

private:
    struct Key {
        bool hasSortOrder;
        qint64 sortOrder;
        qsizetype createdAtStart;
        qsizetype createdAtSize;
    };

    bool less(const Key& a, const Key& b) const;

    std::vector<Key> keys_;
    QByteArray createdAtTexts_; // UTF-8, back to back
};

} // namespace brevola
