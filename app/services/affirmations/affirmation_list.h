#pragma once

#include "models/affirmation.h"
#include "services/affirmations/weighted_choice.h"

#include <QList>
#include <QSet>

#include <span>
#include <unordered_map>
#include <vector>

namespace brevola {

// The affirmations in list order, with what the hot paths need kept beside them: the
// selection keys for the weighted choice, and the records by a fingerprint of their folded
// text, so neither a draw nor a duplicate test walks the whole list. The fingerprints are
// made on the first duplicate test, not at loading, which seldom needs them.
class AffirmationList {
public:
    const QList<Affirmation>& records() const { return records_; }
    std::span<const SelectionKey> selectionKeys() const { return keys_; }
    qsizetype size() const { return records_.size(); }
    const Affirmation& at(qsizetype index) const { return records_.at(index); }
    std::optional<qsizetype> indexOf(const QString& id) const;

    // Whether some record's text equals this one once both are trimmed and lower-cased.
    bool containsFolded(const QString& content) const;
    // Whether some record's text equals this one exactly.
    bool containsExact(const QString& content) const;

    void reset(QList<Affirmation> records);
    // Makes room for that many more records, the duplicate index included, so a long import
    // does not stop now and then to move the whole list or rehash the whole index.
    void reserveFor(qsizetype more);
    void append(const Affirmation& record);
    void replaceAt(qsizetype index, const Affirmation& record);
    void removeAt(qsizetype index);
    // Removes every record whose id is in the set, keeping the order of the rest.
    void removeIds(const QSet<QString>& ids);

    // The text as the trimmed, case-insensitive duplicate test compares it.
    static QString foldedText(const QString& content);

private:
    // Records under the hash of their folded text. The records tell apart the texts that
    // share a hash, so no second copy of any text is kept: on a long list the texts are
    // most of the memory.
    using TextIndex = std::unordered_multimap<std::size_t, Affirmation>;

    static std::size_t fingerprint(const QString& folded);
    const TextIndex& textIndex() const;
    // Both test the records under the folded text's fingerprint.
    template <typename Same> bool anyWithFolded(const QString& folded, Same same) const;
    void addToIndex(const Affirmation& record);
    void dropFromIndex(const Affirmation& record);

    QList<Affirmation> records_;
    std::vector<SelectionKey> keys_;
    mutable std::optional<TextIndex> textIndex_;
};

} // namespace brevola
