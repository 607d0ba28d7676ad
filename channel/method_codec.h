#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <variant>

namespace brevola::channel {

struct MethodCall {
    QString method;
    QVariant arguments;
};

struct SuccessReply {
    QVariant value;
};

struct ErrorReply {
    QString code;
    QString message;
    QVariant details;
};

struct NotImplementedReply {};

using MethodReply = std::variant<SuccessReply, ErrorReply, NotImplementedReply>;

// Wraps calls and replies around the standard value codec. Decoding throws
// CodecError on anything that is not a well-formed envelope.
class MethodCodec {
public:
    static QByteArray encodeMethodCall(const MethodCall& call);
    static MethodCall decodeMethodCall(const QByteArray& bytes);

    static QByteArray encodeReply(const MethodReply& reply);
    static MethodReply decodeReply(const QByteArray& bytes);
};

} // namespace brevola::channel
