// A settings table as another build, or a hand edit, may have left it: decoding never
// fails, and the rules that use the decoded values must hold up whatever they are.
#include "core/clock.h"
#include "services/settings/settings_codec.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <QDateTime>

#include <iterator>

using namespace brevola;

namespace {

class FixedClock final : public Clock {
public:
    explicit FixedClock(qint64 nowMs) : nowMs_(nowMs) {}
    qint64 nowMs() const override { return nowMs_; }

private:
    qint64 nowMs_;
};

const QString kKeys[] = {
    SettingsKeys::flashDurationMs,
    SettingsKeys::flashPosition,
    SettingsKeys::intensity,
    SettingsKeys::flashFontSize,
    SettingsKeys::activeHoursStart,
    SettingsKeys::activeHoursEnd,
    SettingsKeys::activeDays,
    SettingsKeys::perspective,
    SettingsKeys::autoPauseRecording,
    SettingsKeys::startAtLogin,
    SettingsKeys::theme,
    SettingsKeys::onboardingComplete,
    SettingsKeys::isPaused,
    SettingsKeys::pausedUntil,
    SettingsKeys::monitorMode,
    SettingsKeys::specificMonitorIndex,
    SettingsKeys::ttsEnabled,
    SettingsKeys::ttsVoice,
    SettingsKeys::ttsVolume,
    SettingsKeys::fontRotationEnabled,
    SettingsKeys::colourRotationEnabled,
    SettingsKeys::smartScheduleEnabled,
    SettingsKeys::userName,
    SettingsKeys::textBackgroundEnabled,
    SettingsKeys::audioChimeEnabled,
    SettingsKeys::personalContext,
    SettingsKeys::selectedGoals,
    SettingsKeys::locale,
    SettingsKeys::deviceToken,
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider input(data, size);
    // Any moment from 1970 to 2100.
    const FixedClock clock(input.ConsumeIntegralInRange<qint64>(0, 4102444800000));
    QMap<QString, QString> table;
    while (input.remaining_bytes() > 0) {
        const QString& key = kKeys[input.ConsumeIntegralInRange<size_t>(0, std::size(kKeys) - 1)];
        table.insert(key, QString::fromStdString(input.ConsumeRandomLengthString(64)));
    }
    const StoredSettings stored = SettingsCodec::decode(table);
    const AppSettings& settings = stored.settings;
    settings.shouldDisplayAffirmations(clock);
    settings.getNextFlashInterval(clock);
    SettingsCodec::encodeTime(settings.activeHoursStart);
    SettingsCodec::encodeTime(settings.activeHoursEnd);
    SettingsCodec::encodeDays(settings.activeDays);
    SettingsCodec::encodeReal(settings.flashFontSize);
    return 0;
}
