#include "method_codec.h"

#include "standard_codec.h"

namespace brevola::channel {
namespace {

// Reply envelopes are lists led by one of these; the not-implemented reply is empty.
constexpr qint64 kSuccess = 0;
constexpr qint64 kError = 1;

bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

} // namespace

QByteArray MethodCodec::encodeMethodCall(const MethodCall& call) {
    return StandardCodec::encode(QVariantList{call.method, call.arguments});
}

MethodCall MethodCodec::decodeMethodCall(const QByteArray& bytes) {
    const QVariant envelope = StandardCodec::decode(bytes);
    const QVariantList parts = envelope.toList();
    if (envelope.typeId() != QMetaType::QVariantList || parts.size() != 2 || !isText(parts[0]))
        throw CodecError("not a method call");
    return {parts[0].toString(), parts[1]};
}

QByteArray MethodCodec::encodeReply(const MethodReply& reply) {
    if (const auto* success = std::get_if<SuccessReply>(&reply))
        return StandardCodec::encode(QVariantList{kSuccess, success->value});
    if (const auto* error = std::get_if<ErrorReply>(&reply))
        return StandardCodec::encode(
            QVariantList{kError, error->code, error->message, error->details});
    return {};
}

MethodReply MethodCodec::decodeReply(const QByteArray& bytes) {
    if (bytes.isEmpty())
        return NotImplementedReply{};
    const QVariant envelope = StandardCodec::decode(bytes);
    const QVariantList parts = envelope.toList();
    if (envelope.typeId() == QMetaType::QVariantList && !parts.isEmpty() &&
        parts[0].typeId() == QMetaType::LongLong) {
        if (parts[0].toLongLong() == kSuccess && parts.size() == 2)
            return SuccessReply{parts[1]};
        if (parts[0].toLongLong() == kError && parts.size() == 4 && isText(parts[1]) &&
            isText(parts[2]))
            return ErrorReply{parts[1].toString(), parts[2].toString(), parts[3]};
    }
    throw CodecError("not a method reply");
}

} // namespace brevola::channel
