#include "services/flash/pending_flash_records.h"

#include "core/logging.h"
#include "services/affirmation_service.h"

namespace brevola {

PendingFlashRecords::PendingFlashRecords(StorageService& storage,
                                         const AffirmationService& affirmations)
    : storage_(storage), affirmations_(affirmations) {}

void PendingFlashRecords::add(FlashRecord record) {
    if (size() >= kCapacity) {
        qCWarning(lcFlash) << "[OverlayService] too many flashes waiting to be saved; the oldest"
                           << "is dropped";
        waiting_.pop_front();
    }
    waiting_.push_back(std::move(record));
}

bool PendingFlashRecords::writeWaiting() {
    while (!waiting_.empty()) {
        const FlashRecord& next = waiting_.front();
        try {
            storage_.recordFlash(next, affirmations_.find(next.affirmationId));
        } catch (const StorageError& error) {
            // One line when saving stops working, not one per attempt.
            if (!failing_)
                qCWarning(lcFlash).noquote()
                    << "[OverlayService] flashes are not being saved; trying again later:"
                    << error.what();
            failing_ = true;
            return false;
        }
        waiting_.pop_front();
    }
    if (failing_)
        qCInfo(lcFlash) << "[OverlayService] flashes are being saved again";
    failing_ = false;
    return true;
}

} // namespace brevola
