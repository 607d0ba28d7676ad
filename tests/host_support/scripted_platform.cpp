#include "scripted_platform.h"

#include "host/platform/linux/x11_stacking_keeper.h"

#include <QCoreApplication>

namespace brevola::test {

ScriptedPlatform::ScriptedPlatform() {
    auto desktopPiece = std::make_unique<ScriptedDesktop>();
    auto screenCastPiece = std::make_unique<ScriptedScreenCast>();
    auto chimePiece = std::make_unique<CountingChime>();
    auto sleepPiece = std::make_unique<host::DisplaySleepWatcher>();
    auto loginPiece = std::make_unique<host::XdgAutostartLoginItem>(
        configDir.path(), QCoreApplication::applicationFilePath());
    desktop = desktopPiece.get();
    screenCast = screenCastPiece.get();
    chime = chimePiece.get();
    sleepWatcher = sleepPiece.get();
    loginItem = loginPiece.get();
    platform_ = {std::move(sleepPiece),
                 std::move(desktopPiece),
                 std::move(screenCastPiece),
                 std::move(loginPiece),
                 std::move(chimePiece),
                 std::make_unique<host::X11StackingKeeper>(),
                 std::nullopt,
                 nullptr};
}

host::HostPlatform ScriptedPlatform::take() {
    return std::move(platform_);
}

} // namespace brevola::test
