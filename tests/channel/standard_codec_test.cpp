#include "channel/method_codec.h"
#include "channel/standard_codec.h"

#include <QDateTime>
#include <QRandomGenerator>
#include <gtest/gtest.h>

using namespace brevola::channel;

namespace {

QVariant roundTrip(const QVariant& value) {
    return StandardCodec::decode(StandardCodec::encode(value));
}

} // namespace

TEST(StandardCodec, EveryValueTypeRoundTrips) {
    const QVariantMap nested{{QStringLiteral("x"), 0.9},
                             {QStringLiteral("list"), QVariantList{1, QVariant()}}};
    const struct {
        const char* name;
        QVariant value;
        QVariant expected;
    } cases[] = {
        {"null", QVariant(), QVariant()},
        {"true", true, true},
        {"false", false, false},
        {"zero", qint64(0), qint64(0)},
        {"int widened", 42, qint64(42)},
        {"int64 max", std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::max()},
        {"int64 min", std::numeric_limits<qint64>::min(), std::numeric_limits<qint64>::min()},
        {"double", 0.1, 0.1},
        {"negative double", -1e300, -1e300},
        {"empty text", QString(), QString(QLatin1String(""))},
        {"unicode text", QStringLiteral("Self-doubt is noise — I act 🌱"),
         QStringLiteral("Self-doubt is noise — I act 🌱")},
        {"empty list", QVariantList{}, QVariantList{}},
        {"nested map", nested,
         QVariantMap{{QStringLiteral("x"), 0.9},
                     {QStringLiteral("list"), QVariantList{qint64(1), QVariant()}}}},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QVariant decoded = roundTrip(row.value);
        EXPECT_EQ(decoded.typeId(), row.expected.typeId());
        EXPECT_EQ(decoded, row.expected);
    }
    EXPECT_EQ(roundTrip(QVariant::fromValue(nullptr)).typeId(), QMetaType::UnknownType);
}

TEST(StandardCodec, RefusesValuesOutsideTheWireTypes) {
    const QVariant unsupported[] = {
        QDateTime::currentDateTime(),
        QByteArray("bytes"),
        QVariantList{QStringLiteral("ok"), QVariant(QByteArray("inside a list"))},
        QVariantMap{{QStringLiteral("when"), QDateTime::currentDateTime()}},
    };
    for (const QVariant& value : unsupported) {
        SCOPED_TRACE(value.typeName());
        EXPECT_THROW(StandardCodec::encode(value), CodecError);
    }
}

TEST(StandardCodec, BadBytesAreErrorsNotCrashes) {
    const QByteArray valid = StandardCodec::encode(
        QVariantMap{{QStringLiteral("text"), QStringLiteral("hello")}, {QStringLiteral("n"), 7}});
    for (qsizetype cut = 0; cut < valid.size(); ++cut)
        EXPECT_THROW(StandardCodec::decode(valid.left(cut)), CodecError) << "cut at " << cut;

    const QByteArray hostile[] = {
        QByteArray("\x63", 1),                                      // unknown tag
        QByteArray("\x06\xff\xff\xff\xff\xff\xff\xff\xff\x7f", 10), // list claiming 2^63 items
        QByteArray("\x05\xff\xff\xff\x0f", 5),                      // text longer than the message
        QByteArray("\x06\xff\xff\xff\xff\xff\xff\xff\xff\xff\xff\x01", 12), // size field too long
        QByteArray(100000, '\x06') + QByteArray(1, '\x00'), // lists nested 100,000 deep
        valid + QByteArray(1, '\x00'),                      // trailing bytes
    };
    for (const QByteArray& bytes : hostile)
        EXPECT_THROW(StandardCodec::decode(bytes), CodecError);

    // Random garbage may decode or fail, but must never crash or hang.
    QRandomGenerator random(1234);
    for (int round = 0; round < 20000; ++round) {
        QByteArray bytes(1 + random.bounded(40), Qt::Uninitialized);
        for (char& byte : bytes)
            byte = static_cast<char>(random.bounded(256));
        try {
            StandardCodec::decode(bytes);
            MethodCodec::decodeMethodCall(bytes);
        } catch (const CodecError&) {
        }
    }
}

TEST(MethodCodec, RepliesRoundTrip) {
    const MethodReply success =
        MethodCodec::decodeReply(MethodCodec::encodeReply(SuccessReply{true}));
    ASSERT_TRUE(std::holds_alternative<SuccessReply>(success));
    EXPECT_EQ(std::get<SuccessReply>(success).value, QVariant(true));

    const MethodReply error = MethodCodec::decodeReply(MethodCodec::encodeReply(ErrorReply{
        QStringLiteral("INVALID_MODE"), QStringLiteral("Invalid monitor mode: Primary"), {}}));
    ASSERT_TRUE(std::holds_alternative<ErrorReply>(error));
    EXPECT_EQ(std::get<ErrorReply>(error).code, QStringLiteral("INVALID_MODE"));
    EXPECT_EQ(std::get<ErrorReply>(error).message, QStringLiteral("Invalid monitor mode: Primary"));
    EXPECT_FALSE(std::get<ErrorReply>(error).details.isValid());

    EXPECT_TRUE(std::holds_alternative<NotImplementedReply>(
        MethodCodec::decodeReply(MethodCodec::encodeReply(NotImplementedReply{}))));
    EXPECT_THROW(MethodCodec::decodeReply(StandardCodec::encode(QStringLiteral("not a reply"))),
                 CodecError);
}
