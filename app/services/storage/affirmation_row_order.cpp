/*
 * Records each row's sort_order and created_at as it is read, the created_at bytes kept back to
 * back in one buffer addressed by start and length. arrange() then sorts row positions by those
 * keys and moves the records into that order. less() puts a NULL sort_order first, then orders by
 * number, then by created_at bytes.
 */
#include "services/storage/affirmation_row_order.h"

#include "models/row_reader.h"

#include <algorithm>
#include <cstring>
#include <numeric>

namespace brevola {

void AffirmationRowOrder::reserve(qsizetype rows) {
    keys_.reserve(std::size_t(rows));
    // One millisecond timestamp per row, terminator included, as an estimate; longer texts just
    // grow the buffer.
    createdAtTexts_.reserve(rows * qsizetype(sizeof("yyyy-MM-ddTHH:mm:ss.zzz")));
}

void AffirmationRowOrder::note(const ColumnSource& row) {
    const StoredValue sortOrder = row.value("sort_order");
    const qsizetype start = createdAtTexts_.size();
    // A UTF-8 view is copied as it is; any other form of text is converted to UTF-8 first.
    row.value("created_at").text.visit([this](auto text) {
        if constexpr (std::is_same_v<decltype(text), QUtf8StringView>)
            createdAtTexts_.append(text.data(), text.size());
        else
            createdAtTexts_.append(text.toString().toUtf8());
    });
    keys_.push_back({.hasSortOrder = sortOrder.kind == StoredValue::Kind::integer,
                     .sortOrder = sortOrder.integer,
                     .createdAtStart = start,
                     .createdAtSize = createdAtTexts_.size() - start});
}

bool AffirmationRowOrder::less(const Key& a, const Key& b) const {
    if (a.hasSortOrder != b.hasSortOrder)
        return b.hasSortOrder;
    if (a.sortOrder != b.sortOrder)
        return a.sortOrder < b.sortOrder;
    const qsizetype common = std::min(a.createdAtSize, b.createdAtSize);
    const int bytes = std::memcmp(createdAtTexts_.constData() + a.createdAtStart,
                                  createdAtTexts_.constData() + b.createdAtStart, common);
    // Example: "ab" against "abc" shares two equal bytes, so the shorter one, "ab", is less.
    return bytes != 0 ? bytes < 0 : a.createdAtSize < b.createdAtSize;
}

QList<Affirmation> AffirmationRowOrder::arrange(QList<Affirmation> records) const {
    const auto byKeys = [this](const Key& a, const Key& b) { return less(a, b); };
    // Rows added one after another and never reordered come back in list order already.
    if (std::is_sorted(keys_.begin(), keys_.end(), byKeys))
        return records;
    // Positions are sorted rather than records, so each record moves once; stable_sort keeps read
    // order for ties.
    std::vector<qsizetype> positions(keys_.size());
    std::iota(positions.begin(), positions.end(), qsizetype(0));
    std::stable_sort(positions.begin(), positions.end(), [&](qsizetype a, qsizetype b) {
        return less(keys_[std::size_t(a)], keys_[std::size_t(b)]);
    });
    QList<Affirmation> arranged;
    arranged.reserve(records.size());
    // records must match keys_ in count and order, one note() per record.
    for (const qsizetype position : positions)
        arranged.append(std::move(records[position]));
    return arranged;
}

} // namespace brevola
