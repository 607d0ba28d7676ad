#include "method_channel.h"

#include "channel/channel_logging.h"
#include "standard_codec.h"

#include <coroutine>
#include <memory>
#include <utility>

namespace brevola::channel {
namespace {

// Resumes a waiting caller exactly once: through resume(), or, when the messenger drops
// the reply callback unanswered because an end went away, as the last copy goes.
class Wake {
public:
    Wake(std::coroutine_handle<> waiting, bool& closed) : waiting_(waiting), closed_(closed) {}
    Wake(const Wake&) = delete;
    Wake& operator=(const Wake&) = delete;
    ~Wake() {
        if (waiting_) {
            closed_ = true;
            std::exchange(waiting_, {}).resume();
        }
    }

    void resume() { std::exchange(waiting_, {}).resume(); }

private:
    std::coroutine_handle<> waiting_;
    bool& closed_;
};

// Suspends the calling coroutine until the messenger delivers the reply. The messenger
// always replies from a later turn of the event loop, never inside send().
class ReplyAwaiter {
public:
    ReplyAwaiter(BinaryMessenger& messenger, QString channel, QByteArray message)
        : messenger_(messenger), channel_(std::move(channel)), message_(std::move(message)) {}

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> waiting) {
        auto wake = std::make_shared<Wake>(waiting, closed_);
        messenger_.send(channel_, message_, [this, wake](std::optional<QByteArray> reply) {
            reply_ = std::move(reply);
            wake->resume();
        });
    }
    std::optional<QByteArray> await_resume() {
        if (closed_)
            throw ChannelClosedException();
        return std::move(reply_);
    }

private:
    BinaryMessenger& messenger_;
    QString channel_;
    QByteArray message_;
    std::optional<QByteArray> reply_;
    bool closed_ = false;
};

} // namespace

PlatformException::PlatformException(QString code, QString message, QVariant details)
    : std::runtime_error(QStringLiteral("%1: %2").arg(code, message).toStdString()),
      code(std::move(code)), message(std::move(message)), details(std::move(details)) {}

MethodResult::MethodResult(QString method, BinaryMessenger::ReplyCallback reply)
    : method_(std::move(method)), reply_(std::move(reply)) {}

MethodResult::~MethodResult() {
    if (!answered_) {
        qCWarning(lcChannel).noquote()
            << "[MethodChannel] handler of" << method_ << "never answered";
        answer(ErrorReply{QStringLiteral("NO_REPLY"),
                          QStringLiteral("The handler did not answer ") + method_,
                          {}});
    }
}

void MethodResult::success(const QVariant& value) {
    answer(SuccessReply{value});
}

void MethodResult::error(const QString& code, const QString& message, const QVariant& details) {
    answer(ErrorReply{code, message, details});
}

void MethodResult::notImplemented() {
    answer(NotImplementedReply{});
}

void MethodResult::answer(const MethodReply& reply) {
    if (answered_) {
        qCWarning(lcChannel).noquote() << "[MethodChannel] handler of" << method_
                                       << "answered more than once; extra answer dropped";
        return;
    }
    answered_ = true;
    QByteArray encoded;
    try {
        encoded = MethodCodec::encodeReply(reply);
    } catch (const CodecError& failure) {
        encoded = MethodCodec::encodeReply(
            ErrorReply{QStringLiteral("INVALID_REPLY"), QString::fromUtf8(failure.what()), {}});
    }
    reply_(encoded);
}

MethodChannel::MethodChannel(BinaryMessenger& messenger, QString name)
    : messenger_(messenger), name_(std::move(name)) {}

QCoro::Task<QVariant> MethodChannel::invokeMethod(const QString& method,
                                                  const QVariant& arguments) {
    const QByteArray message = MethodCodec::encodeMethodCall({method, arguments});
    const std::optional<QByteArray> reply = co_await ReplyAwaiter(messenger_, name_, message);
    if (!reply)
        throw MissingPluginException(QStringLiteral("No handler for method %1 on channel %2")
                                         .arg(method, name_)
                                         .toStdString());
    const MethodReply decoded = MethodCodec::decodeReply(*reply);
    if (const auto* error = std::get_if<ErrorReply>(&decoded))
        throw PlatformException(error->code, error->message, error->details);
    if (std::holds_alternative<NotImplementedReply>(decoded))
        throw MissingPluginException(QStringLiteral("No implementation of method %1 on channel %2")
                                         .arg(method, name_)
                                         .toStdString());
    co_return std::get<SuccessReply>(decoded).value;
}

void MethodChannel::setMethodCallHandler(MethodCallHandler handler) {
    if (!handler) {
        messenger_.setMessageHandler(name_, {});
        return;
    }
    messenger_.setMessageHandler(
        name_, [handler = std::move(handler)](const QByteArray& message,
                                              BinaryMessenger::ReplyCallback reply) {
            MethodCall call;
            try {
                call = MethodCodec::decodeMethodCall(message);
            } catch (const CodecError& failure) {
                qCWarning(lcChannel).noquote()
                    << "[MethodChannel] dropped a malformed call:" << failure.what();
                MethodResult(QString(), std::move(reply))
                    .error(QStringLiteral("MALFORMED_CALL"), QString::fromUtf8(failure.what()));
                return;
            }
            handler(call, std::make_shared<MethodResult>(call.method, std::move(reply)));
        });
}

} // namespace brevola::channel
