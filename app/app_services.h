#pragma once

namespace brevola {

class AffirmationService;
class GenerationService;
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
    // Generation through whichever provider the settings choose; the screens call this.
    GenerationService& generation;
};

} // namespace brevola
