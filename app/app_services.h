#pragma once

namespace brevola {

class AffirmationService;
class ApiService;
class OverlayService;
class SettingsService;
class StorageService;
class TrayService;
class TTSService;

// The long-lived services every screen reaches, in the order start-up creates them.
struct AppServices {
    StorageService& storage;
    SettingsService& settings;
    AffirmationService& affirmations;
    TTSService& tts;
    OverlayService& overlay;
    TrayService& tray;
    ApiService& api;
};

} // namespace brevola
