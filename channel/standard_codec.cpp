#include "standard_codec.h"

#include <QtEndian>

#include <cstring>

namespace brevola::channel {
namespace {

enum Tag : quint8 {
    kNull = 0,
    kFalse = 1,
    kTrue = 2,
    kInt64 = 3,
    kDouble = 4,
    kString = 5,
    kList = 6,
    kMap = 7,
};

void writeSize(QByteArray& out, quint64 size) {
    // LEB128: seven bits a byte, high bit set on all but the last.
    do {
        quint8 byte = size & 0x7F;
        size >>= 7;
        if (size != 0)
            byte |= 0x80;
        out.append(static_cast<char>(byte));
    } while (size != 0);
}

void writeString(QByteArray& out, const QString& text) {
    const QByteArray utf8 = text.toUtf8();
    writeSize(out, static_cast<quint64>(utf8.size()));
    out.append(utf8);
}

void writeValue(QByteArray& out, const QVariant& value, int depth) {
    if (depth > StandardCodec::kMaxDepth)
        throw CodecError("value nests too deeply to encode");
    switch (value.typeId()) {
    case QMetaType::UnknownType:
    case QMetaType::Nullptr:
        out.append(static_cast<char>(kNull));
        return;
    case QMetaType::Bool:
        out.append(static_cast<char>(value.toBool() ? kTrue : kFalse));
        return;
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong: {
        out.append(static_cast<char>(kInt64));
        const qint64 number = qToLittleEndian(value.toLongLong());
        out.append(reinterpret_cast<const char*>(&number), sizeof number);
        return;
    }
    case QMetaType::Double: {
        out.append(static_cast<char>(kDouble));
        const double number = value.toDouble();
        quint64 bits;
        std::memcpy(&bits, &number, sizeof bits);
        bits = qToLittleEndian(bits);
        out.append(reinterpret_cast<const char*>(&bits), sizeof bits);
        return;
    }
    case QMetaType::QString:
        out.append(static_cast<char>(kString));
        writeString(out, value.toString());
        return;
    case QMetaType::QVariantList: {
        const QVariantList list = value.toList();
        out.append(static_cast<char>(kList));
        writeSize(out, static_cast<quint64>(list.size()));
        for (const QVariant& item : list)
            writeValue(out, item, depth + 1);
        return;
    }
    case QMetaType::QVariantMap: {
        const QVariantMap map = value.toMap();
        out.append(static_cast<char>(kMap));
        writeSize(out, static_cast<quint64>(map.size()));
        for (auto it = map.cbegin(); it != map.cend(); ++it) {
            writeString(out, it.key());
            writeValue(out, it.value(), depth + 1);
        }
        return;
    }
    default:
        throw CodecError(std::string("cannot encode a value of type ") + value.typeName());
    }
}

class Reader {
public:
    explicit Reader(const QByteArray& bytes) : data_(bytes) {}

    QVariant readValue(int depth) {
        if (depth > StandardCodec::kMaxDepth)
            throw CodecError("message nests too deeply");
        switch (readByte()) {
        case kNull:
            return QVariant();
        case kFalse:
            return false;
        case kTrue:
            return true;
        case kInt64:
            return qFromLittleEndian<qint64>(take(8));
        case kDouble: {
            const quint64 bits = qFromLittleEndian<quint64>(take(8));
            double number;
            std::memcpy(&number, &bits, sizeof number);
            return number;
        }
        case kString:
            return readString();
        case kList: {
            // Every element takes at least one byte, which bounds the count by what is left.
            const qsizetype count = readCount();
            QVariantList list;
            list.reserve(count);
            for (qsizetype i = 0; i < count; ++i)
                list.append(readValue(depth + 1));
            return list;
        }
        case kMap: {
            const qsizetype count = readCount();
            QVariantMap map;
            for (qsizetype i = 0; i < count; ++i) {
                const QString key = readString();
                map.insert(key, readValue(depth + 1));
            }
            return map;
        }
        default:
            throw CodecError("unknown value tag in message");
        }
    }

    QString readString() {
        const qsizetype size = readCount();
        return QString::fromUtf8(take(size), size);
    }

    bool atEnd() const { return pos_ == data_.size(); }

private:
    quint8 readByte() { return static_cast<quint8>(*take(1)); }

    qsizetype readCount() {
        quint64 size = 0;
        for (int shift = 0;; shift += 7) {
            if (shift > 63)
                throw CodecError("size field is too long");
            const quint8 byte = readByte();
            size |= static_cast<quint64>(byte & 0x7F) << shift;
            if ((byte & 0x80) == 0)
                break;
        }
        if (size > static_cast<quint64>(data_.size() - pos_))
            throw CodecError("message is truncated");
        return static_cast<qsizetype>(size);
    }

    const char* take(qsizetype count) {
        if (count > data_.size() - pos_)
            throw CodecError("message is truncated");
        const char* start = data_.constData() + pos_;
        pos_ += count;
        return start;
    }

    const QByteArray& data_;
    qsizetype pos_ = 0;
};

} // namespace

QByteArray StandardCodec::encode(const QVariant& value) {
    QByteArray out;
    writeValue(out, value, 0);
    return out;
}

QVariant StandardCodec::decode(const QByteArray& bytes) {
    Reader reader(bytes);
    QVariant value = reader.readValue(0);
    if (!reader.atEnd())
        throw CodecError("unexpected bytes after the value");
    return value;
}

} // namespace brevola::channel
