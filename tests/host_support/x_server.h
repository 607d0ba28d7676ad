#pragma once

#include "spawned_process.h"

#include <QSize>
#include <QTemporaryDir>

#include <memory>

namespace brevola::test {

// A private X server for window tests, on the first free display number.
class XServer {
public:
    // Xvfb with one screen of the given size. Unless asked to, it does not reset when its
    // last client leaves (a reset refuses connections made meanwhile).
    static std::unique_ptr<XServer> startXvfb(QSize size, bool resetsWhenLastClientLeaves = false);
    // Xorg with the dummy driver, split by RandR monitors into two neighbouring displays:
    // 1920x1080 at 0,0 and 1280x1024 at 1920,0. Needs root.
    static std::unique_ptr<XServer> startTwoMonitorDummy();

    QString display() const { return display_; }
    QString failure() const { return failure_; }
    bool isRunning() const { return server_ && server_->isRunning() && failure_.isEmpty(); }

    // The environment for programs that should talk to this server.
    QProcessEnvironment environment() const;

    // Starts xcompmgr and waits until it owns the compositing selection.
    bool startCompositor();

private:
    static constexpr int kDisplayFd = 200;

    QTemporaryDir workDir_;
    std::unique_ptr<SpawnedProcess> server_;
    std::unique_ptr<SpawnedProcess> compositor_;
    QString display_;
    QString failure_;
};

} // namespace brevola::test
