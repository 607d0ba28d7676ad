#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>

#include <cstdint>

namespace brevola::test {

// Small X11 requests the window tests need, on the application's own connection so they
// are ordered after everything Qt has sent.
namespace x11 {

bool isViewable(uint32_t window);
uint32_t inputFocus();
// Sets a root window property of type WINDOW (e.g. _NET_CLIENT_LIST), or deletes it.
void setRootWindows(const QByteArray& property, const QList<uint32_t>& windows);
void deleteRootProperty(const QByteArray& property);
// The window's _NET_WM_WINDOW_OPACITY as the server holds it, read over a connection of
// its own, so requests Qt has queued but not sent do not count; 1 when unset.
double opacityOnServer(uint32_t window);
// The alpha of one pixel of a window with an alpha channel as it is painted on the server,
// 0 to 1, read over a connection of its own.
double alphaOnServer(uint32_t window, QPoint at);
// The window's frame as the server holds it, in root coordinates.
QRect geometryOnServer(uint32_t window);
// Raises the window from a connection of its own, as another program or a window manager
// would, and returns once the server has done it.
void raiseFromAnotherClient(uint32_t window);
// The names of the atoms in one of the window's ATOM-list properties (e.g. _NET_WM_STATE),
// read over a connection of its own; empty when the property is not set.
QList<QByteArray> atomListOnServer(uint32_t window, const QByteArray& property);
// True when `upper` is stacked above `lower` (both children of the root), asked over a
// connection of its own.
bool isStackedAbove(uint32_t upper, uint32_t lower);

} // namespace x11

// A bare X window with a WM_CLASS and a title, as another program would make it.
class RawXWindow {
public:
    RawXWindow(const QRect& geometry, const QByteArray& instance, const QByteArray& className,
               const QString& title);
    ~RawXWindow();
    RawXWindow(const RawXWindow&) = delete;
    RawXWindow& operator=(const RawXWindow&) = delete;

    uint32_t id() const { return id_; }
    void map();
    void unmap();
    void setTitle(const QString& title);
    void setClass(const QByteArray& instance, const QByteArray& className);

private:
    uint32_t id_;
};

} // namespace brevola::test
