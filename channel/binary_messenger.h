#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <unordered_map>

namespace brevola::channel {

// Delivers encoded messages on named channels to the handlers of the other side.
class BinaryMessenger {
public:
    // Receives the encoded reply, or nothing when the other side has no handler
    // on that channel.
    using ReplyCallback = std::function<void(std::optional<QByteArray>)>;
    // Must call its reply callback exactly once (an empty array means "not implemented").
    using MessageHandler = std::function<void(const QByteArray& message, ReplyCallback reply)>;

    virtual ~BinaryMessenger() = default;
    virtual void send(const QString& channel, const QByteArray& message, ReplyCallback onReply) = 0;
    // An empty handler removes the channel's handler.
    virtual void setMessageHandler(const QString& channel, MessageHandler handler) = 0;
};

// One end of an in-process link. Both messages and replies go through the Qt event
// loop as queued calls, so a handler never runs inside the sender's call.
class InProcessMessenger : public QObject, public BinaryMessenger {
    Q_OBJECT
public:
    void send(const QString& channel, const QByteArray& message, ReplyCallback onReply) override;
    void setMessageHandler(const QString& channel, MessageHandler handler) override;

    // Connects two ends; each end's messages reach the other end's handlers.
    static void link(InProcessMessenger& first, InProcessMessenger& second);

private:
    void receive(const QString& channel, const QByteArray& message, ReplyCallback reply);

    QPointer<InProcessMessenger> peer_;
    std::unordered_map<QString, MessageHandler> handlers_;
};

// The library's end and the host's end of one link.
struct MessengerPair {
    MessengerPair() { InProcessMessenger::link(library, host); }
    InProcessMessenger library;
    InProcessMessenger host;
};

} // namespace brevola::channel
