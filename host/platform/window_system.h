#pragma once

class QString;
class QWidget;

namespace brevola::host {

// Sends what Qt has queued for the window system at once. Qt sends window property
// changes (such as opacity) only when its event loop next gets window system events
// or repaints, so an opacity fade would otherwise reach the screen in one jump at its
// end. Each platform folder supplies it.
void flushWindowSystem();

// Gives the window the class by which the window system groups it (X11's WM_CLASS), so
// launchers and task bars match it with the desktop entry's StartupWMClass. Call before
// the window is first shown; where there is no such class it does nothing.
void setWindowClass(QWidget& window, const QString& className);

} // namespace brevola::host
