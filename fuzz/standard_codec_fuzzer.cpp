// Channel messages as the other side might send them: decoding must refuse bad bytes
// with CodecError only, and whatever decodes must encode and decode to the same value.
#include "channel/standard_codec.h"
#include "fuzz_input.h"

#include <cstdlib>

using brevola::channel::CodecError;
using brevola::channel::StandardCodec;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    QVariant value;
    try {
        value = StandardCodec::decode(brevola::fuzz::bytesOf(data, size));
    } catch (const CodecError&) {
        return 0;
    }
    const QByteArray again = StandardCodec::encode(value);
    if (StandardCodec::encode(StandardCodec::decode(again)) != again)
        std::abort();
    return 0;
}
