#pragma once

#include "private_bus.h"
#include "spawned_process.h"

#include <QImage>
#include <QSize>
#include <QTemporaryDir>

#include <memory>

namespace brevola::test {

// KDE's compositor on virtual outputs with no XWayland, with a session bus, a runtime
// folder and a home of its own: a Wayland session with no X display, which offers the
// layer-shell protocol, fake input for tests and screenshots over D-Bus.
class KWinSession {
public:
    // outputs displays of the given size each, side by side from the left.
    static std::unique_ptr<KWinSession> start(QSize size, int outputs = 1);
    ~KWinSession();

    QString failure() const { return failure_; }
    bool isRunning() const { return kwin_ && kwin_->isRunning() && failure_.isEmpty(); }

    // The values the session's programs see: the Wayland socket, its runtime folder and
    // the session bus.
    QString waylandDisplay() const { return QStringLiteral("wayland-brevola-test"); }
    QString runtimeDir() const { return workDir_.filePath(QStringLiteral("runtime")); }
    QString busAddress() const { return bus_ ? bus_->address() : QString(); }

    // Everything on screen as the compositor composes it (org.kde.KWin.ScreenShot2);
    // a null image when the capture fails.
    QImage screenshot() const;

private:
    QTemporaryDir workDir_;
    std::unique_ptr<PrivateBus> bus_;
    std::unique_ptr<SpawnedProcess> kwin_;
    QString failure_;
};

// The session the Wayland tests run in: two displays of 1280x800 side by side.
constexpr QSize kTestOutputSize{1280, 800};
constexpr int kTestOutputs = 2;
KWinSession& testSession();

} // namespace brevola::test
