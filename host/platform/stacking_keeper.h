#pragma once

#include <QList>
#include <QWindow>

namespace brevola::host {

// Keeps the flash's windows above every other window for as long as they are shown: when
// another window is raised or mapped over them, they go back on top at once. Each
// platform folder supplies one.
class StackingKeeper {
public:
    virtual ~StackingKeeper() = default;
    // From now on keeps these windows on top; an empty list stops following the stacking.
    virtual void keepAbove(const QList<WId>& windows) = 0;
};

} // namespace brevola::host
