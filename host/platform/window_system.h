#pragma once

class QString;
class QWidget;

namespace brevola::host {

// Sends what Qt has queued for the window system at once. Qt sends window property
// changes (such as opacity) only when its event loop next gets window system events
// or repaints, so an opacity fade would otherwise reach the screen in one jump at its
// end. Each platform folder supplies it.
void flushWindowSystem();

// Whether a compositing manager draws the screen, so that translucent pixels blend with
// what lies below. Without one they show as dark, opaque areas.
bool compositorIsRunning();

// Has the window system fill the window with fully transparent pixels whenever it maps,
// before the program paints: a compositor that draws a new window at once then shows
// nothing rather than whatever the window's memory held. Creates the native window.
void clearToTransparentWhenMapped(QWidget& window);

// Gives the window the class by which the window system groups it (X11's WM_CLASS), so
// launchers and task bars match it with the desktop entry's StartupWMClass. Call before
// the window is first shown; where there is no such class it does nothing.
void setWindowClass(QWidget& window, const QString& className);

} // namespace brevola::host
