#pragma once

#include "core/timers.h"

#include <chrono>
#include <memory>

namespace brevola {

class Clock;
class StorageService;

// Keeps a copy of the database a day old at most, also while the program runs for days:
// one timer set for the moment the next backup falls due, no polling.
class DailyBackup {
public:
    // After a failed backup (a full disk, say) the next try waits this long.
    static constexpr std::chrono::hours kRetryAfterFailure{1};

    DailyBackup(StorageService& storage, const Clock& clock, Timers& timers);

    // Makes the backup now if one is due, then waits for the next.
    void start();

private:
    void backUpAndWait();

    StorageService& storage_;
    const Clock& clock_;
    Timers& timers_;
    std::unique_ptr<TimerHandle> timer_;
};

} // namespace brevola
