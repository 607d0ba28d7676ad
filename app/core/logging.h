#pragma once

#include <QLoggingCategory>

namespace brevola {

// One category per area. Debug lines are off by default; switch an area on with, for
// example, QT_LOGGING_RULES="brevola.flash.debug=true".
Q_DECLARE_LOGGING_CATEGORY(lcStorage)  // brevola.storage
Q_DECLARE_LOGGING_CATEGORY(lcSettings) // brevola.settings
Q_DECLARE_LOGGING_CATEGORY(lcFlash)    // brevola.flash
Q_DECLARE_LOGGING_CATEGORY(lcHost)     // brevola.host: the host program and its bridge
Q_DECLARE_LOGGING_CATEGORY(lcTray)     // brevola.tray
Q_DECLARE_LOGGING_CATEGORY(lcNetwork)  // brevola.network
Q_DECLARE_LOGGING_CATEGORY(lcSpeech)   // brevola.speech
Q_DECLARE_LOGGING_CATEGORY(lcUi)       // brevola.ui: screens, theme, start-up
Q_DECLARE_LOGGING_CATEGORY(lcDesktop)  // brevola.desktop: the session bus and the command line

} // namespace brevola
