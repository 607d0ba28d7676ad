#pragma once

namespace brevola {

struct AppServices;
class BrevolaApp;
class WindowControl;

// What start-up does once the interface is on screen: the tray gets the way back to the
// window after the first frame; after the main screen's first frame (never during the
// first-run flow) the flash loop starts and the login item is made to agree with the
// start-at-login setting, so nothing starts at login before the user has seen Brevola.
void connectStartupHandOffs(BrevolaApp& app, AppServices& services, WindowControl& window);

} // namespace brevola
