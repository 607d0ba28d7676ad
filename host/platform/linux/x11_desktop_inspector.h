#pragma once

#include "host/platform/desktop_inspector.h"
#include "host/platform/linux/xcb_event_connection.h"

#include <QSet>

#include <memory>

namespace brevola::host {

// Reads the window list and the active window from the X server: _NET_CLIENT_LIST
// (or, with no window manager, the root's children), _NET_WM_NAME or WM_NAME, WM_CLASS,
// _NET_ACTIVE_WINDOW and _NET_WM_PID. Native Wayland windows are invisible to it.
//
// The answers are kept and read again only after the server reports a change that can
// alter them: property changes on the root and on the listed windows, and (with no window
// manager) windows coming and going under the root. A recording poll on an unchanged
// desktop therefore costs no request to the server.
class X11DesktopInspector : public DesktopInspector {
public:
    // Reads through this connection; a null or closed one answers nothing.
    explicit X11DesktopInspector(std::unique_ptr<XcbEventConnection> x11);
    ~X11DesktopInspector() override;

    // On a connection of its own to the server Qt runs on; answers nothing when Qt does
    // not run on X11.
    static std::unique_ptr<X11DesktopInspector> forApplication();

    std::optional<QList<DesktopWindow>> onScreenWindows() override;
    std::optional<FrontApplication> frontApplication() override;

private:
    struct Atoms;

    void onEvent(const xcb_generic_event_t& event);
    std::optional<QList<DesktopWindow>> readWindows();
    std::optional<FrontApplication> readFrontApplication();
    std::optional<QList<uint32_t>> topLevelWindows();
    // Listens to the windows' property changes, and to the root's children when no window
    // manager keeps a list.
    void watch(const QList<uint32_t>& windows, bool withoutWindowManager);
    QString title(uint32_t window);
    QStringList classNames(uint32_t window);
    QByteArray property(uint32_t window, uint32_t atom, uint32_t type);
    bool ready() const;

    std::unique_ptr<XcbEventConnection> x11_;
    std::unique_ptr<Atoms> atoms_;

    std::optional<QList<DesktopWindow>> windows_;
    bool windowsStale_ = true;
    std::optional<FrontApplication> front_;
    bool frontStale_ = true;
    QSet<uint32_t> watched_;
    std::optional<bool> watchingRootChildren_;
};

} // namespace brevola::host
