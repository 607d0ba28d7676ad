#pragma once

#include "models/app_settings.h"
#include "models/generation_provider.h"
#include "services/settings/stored_settings.h"

#include <QCoroTask>
#include <QObject>
#include <QStringList>

#include <chrono>
#include <optional>

namespace brevola {

class Clock;
class OverlayChannel;
struct MonitorInfo;
class StorageService;

// The one owner of the settings. Every change is made in memory first (readers see it at
// once), then written to the settings table, then sent to the host where the host must
// know, and then announced through changed(). A failed write throws: the value in memory
// has changed, but nothing is announced.
class SettingsService : public QObject {
    Q_OBJECT
public:
    SettingsService(StorageService& storage, OverlayChannel& overlay, const Clock& clock,
                    QObject* parent = nullptr);

    // Reads the settings table (making the device token on first run) and tells the host
    // which displays to use.
    QCoro::Task<void> loadSettings();

    const AppSettings& settings() const { return stored_.settings; }
    // The interface language; none follows the system.
    const std::optional<QString>& locale() const { return stored_.locale; }
    const QString& personalContext() const { return stored_.personalContext; }
    // Goal identifiers in the order the user chose them.
    const QStringList& selectedGoals() const { return stored_.selectedGoals; }
    QString getDeviceToken();
    // Who generates affirmations: the hosted service unless the user chose a model server.
    const GenerationProvider& generationProvider() const { return stored_.generationProvider; }

    // The text in the chosen perspective, with the user's name where it fits.
    QString applyPerspective(const QString& text) const;

    // Each setter of the record names the fields it changes; numbers are kept within the
    // range their row of BREVOLA_APP_SETTINGS gives, as loading keeps them.
    // Kept within 10 to 2000 ms.
    void setFlashDuration(int milliseconds);
    void setFlashPosition(FlashPosition position);
    void setIntensity(Intensity intensity);
    // Kept within 18 to 64 points; a value that is not a number changes nothing.
    void setFlashFontSize(double points);
    void setActiveHours(TimeOfDay start, TimeOfDay end);
    void setActiveDays(const QList<int>& days);
    void setPerspective(Perspective perspective);
    void setUserName(const QString& name);
    void setAutoPauseRecording(bool enabled);
    // Also registers or removes the login item; the host's answer is not needed.
    QCoro::Task<void> setStartAtLogin(bool enabled);
    // Makes the login item agree with the loaded start-at-login setting: registers or
    // removes it where the host reports otherwise, and logs what it did. A host that
    // cannot tell is left alone.
    QCoro::Task<void> reconcileLoginItem();
    void setThemeMode(ThemeMode mode);
    // Without an index the stored display index stays; the host gets an index (kept within
    // 0 to 63) only for the specific mode.
    QCoro::Task<void> setMonitorMode(MonitorMode mode,
                                     std::optional<int> monitorIndex = std::nullopt);
    // The displays the specific mode can choose from, in the host's order; empty when the
    // host refuses.
    QCoro::Task<QList<MonitorInfo>> availableMonitors();
    void setTTSEnabled(bool enabled);
    void setTTSVoice(TTSVoice voice);
    // Kept within 0.0 to 1.0; a value that is not a number changes nothing.
    void setTTSVolume(double volume);
    void setSmartScheduleEnabled(bool enabled);
    void setColourRotationEnabled(bool enabled);
    void setFontRotationEnabled(bool enabled);
    void setAudioChimeEnabled(bool enabled);
    void setTextBackgroundEnabled(bool enabled);
    void setDeviceToken(const QString& token);
    void completeOnboarding();
    void setSelectedGoals(const QStringList& goals);
    void setPersonalContext(const QString& context);
    // None returns to the system's language.
    void setLocale(const std::optional<QString>& language);
    // The address and model are stored trimmed; the API key never comes here.
    void setGenerationProvider(const GenerationProvider& provider);

    // Pauses for the duration, or until resumed when none is given.
    void pause(std::optional<std::chrono::milliseconds> duration = std::nullopt);
    void resume();

signals:
    void changed();

private:
    // The one path of every setter of the record: memory, then the table, then the
    // announcement.
    void update(const AppSettingsChanges& changes);
    // Memory and the table without the announcement, for setters that call the host
    // before announcing. Numbers are kept within their range; a value that is no number
    // (sliders never send one, but a caller might) changes nothing and gives false.
    bool store(const AppSettingsChanges& changes);
    // Writes the current values of the keys, in the order given.
    void write(const QStringList& keys);
    // For the values kept beside the record, once they have changed in memory.
    void saveAndAnnounce(const QStringList& keys);

    StorageService& storage_;
    OverlayChannel& overlay_;
    const Clock& clock_;
    StoredSettings stored_;
};

} // namespace brevola
