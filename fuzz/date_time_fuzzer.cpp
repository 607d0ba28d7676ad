// Date-times read back from the database or an import. What parses must write back as
// the stored form, and that form must read back to the same text.
#include "fuzz_input.h"
#include "models/iso_date_time.h"

#include <cstdlib>

using namespace brevola;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::optional<QDateTime> moment = parseIsoDateTime(fuzz::textOf(data, size));
    if (!moment)
        return 0;
    const QString stored = toLocalIso(*moment);
    const std::optional<QDateTime> again = parseIsoDateTime(stored);
    if (!again || toLocalIso(*again) != stored)
        std::abort();
    return 0;
}
