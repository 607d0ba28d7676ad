#pragma once

#include <stdexcept>

namespace brevola {

// Ends a wait that can no longer finish because the program is shutting down: a sleep whose
// timers went away, a host call whose reply will never come. Whoever catches it just stops;
// nothing failed.
class InterruptedByShutdown : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace brevola
