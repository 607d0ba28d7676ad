// Rewriting any affirmation text, with any name, for either perspective.
#include "services/settings/perspective.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdlib>

using namespace brevola;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    const QString name = QString::fromStdString(input.ConsumeRandomLengthString(40));
    const QString text = QString::fromStdString(input.ConsumeRemainingBytesAsString());
    applyPerspective(text, Perspective::secondPerson, name);
    // The first person is the text as written.
    if (applyPerspective(text, Perspective::firstPerson, name) != text)
        std::abort();
    return 0;
}
