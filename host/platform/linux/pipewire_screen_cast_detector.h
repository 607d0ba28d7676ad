#pragma once

#include "host/platform/screen_cast_detector.h"

#include <QHash>
#include <QString>

#include <memory>

namespace brevola::host {

// Watches the PipeWire graph for a screen-cast stream that something consumes: a video
// source published by the compositor or a desktop portal with a link to a reader.
// Portals list no other program's sessions, so this is the only view of a Wayland
// screen share. It connects when first asked; without a PipeWire daemon it answers false.
class PipeWireScreenCastDetector : public ScreenCastDetector {
public:
    PipeWireScreenCastDetector();
    ~PipeWireScreenCastDetector() override;

    bool isScreenCastActive() override;

    // A node that carries a screen: a video source that is not a camera.
    static bool isScreenCastSource(const QHash<QString, QString>& properties);

private:
    struct Graph;
    std::unique_ptr<Graph> graph_;
    bool connectionTried_ = false;
};

} // namespace brevola::host
