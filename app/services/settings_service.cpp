/*
 * Owns the settings in memory and keeps the settings table and the host in step with them. Record
 * setters build an AppSettingsChanges naming only their fields and pass it to update, or to store
 * when the host must be told before the announcement. store checks numbers, merges the changes and
 * writes only the changed keys; changed() follows. Values kept beside the record are set directly
 * and written through saveAndAnnounce. Coroutines guard with QPointer, since the service may be
 * gone when the host answers.
 */
#include "services/settings_service.h"

#include "core/clock.h"
#include "core/logging.h"
#include "native/overlay_channel.h"
#include "services/settings/perspective.h"
#include "services/settings/settings_codec.h"
#include "services/storage_service.h"

#include <QPointer>
#include <QUuid>

namespace brevola {

namespace Keys = SettingsKeys;

namespace {

// The host gets a display index only in the specific mode; in any other mode the stored index
// stays in the record but is not sent.
std::optional<int> indexForHost(const AppSettings& settings) {
    if (settings.monitorMode == MonitorMode::specific)
        return settings.specificMonitorIndex;
    return std::nullopt;
}

} // namespace

SettingsService::SettingsService(StorageService& storage, OverlayChannel& overlay,
                                 const Clock& clock, QObject* parent)
    : QObject(parent), storage_(storage), overlay_(overlay), clock_(clock) {}

QCoro::Task<void> SettingsService::loadSettings() {
    stored_ = SettingsCodec::decode(storage_.getAllSettings());
    // Empty on first run or when the stored token is empty; only the token's key is written, and
    // other missing keys keep reading as their fallbacks.
    if (stored_.settings.deviceToken.isEmpty()) {
        stored_.settings.deviceToken = QUuid::createUuid().toString(QUuid::WithoutBraces);
        write({Keys::deviceToken});
    }

    // The service may be destroyed while awaiting the host; self then becomes null and nothing is
    // emitted from a dead object.
    QPointer<SettingsService> self(this);
    co_await overlay_.setMonitorMode(settings().monitorMode, indexForHost(settings()));
    if (self)
        emit changed();
}

QString SettingsService::getDeviceToken() {
    if (!settings().deviceToken.isEmpty())
        return settings().deviceToken;
    // Before loadSettings fills the record, the token is read straight from storage, giving empty
    // text when there is none.
    return storage_.getSetting(Keys::deviceToken).value_or(QString());
}

QString SettingsService::applyPerspective(const QString& text) const {
    return brevola::applyPerspective(text, settings().perspective, settings().userName);
}

void SettingsService::update(const AppSettingsChanges& changes) {
    // Nothing is announced when store rejects the changes.
    if (store(changes))
        emit changed();
}

bool SettingsService::store(const AppSettingsChanges& changes) {
    const std::optional<AppSettingsChanges> usable = SettingsCodec::limited(changes);
    // Taken from the original changes; limited keeps every given field, so these keys match the
    // fields that are written.
    const QStringList keys = SettingsCodec::changedKeys(changes);
    if (!usable) {
        // Nothing in memory or in the table changes, since the record is assigned only after this
        // check.
        qCWarning(lcSettings).noquote()
            << "[SettingsService] Ignored a value that is not a number for"
            << keys.join(QStringLiteral(", "));
        return false;
    }
    // copyWith applies the usable changes onto the current record, and the result replaces it
    // before writing, so the encoded texts hold the new values.
    stored_.settings = settings().copyWith(*usable);
    write(keys);
    return true;
}

void SettingsService::write(const QStringList& keys) {
    // The whole state is encoded, but only the named keys are stored, each with the text encode
    // gave it.
    const QMap<QString, QString> texts = SettingsCodec::encode(stored_);
    for (const QString& key : keys)
        storage_.setSetting(key, texts.value(key));
}

void SettingsService::saveAndAnnounce(const QStringList& keys) {
    write(keys);
    emit changed();
}

void SettingsService::setFlashDuration(int milliseconds) {
    update({.flashDurationMs = milliseconds});
}

void SettingsService::setFlashPosition(FlashPosition position) {
    update({.flashPosition = position});
}

void SettingsService::setIntensity(Intensity intensity) {
    update({.intensity = intensity});
}

void SettingsService::setFlashFontSize(double points) {
    update({.flashFontSize = points});
}

void SettingsService::setActiveHours(TimeOfDay start, TimeOfDay end) {
    update({.activeHoursStart = start, .activeHoursEnd = end});
}

void SettingsService::setActiveDays(const QList<int>& days) {
    update({.activeDays = days});
}

void SettingsService::setPerspective(Perspective perspective) {
    update({.perspective = perspective});
}

void SettingsService::setUserName(const QString& name) {
    update({.userName = name});
}

void SettingsService::setAutoPauseRecording(bool enabled) {
    update({.autoPauseRecording = enabled});
}

QCoro::Task<void> SettingsService::setStartAtLogin(bool enabled) {
    // Stored before the host is asked, so the record holds the choice whatever the host answers.
    store({.startAtLogin = enabled});
    QPointer<SettingsService> self(this);
    // A refusal keeps the user's choice stored; the settings screen shows the choice.
    co_await overlay_.setLaunchAtLogin(enabled);
    if (self)
        emit changed();
}

QCoro::Task<void> SettingsService::reconcileLoginItem() {
    // Read before awaiting, so the host is compared with the setting as it stood when the check
    // began.
    const bool wanted = settings().startAtLogin;
    const std::optional<bool> registered = co_await overlay_.getLaunchAtLogin();
    if (!registered) {
        qCWarning(lcSettings) << "[SettingsService] The host cannot tell whether the login item"
                                 " is registered; left as it is";
        co_return;
    }
    // Nothing is sent when the host already agrees.
    if (*registered == wanted)
        co_return;
    if (co_await overlay_.setLaunchAtLogin(wanted))
        qCInfo(lcSettings).noquote()
            << "[SettingsService]"
            << (wanted ? "Registered the login item, as start_at_login is on"
                       : "Removed the login item, as start_at_login is off");
    else
        qCWarning(lcSettings).noquote()
            << "[SettingsService] The login item could not be"
            << (wanted ? "registered" : "removed") << "to agree with start_at_login";
}

void SettingsService::setThemeMode(ThemeMode mode) {
    update({.themeMode = mode});
}

QCoro::Task<void> SettingsService::setMonitorMode(MonitorMode mode,
                                                  std::optional<int> monitorIndex) {
    // Without an index the stored one stays, and so does its row in the table.
    store({.monitorMode = mode, .specificMonitorIndex = monitorIndex});
    QPointer<SettingsService> self(this);
    // Read after store, so the index sent is the merged one: the new index when given, else the
    // stored one.
    co_await overlay_.setMonitorMode(mode, indexForHost(settings()));
    if (self)
        emit changed();
}

QCoro::Task<QList<MonitorInfo>> SettingsService::availableMonitors() {
    // The host's task is handed back as it is; this service keeps no list of displays.
    return overlay_.getAvailableMonitors();
}

void SettingsService::setTTSEnabled(bool enabled) {
    update({.ttsEnabled = enabled});
}

void SettingsService::setTTSVoice(TTSVoice voice) {
    update({.ttsVoice = voice});
}

void SettingsService::setTTSVolume(double volume) {
    update({.ttsVolume = volume});
}

void SettingsService::setSmartScheduleEnabled(bool enabled) {
    update({.smartScheduleEnabled = enabled});
}

void SettingsService::setColourRotationEnabled(bool enabled) {
    update({.colourRotationEnabled = enabled});
}

void SettingsService::setFontRotationEnabled(bool enabled) {
    update({.fontRotationEnabled = enabled});
}

void SettingsService::setAudioChimeEnabled(bool enabled) {
    update({.audioChimeEnabled = enabled});
}

void SettingsService::setTextBackgroundEnabled(bool enabled) {
    update({.textBackgroundEnabled = enabled});
}

void SettingsService::setDeviceToken(const QString& token) {
    update({.deviceToken = token});
}

void SettingsService::completeOnboarding() {
    update({.onboardingComplete = true});
}

void SettingsService::setSelectedGoals(const QStringList& goals) {
    stored_.selectedGoals = goals;
    saveAndAnnounce({Keys::selectedGoals});
}

void SettingsService::setPersonalContext(const QString& context) {
    stored_.personalContext = context;
    saveAndAnnounce({Keys::personalContext});
}

void SettingsService::setLocale(const std::optional<QString>& language) {
    // An empty language is treated like none, so both are stored as empty text and follow the
    // system.
    stored_.locale = language && !language->isEmpty() ? language : std::nullopt;
    saveAndAnnounce({Keys::locale});
}

void SettingsService::setGenerationProvider(const GenerationProvider& provider) {
    // The kind is kept as given; only the address and model are trimmed before storing.
    stored_.generationProvider = {provider.kind, provider.baseUrl.trimmed(),
                                  provider.model.trimmed()};
    // The three keys are written together, so the stored kind, address and model come from one
    // call.
    saveAndAnnounce({Keys::generationProvider, Keys::modelServerUrl, Keys::modelServerModel});
}

void SettingsService::pause(std::optional<std::chrono::milliseconds> duration) {
    std::optional<QDateTime> until;
    if (duration)
        until = clock_.now().addMSecs(duration->count());
    // An indefinite pause clears a stored end too, or the next start would find the old
    // end time and resume by itself.
    update({.isPaused = true, .pausedUntil = until});
}

void SettingsService::resume() {
    // Replace<QDateTime>::none() names the end as cleared, and decode also drops any end once
    // isPaused is false.
    update({.isPaused = false, .pausedUntil = Replace<QDateTime>::none()});
}

} // namespace brevola
