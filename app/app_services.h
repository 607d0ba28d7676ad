#pragma once

namespace brevola {

class AffirmationService;
class OverlayService;
class SettingsService;
class StorageService;
class TrayService;

// The long-lived services every screen reaches, in the order start-up creates them.
struct AppServices {
    StorageService& storage;
    SettingsService& settings;
    AffirmationService& affirmations;
    OverlayService& overlay;
    TrayService& tray;
};

} // namespace brevola
