// Calls and replies as they come off the channel: anything that is not a well-formed
// envelope is a CodecError, and nothing else escapes. Decoded calls then go through the
// host's reading of their arguments, which must hold every value to its range.
#include "channel/method_codec.h"
#include "channel/overlay_protocol.h"
#include "channel/standard_codec.h"
#include "fuzz_input.h"
#include "host/overlay/color_from_hex.h"
#include "host/overlay/monitor_mode.h"
#include "host/overlay/overlay_request.h"

#include <QVariantMap>

#include <cmath>
#include <cstdlib>
#include <limits>

using namespace brevola;
using namespace brevola::channel;

namespace {

void check(bool holds) {
    if (!holds)
        std::abort();
}

void readArguments(const MethodCall& call) {
    if (call.method == overlay_protocol::method::showOverlay) {
        const std::optional<host::OverlayRequest> request =
            host::OverlayRequest::fromArguments(call.arguments);
        if (!request)
            return;
        check(request->durationMs >= 0 && request->durationMs <= std::numeric_limits<int>::max());
        check(request->positionX >= 0 && request->positionX <= 1);
        check(request->positionY >= 0 && request->positionY <= 1);
        check(request->fontSize >= host::OverlayRequest::kMinFontSize &&
              request->fontSize <= host::OverlayRequest::kMaxFontSize);
        check(host::colorFromHex(request->textColor).isValid());
    } else if (call.method == overlay_protocol::method::setMonitorMode) {
        host::monitorModeFromText(
            call.arguments.toMap().value(overlay_protocol::key::mode).toString());
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = fuzz::bytesOf(data, size);
    try {
        const MethodCall call = MethodCodec::decodeMethodCall(bytes);
        const MethodCall again = MethodCodec::decodeMethodCall(MethodCodec::encodeMethodCall(call));
        check(again.method == call.method);
        readArguments(call);
    } catch (const CodecError&) {
    }
    try {
        MethodCodec::encodeReply(MethodCodec::decodeReply(bytes));
    } catch (const CodecError&) {
    }
    return 0;
}
