#pragma once

#include "binary_messenger.h"
#include "method_codec.h"

#include <QCoroTask>

#include <memory>
#include <stdexcept>

namespace brevola::channel {

// The other side answered with an error reply.
class PlatformException : public std::runtime_error {
public:
    PlatformException(QString code, QString message, QVariant details);
    QString code;
    QString message;
    QVariant details;
};

// The other side has no handler for the channel, or does not implement the method.
class MissingPluginException : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A call whose reply can no longer come, because an end of the channel went away while it
// waited; seen when the program shuts down in the middle of a call.
class ChannelClosedException : public std::runtime_error {
public:
    ChannelClosedException() : std::runtime_error("the channel closed before the reply came") {}
};

// The answer to one incoming call. It must be answered exactly once: a second answer
// is refused with a warning, and a result dropped without an answer replies with the
// error "NO_REPLY" so the caller is never left waiting.
class MethodResult {
public:
    MethodResult(QString method, BinaryMessenger::ReplyCallback reply);
    ~MethodResult();
    MethodResult(const MethodResult&) = delete;
    MethodResult& operator=(const MethodResult&) = delete;

    void success(const QVariant& value = {});
    void error(const QString& code, const QString& message, const QVariant& details = {});
    void notImplemented();

private:
    void answer(const MethodReply& reply);

    QString method_;
    BinaryMessenger::ReplyCallback reply_;
    bool answered_ = false;
};

using MethodCallHandler = std::function<void(const MethodCall&, std::shared_ptr<MethodResult>)>;

// A named channel of method calls over a binary messenger.
class MethodChannel {
public:
    MethodChannel(BinaryMessenger& messenger, QString name);

    const QString& name() const { return name_; }

    // Resolves with the success value; throws PlatformException on an error reply,
    // MissingPluginException when the other side has no handler or does not implement
    // the method, and CodecError when the argument cannot be encoded.
    QCoro::Task<QVariant> invokeMethod(const QString& method, const QVariant& arguments = {});

    // Handles calls from the other side; an empty handler removes it.
    void setMethodCallHandler(MethodCallHandler handler);

private:
    BinaryMessenger& messenger_;
    QString name_;
};

} // namespace brevola::channel
