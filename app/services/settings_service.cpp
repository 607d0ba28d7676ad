#include "services/settings_service.h"

#include "core/clock.h"
#include "core/logging.h"
#include "models/iso_date_time.h"
#include "native/overlay_channel.h"
#include "services/settings/perspective.h"
#include "services/settings/settings_codec.h"
#include "services/storage_service.h"

#include <QPointer>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace brevola {

namespace Keys = SettingsKeys;
using namespace SettingsCodec;

namespace {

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
    StoredSettings stored = decode(storage_.getAllSettings());
    if (stored.settings.deviceToken.isEmpty()) {
        stored.settings.deviceToken = QUuid::createUuid().toString(QUuid::WithoutBraces);
        write(Keys::deviceToken, stored.settings.deviceToken);
    }
    settings_ = stored.settings;
    locale_ = stored.locale;
    personalContext_ = stored.personalContext;
    selectedGoals_ = stored.selectedGoals;

    QPointer<SettingsService> self(this);
    co_await overlay_.setMonitorMode(settings_.monitorMode, indexForHost(settings_));
    if (self)
        emit changed();
}

QString SettingsService::getDeviceToken() {
    if (!settings_.deviceToken.isEmpty())
        return settings_.deviceToken;
    return storage_.getSetting(Keys::deviceToken).value_or(QString());
}

QString SettingsService::applyPerspective(const QString& text) const {
    return brevola::applyPerspective(text, settings_.perspective, settings_.userName);
}

void SettingsService::apply(const AppSettingsChanges& changes) {
    settings_ = settings_.copyWith(changes);
}

void SettingsService::write(const QString& key, const QString& value) {
    storage_.setSetting(key, value);
}

void SettingsService::update(const AppSettingsChanges& changes,
                             std::initializer_list<StoredValue> values) {
    apply(changes);
    for (const auto& [key, value] : values)
        write(key, value);
    emit changed();
}

bool SettingsService::acceptsNumber(double value, const char* setter) {
    if (std::isfinite(value))
        return true;
    qCWarning(lcSettings).noquote()
        << "[SettingsService]" << setter << "ignored a value that is not a number";
    return false;
}

void SettingsService::setFlashDuration(int milliseconds) {
    update({.flashDurationMs = milliseconds},
           {{Keys::flashDurationMs, QString::number(milliseconds)}});
}

void SettingsService::setFlashPosition(FlashPosition position) {
    update({.flashPosition = position}, {{Keys::flashPosition, code(position)}});
}

void SettingsService::setIntensity(Intensity intensity) {
    update({.intensity = intensity}, {{Keys::intensity, label(intensity)}});
}

void SettingsService::setFlashFontSize(double points) {
    if (!acceptsNumber(points, "setFlashFontSize"))
        return;
    const double limited = std::clamp(points, 18.0, 64.0);
    update({.flashFontSize = limited}, {{Keys::flashFontSize, encodeReal(limited)}});
}

void SettingsService::setActiveHours(TimeOfDay start, TimeOfDay end) {
    update({.activeHoursStart = start, .activeHoursEnd = end},
           {{Keys::activeHoursStart, encodeTime(start)}, {Keys::activeHoursEnd, encodeTime(end)}});
}

void SettingsService::setActiveDays(const QList<int>& days) {
    update({.activeDays = days}, {{Keys::activeDays, encodeDays(days)}});
}

void SettingsService::setPerspective(Perspective perspective) {
    update({.perspective = perspective}, {{Keys::perspective, identifier(perspective)}});
}

void SettingsService::setUserName(const QString& name) {
    update({.userName = name}, {{Keys::userName, name}});
}

void SettingsService::setAutoPauseRecording(bool enabled) {
    update({.autoPauseRecording = enabled}, {{Keys::autoPauseRecording, encodeBool(enabled)}});
}

QCoro::Task<void> SettingsService::setStartAtLogin(bool enabled) {
    apply({.startAtLogin = enabled});
    write(Keys::startAtLogin, encodeBool(enabled));
    QPointer<SettingsService> self(this);
    // A refusal keeps the user's choice stored; the settings screen shows the choice.
    co_await overlay_.setLaunchAtLogin(enabled);
    if (self)
        emit changed();
}

QCoro::Task<void> SettingsService::reconcileLoginItem() {
    const bool wanted = settings_.startAtLogin;
    const std::optional<bool> registered = co_await overlay_.getLaunchAtLogin();
    if (!registered) {
        qCWarning(lcSettings) << "[SettingsService] The host cannot tell whether the login item"
                                 " is registered; left as it is";
        co_return;
    }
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
    update({.themeMode = mode}, {{Keys::theme, encodeTheme(mode)}});
}

QCoro::Task<void> SettingsService::setMonitorMode(MonitorMode mode,
                                                  std::optional<int> monitorIndex) {
    apply({.monitorMode = mode,
           .specificMonitorIndex = monitorIndex.value_or(settings_.specificMonitorIndex)});
    write(Keys::monitorMode, identifier(mode));
    if (monitorIndex)
        write(Keys::specificMonitorIndex, QString::number(*monitorIndex));
    QPointer<SettingsService> self(this);
    co_await overlay_.setMonitorMode(mode, indexForHost(settings_));
    if (self)
        emit changed();
}

QCoro::Task<QList<MonitorInfo>> SettingsService::availableMonitors() {
    return overlay_.getAvailableMonitors();
}

void SettingsService::setTTSEnabled(bool enabled) {
    update({.ttsEnabled = enabled}, {{Keys::ttsEnabled, encodeBool(enabled)}});
}

void SettingsService::setTTSVoice(TTSVoice voice) {
    update({.ttsVoice = voice}, {{Keys::ttsVoice, identifier(voice)}});
}

void SettingsService::setTTSVolume(double volume) {
    if (!acceptsNumber(volume, "setTTSVolume"))
        return;
    const double limited = std::clamp(volume, 0.0, 1.0);
    update({.ttsVolume = limited}, {{Keys::ttsVolume, encodeReal(limited)}});
}

void SettingsService::setSmartScheduleEnabled(bool enabled) {
    update({.smartScheduleEnabled = enabled}, {{Keys::smartScheduleEnabled, encodeBool(enabled)}});
}

void SettingsService::setColourRotationEnabled(bool enabled) {
    update({.colourRotationEnabled = enabled},
           {{Keys::colourRotationEnabled, encodeBool(enabled)}});
}

void SettingsService::setFontRotationEnabled(bool enabled) {
    update({.fontRotationEnabled = enabled}, {{Keys::fontRotationEnabled, encodeBool(enabled)}});
}

void SettingsService::setAudioChimeEnabled(bool enabled) {
    update({.audioChimeEnabled = enabled}, {{Keys::audioChimeEnabled, encodeBool(enabled)}});
}

void SettingsService::setTextBackgroundEnabled(bool enabled) {
    update({.textBackgroundEnabled = enabled},
           {{Keys::textBackgroundEnabled, encodeBool(enabled)}});
}

void SettingsService::setDeviceToken(const QString& token) {
    update({.deviceToken = token}, {{Keys::deviceToken, token}});
}

void SettingsService::completeOnboarding() {
    update({.onboardingComplete = true}, {{Keys::onboardingComplete, encodeBool(true)}});
}

void SettingsService::setSelectedGoals(const QStringList& goals) {
    selectedGoals_ = goals;
    update({}, {{Keys::selectedGoals, goals.join(u',')}});
}

void SettingsService::setPersonalContext(const QString& context) {
    personalContext_ = context;
    update({}, {{Keys::personalContext, context}});
}

void SettingsService::setLocale(const std::optional<QString>& language) {
    locale_ = language && !language->isEmpty() ? language : std::nullopt;
    update({}, {{Keys::locale, locale_.value_or(QString())}});
}

void SettingsService::pause(std::optional<std::chrono::milliseconds> duration) {
    std::optional<QDateTime> until;
    if (duration)
        until = clock_.now().addMSecs(duration->count());
    // An indefinite pause clears a stored end too, or the next start would find the old
    // end time and resume by itself.
    update({.isPaused = true, .pausedUntil = until},
           {{Keys::isPaused, encodeBool(true)},
            {Keys::pausedUntil, until ? toLocalIso(*until) : QString()}});
}

void SettingsService::resume() {
    update({.isPaused = false, .pausedUntil = Replace<QDateTime>::none()},
           {{Keys::isPaused, encodeBool(false)}, {Keys::pausedUntil, QString()}});
}

} // namespace brevola
