/*
 * Keeps the affirmation records, their selection keys and a lazily built hash index on folded text
 * in step. Every change goes through reset, append, replaceAt, removeAt or removeIds; each updates
 * keys_ at the same position and, once the index exists, the index too. reset drops the index, so
 * the next duplicate test rebuilds it from the new records. A duplicate test hashes the folded
 * text and compares only against the records under that hash.
 */
#include "services/affirmations/affirmation_list.h"

#include <algorithm>

namespace brevola {

// A linear scan that returns the first record with the id.
std::optional<qsizetype> AffirmationList::indexOf(const QString& id) const {
    for (qsizetype i = 0; i < records_.size(); ++i) {
        if (records_.at(i).id() == id)
            return i;
    }
    return std::nullopt;
}

// Trims, then lowers case: "  Be Kind " becomes "be kind". Any non-ASCII character sends the whole
// text through toLower.
QString AffirmationList::foldedText(const QString& content) {
    QString folded = content.trimmed();
    // Most texts are plain ASCII, which is lowered here in a fraction of the time Qt's
    // general case mapping takes: a long import folds every line it adds.
    const auto isAscii = [](QChar c) { return c.unicode() < 0x80; };
    if (!std::all_of(folded.cbegin(), folded.cend(), isAscii))
        return folded.toLower();
    const auto isUpper = [](QChar c) { return c >= u'A' && c <= u'Z'; };
    // The offset of the first capital, or the size when there is none.
    const qsizetype first = std::find_if(folded.cbegin(), folded.cend(), isUpper) - folded.cbegin();
    // Shares the original's text when there is nothing to lower.
    if (first == folded.size())
        return folded;
    QChar* units = folded.data();
    // Only A to Z change, each moved up by 32; every other ASCII character is already its own
    // lower case.
    for (qsizetype i = first; i < folded.size(); ++i) {
        if (isUpper(units[i]))
            units[i] = QChar(units[i].unicode() + (u'a' - u'A'));
    }
    return folded;
}

// Equal folded texts always share a fingerprint, but different texts may share one too, which is
// why callers compare the texts themselves.
std::size_t AffirmationList::fingerprint(const QString& folded) {
    return qHash(folded);
}

template <typename Same>
bool AffirmationList::anyWithFolded(const QString& folded, Same same) const {
    const auto [first, last] = textIndex().equal_range(fingerprint(folded));
    for (auto it = first; it != last; ++it) {
        if (same(it->second.content()))
            return true;
    }
    return false;
}

// Folds both sides, so "Be kind" matches a stored " be KIND".
bool AffirmationList::containsFolded(const QString& content) const {
    const QString folded = foldedText(content);
    return anyWithFolded(folded,
                         [&folded](const QString& other) { return foldedText(other) == folded; });
}

// Searched under the folded fingerprint because the index is keyed on folded text; texts that are
// equal are equal once folded too, so any exact match is under that hash.
bool AffirmationList::containsExact(const QString& content) const {
    return anyWithFolded(foldedText(content),
                         [&content](const QString& other) { return other == content; });
}

const AffirmationList::TextIndex& AffirmationList::textIndex() const {
    // A const method fills the mutable member on first use, from every current record.
    if (!textIndex_) {
        TextIndex& index = textIndex_.emplace();
        index.reserve(std::size_t(records_.size()));
        for (const Affirmation& record : records_)
            index.emplace(fingerprint(foldedText(record.content())), record);
    }
    return *textIndex_;
}

// Keeps the index in step once it exists.
void AffirmationList::addToIndex(const Affirmation& record) {
    if (textIndex_)
        textIndex_->emplace(fingerprint(foldedText(record.content())), record);
}

// Finds the entry by the hash of the record's current text and then by id, so it must be given the
// record as it was indexed.
void AffirmationList::dropFromIndex(const Affirmation& record) {
    if (!textIndex_)
        return;
    const auto [first, last] = textIndex_->equal_range(fingerprint(foldedText(record.content())));
    for (auto it = first; it != last; ++it) {
        if (it->second.id() == record.id()) {
            textIndex_->erase(it);
            return;
        }
    }
}

void AffirmationList::reset(QList<Affirmation> records) {
    records_ = std::move(records);
    keys_.clear();
    keys_.reserve(records_.size());
    // as_const keeps the range loop from detaching the list.
    for (const Affirmation& record : std::as_const(records_))
        keys_.push_back(SelectionKey::of(record));
    textIndex_.reset();
}

void AffirmationList::reserveFor(qsizetype more) {
    // A negative count is taken as zero: with 1000 records and more = 500, room is made for 1500.
    const qsizetype total = records_.size() + std::max<qsizetype>(more, 0);
    records_.reserve(total);
    keys_.reserve(std::size_t(total));
    // Builds the index now if it does not exist, so its reserve has a table to apply to.
    textIndex();
    textIndex_->reserve(std::size_t(total));
}

void AffirmationList::append(const Affirmation& record) {
    records_.append(record);
    keys_.push_back(SelectionKey::of(record));
    addToIndex(record);
}

void AffirmationList::replaceAt(qsizetype index, const Affirmation& record) {
    // The index holds the records themselves, so it follows every replacement.
    dropFromIndex(records_.at(index));
    addToIndex(record);
    // Assigned only after the old record was dropped, since dropFromIndex finds it by its old
    // text.
    records_[index] = record;
    keys_[index] = SelectionKey::of(record);
}

void AffirmationList::removeAt(qsizetype index) {
    dropFromIndex(records_.at(index));
    records_.removeAt(index);
    keys_.erase(keys_.begin() + index);
}

// Compacts in one pass, moving kept records forward: records a, b, c, d with ids {b} become a, c,
// d with kept = 3, and the tail is then cut off.
void AffirmationList::removeIds(const QSet<QString>& ids) {
    qsizetype kept = 0;
    for (qsizetype i = 0; i < records_.size(); ++i) {
        if (ids.contains(records_.at(i).id())) {
            dropFromIndex(records_.at(i));
            continue;
        }
        if (kept != i) {
            records_[kept] = std::move(records_[i]);
            keys_[kept] = keys_[i];
        }
        ++kept;
    }
    records_.erase(records_.begin() + kept, records_.end());
    keys_.resize(kept);
}

} // namespace brevola
