#include "core/logging.h"

namespace brevola {

Q_LOGGING_CATEGORY(lcStorage, "brevola.storage", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSettings, "brevola.settings", QtInfoMsg)
Q_LOGGING_CATEGORY(lcFlash, "brevola.flash", QtInfoMsg)
Q_LOGGING_CATEGORY(lcHost, "brevola.host", QtInfoMsg)
Q_LOGGING_CATEGORY(lcTray, "brevola.tray", QtInfoMsg)
Q_LOGGING_CATEGORY(lcNetwork, "brevola.network", QtInfoMsg)
Q_LOGGING_CATEGORY(lcSpeech, "brevola.speech", QtInfoMsg)
Q_LOGGING_CATEGORY(lcUi, "brevola.ui", QtInfoMsg)
Q_LOGGING_CATEGORY(lcDesktop, "brevola.desktop", QtInfoMsg)

} // namespace brevola
