#include "binary_messenger.h"

#include <QMetaObject>

namespace brevola::channel {

void InProcessMessenger::link(InProcessMessenger& first, InProcessMessenger& second) {
    first.peer_ = &second;
    second.peer_ = &first;
}

void InProcessMessenger::send(const QString& channel, const QByteArray& message,
                              ReplyCallback onReply) {
    QPointer<InProcessMessenger> self(this);
    QPointer<InProcessMessenger> peer = peer_;
    // Replies come back to this end on the event loop; a reply whose sender is gone is dropped.
    ReplyCallback deliverReply = [self, onReply](std::optional<QByteArray> reply) {
        if (!self)
            return;
        QMetaObject::invokeMethod(
            self,
            [self, onReply, reply] {
                if (onReply)
                    onReply(reply);
            },
            Qt::QueuedConnection);
    };
    if (!peer) {
        deliverReply(std::nullopt);
        return;
    }
    QMetaObject::invokeMethod(
        peer,
        [peer, channel, message, deliverReply] { peer->receive(channel, message, deliverReply); },
        Qt::QueuedConnection);
}

void InProcessMessenger::setMessageHandler(const QString& channel, MessageHandler handler) {
    if (handler)
        handlers_[channel] = std::move(handler);
    else
        handlers_.erase(channel);
}

void InProcessMessenger::receive(const QString& channel, const QByteArray& message,
                                 ReplyCallback reply) {
    const auto it = handlers_.find(channel);
    if (it == handlers_.end()) {
        reply(std::nullopt);
        return;
    }
    // Copy: the handler may replace itself while it runs.
    MessageHandler handler = it->second;
    handler(message, std::move(reply));
}

} // namespace brevola::channel
