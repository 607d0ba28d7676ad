#include "modules/network/qt_http_transport.h"

#include <type_traits>

// What the library looks up, by the name kMakeHttpTransport, after opening this module.
extern "C" __attribute__((visibility("default"))) brevola::HttpTransport*
brevolaMakeHttpTransport() {
    return new brevola::QtHttpTransport;
}

static_assert(std::is_same_v<decltype(brevolaMakeHttpTransport), brevola::MakeHttpTransport>);
