#pragma once

#include "host/desktop/command_line.h"

#include <QDBusConnection>
#include <QTextStream>

namespace brevola::host {

// The command line's side of the session bus: it talks to the Brevola that runs in this
// session and never starts one.
class ControlClient {
public:
    static constexpr int kFailure = 1;
    static constexpr int kCallTimeoutMs = 10000;
    // Raising a window is instant for a copy that works; one that does not answer soon
    // is left to the local socket, which tells the user.
    static constexpr int kActivateTimeoutMs = 3000;

    ControlClient(QDBusConnection bus, QTextStream& out, QTextStream& err);

    // Runs a command for the running copy; the exit code is 0 on success, 1 when no copy
    // runs or it refused, with the reason on err.
    int run(const CommandLine& command);

    // Asks a running copy to come forward; false when none answers on the bus.
    bool activateRunningCopy();

private:
    bool reachRunningCopy();
    // The call's reply, or none after the reason went to err.
    std::optional<QDBusMessage> call(const QString& interface, const QString& method,
                                     const QVariantList& arguments = {});
    int printStatus(bool json);

    QDBusConnection bus_;
    QTextStream& out_;
    QTextStream& err_;
};

} // namespace brevola::host
