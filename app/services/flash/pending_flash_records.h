#pragma once

#include "services/storage_service.h"

#include <QtGlobal>

#include <deque>

namespace brevola {

class AffirmationService;

// Flashes that were shown but are not in the database yet. A write that fails on a lock,
// a full disk or a read-only file keeps its record here, and a later attempt writes it.
// Kept in memory only: a record leaves the queue in the transaction that writes it, so
// nothing is written twice, and a crash loses at most what was waiting.
class PendingFlashRecords {
public:
    // Enough for days of flashing; past it the oldest record gives way.
    static constexpr qsizetype kCapacity = 1000;

    PendingFlashRecords(StorageService& storage, const AffirmationService& affirmations);

    void add(FlashRecord record);
    // Writes the waiting records oldest first, each with its affirmation's current record;
    // stops at the first that fails and keeps it and those after it. Returns whether the
    // queue is empty now.
    bool writeWaiting();
    qsizetype size() const { return static_cast<qsizetype>(waiting_.size()); }

private:
    StorageService& storage_;
    const AffirmationService& affirmations_;
    std::deque<FlashRecord> waiting_;
    bool failing_ = false;
};

} // namespace brevola
