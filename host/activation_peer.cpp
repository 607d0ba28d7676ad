#include "host/activation_peer.h"

#include "host/single_instance.h"

#include <QDeadlineTimer>
#include <QTimer>

namespace brevola::host {

ActivationPeer::ActivationPeer(UnixSocket socket, QObject* parent)
    : QObject(parent), socket_(std::move(socket)),
      notifier_(socket_.descriptor(), QSocketNotifier::Read) {
    connect(&notifier_, &QSocketNotifier::activated, this, &ActivationPeer::read);
    QTimer::singleShot(SingleInstance::kIdleTimeoutMs, this, &ActivationPeer::finish);
}

void ActivationPeer::read() {
    const QByteArray& message = SingleInstance::kActivate;
    // One byte past the message is enough to know there was more: the rest is never taken
    // in, however much a peer sends.
    const bool open = socket_.receive(received_, message.size() + 1, QDeadlineTimer(0));
    if (received_.size() < message.size() && open)
        return;
    if (received_ == message) {
        emit activationRequested();
        socket_.send(SingleInstance::kAcknowledge, QDeadlineTimer(0));
    }
    finish();
}

void ActivationPeer::finish() {
    if (!socket_.isOpen())
        return;
    notifier_.setEnabled(false);
    socket_.close();
    deleteLater();
}

} // namespace brevola::host
