#pragma once

namespace brevola {

class AffirmationService;
class GenerationService;
class OverlayService;
class SettingsService;
class StorageService;
class TrayService;
class TTSService;

// The long-lived services every screen reaches. Start-up (runBrevola in main.cpp) creates
// each once and fills this container when all of them exist; they outlive every screen.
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
