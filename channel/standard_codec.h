#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

#include <stdexcept>

namespace brevola::channel {

// Thrown when a value cannot cross the channel: an unsupported type on encoding,
// or bytes that do not form a valid message on decoding.
class CodecError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The values that may cross the channel, carried as QVariant:
//   null (an invalid QVariant or nullptr), bool, 64-bit integer, double, QString,
//   QVariantList and QVariantMap (string keys). Every other type refuses to encode.
// Decoded integers are always qint64.
class StandardCodec {
public:
    static QByteArray encode(const QVariant& value);
    static QVariant decode(const QByteArray& bytes);

    // Nesting deeper than this is refused, so hostile input cannot exhaust the stack.
    static constexpr int kMaxDepth = 64;
};

} // namespace brevola::channel
