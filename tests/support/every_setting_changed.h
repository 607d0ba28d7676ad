#pragma once

#include "services/settings_service.h"
#include "support/wait_for.h"

#include <QString>

namespace brevola::test {

// Moves every setting of the record and those kept beside it away from its first value,
// each through the setter a screen calls and each announced once; the language, the
// generation provider and a pause are left to the caller.
inline void changeEverySetting(SettingsService& service) {
    service.setFlashDuration(150);
    service.setFlashPosition(FlashPosition::random);
    service.setIntensity(Intensity::intense);
    service.setFlashFontSize(40.5);
    service.setActiveHours({22, 30}, {6, 5});
    service.setActiveDays({7, 1, 3});
    service.setPerspective(Perspective::secondPerson);
    service.setUserName(QStringLiteral(" Zoë, \"Sam\" "));
    service.setAutoPauseRecording(false);
    brevola::test::waitFor(service.setStartAtLogin(false));
    service.setThemeMode(ThemeMode::light);
    brevola::test::waitFor(service.setMonitorMode(MonitorMode::specific, 1));
    service.setTTSEnabled(true);
    service.setTTSVoice(TTSVoice::confident);
    service.setTTSVolume(0.8);
    service.setSmartScheduleEnabled(false);
    service.setColourRotationEnabled(false);
    service.setFontRotationEnabled(false);
    service.setAudioChimeEnabled(true);
    service.setTextBackgroundEnabled(false);
    service.setDeviceToken(QStringLiteral("3f2504e0-4f89-41d3-9a0c-0305e82c3301"));
    service.completeOnboarding();
    service.setSelectedGoals({QStringLiteral("wealth"), QStringLiteral("focus")});
    service.setPersonalContext(QStringLiteral("I run a bakery,\nwith commas"));
}

} // namespace brevola::test
