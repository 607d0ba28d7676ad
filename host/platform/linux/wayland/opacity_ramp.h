#pragma once

#include <QElapsedTimer>

#include <algorithm>

namespace brevola::host {

// An opacity that moves in a straight line from one value to another over a time, read
// off the monotonic clock whenever a frame is drawn.
class OpacityRamp {
public:
    // Holds `value` from now on.
    void hold(double value) { start(value, value, 0); }

    void start(double from, double to, double seconds) {
        from_ = from;
        to_ = to;
        durationMs_ = std::max(0.0, seconds * 1000);
        clock_.start();
    }

    double value() const {
        if (!isRunning())
            return to_;
        return from_ + (to_ - from_) * (double(clock_.nsecsElapsed()) / 1e6 / durationMs_);
    }

    bool isRunning() const { return double(clock_.nsecsElapsed()) / 1e6 < durationMs_; }

private:
    double from_ = 0;
    double to_ = 0;
    double durationMs_ = 0;
    QElapsedTimer clock_;
};

} // namespace brevola::host
