/*
 * Finds the factory in the speech module and hands over what it makes; a failed lookup is logged
 * and yields none.
 */
#include "services/speech/desktop_voice.h"

#include "core/logging.h"
#include "core/own_module.h"

namespace brevola {

std::unique_ptr<DesktopVoice> makeDesktopVoice() {
    QString failure;
    auto* make = ownModuleFunction<MakeDesktopVoice>(kSpeechModule, kMakeDesktopVoice, failure);
    if (!make) {
        qCWarning(lcSpeech).noquote()
            << "[DesktopVoice] The speech module could not be opened:" << failure;
        return nullptr;
    }
    // The factory itself may make none, which comes back as an empty pointer.
    return std::unique_ptr<DesktopVoice>(make());
}

} // namespace brevola
