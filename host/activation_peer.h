#pragma once

#include "host/unix_socket.h"

#include <QByteArray>
#include <QObject>
#include <QSocketNotifier>

namespace brevola::host {

// One connection to the running copy's socket. It has SingleInstance::kIdleTimeoutMs to
// send the activation message and nothing more, and is then answered and closed; anything
// else, silence included, closes it unanswered. It deletes itself when done.
class ActivationPeer : public QObject {
    Q_OBJECT
public:
    ActivationPeer(UnixSocket socket, QObject* parent);

signals:
    // Before the acknowledgement goes out, so that the answer follows the window coming
    // forward.
    void activationRequested();

private:
    void read();
    void finish();

    UnixSocket socket_;
    // Declared after the socket so that it is destroyed before the descriptor closes.
    QSocketNotifier notifier_;
    QByteArray received_;
};

} // namespace brevola::host
