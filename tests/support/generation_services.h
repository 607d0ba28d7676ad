#pragma once

#include "services/generation_service.h"
#include "support/memory_secret_store.h"

namespace brevola::test {

// The screens' generation service over the test API server, keeping any key in memory.
struct GenerationServices {
    GenerationServices(SettingsService& settings, ApiService& hosted)
        : service(settings, hosted, secrets) {}

    MemorySecretStore secrets;
    GenerationService service;
};

} // namespace brevola::test
