#include "models/row_reader.h"

#include "models/affirmation.h"
#include "models/iso_date_time.h"

#include <algorithm>
#include <limits>

namespace brevola {
namespace {

bool isNull(const QVariant& value) {
    return !value.isValid() || value.isNull();
}
bool isInteger(const QVariant& value) {
    return value.typeId() == QMetaType::LongLong || value.typeId() == QMetaType::Int;
}
bool isText(const QVariant& value) {
    return value.typeId() == QMetaType::QString;
}

} // namespace

QVariant RowReader::value(const char* column) const {
    return row_.value(column);
}

void RowReader::fail(const char* column, const char* expected) const {
    throw RecordReadError(std::string(record_) + " row: column " + column + " is not " + expected);
}

QString RowReader::requiredText(const char* column) const {
    const QVariant v = value(column);
    if (isNull(v) || !isText(v))
        fail(column, "text");
    return v.toString();
}

std::optional<QString> RowReader::optionalText(const char* column) const {
    const QVariant v = value(column);
    if (isNull(v))
        return std::nullopt;
    if (!isText(v))
        fail(column, "text or NULL");
    return v.toString();
}

qint64 RowReader::requiredInteger(const char* column) const {
    const QVariant v = value(column);
    if (isNull(v) || !isInteger(v))
        fail(column, "an integer");
    return v.toLongLong();
}

int RowReader::integerOr(const char* column, int fallback) const {
    const QVariant v = value(column);
    if (isNull(v))
        return fallback;
    if (!isInteger(v))
        fail(column, "an integer or NULL");
    // A 64-bit value from another writer saturates instead of wrapping around.
    return static_cast<int>(std::clamp<qint64>(v.toLongLong(), std::numeric_limits<int>::min(),
                                               std::numeric_limits<int>::max()));
}

double RowReader::numberOr(const char* column, double fallback) const {
    const QVariant v = value(column);
    if (isNull(v))
        return fallback;
    if (!isInteger(v) && v.typeId() != QMetaType::Double)
        fail(column, "a number or NULL");
    return v.toDouble();
}

bool RowReader::isIntegerOne(const char* column) const {
    const QVariant v = value(column);
    return !isNull(v) && isInteger(v) && v.toLongLong() == 1;
}

QDateTime RowReader::requiredDateTime(const char* column) const {
    const std::optional<QDateTime> parsed = parseIsoDateTime(requiredText(column));
    if (!parsed)
        fail(column, "a date-time");
    return *parsed;
}

qint64 RowReader::requiredEpochMs(const char* column) const {
    return epochMsOf(value(column), column);
}

std::optional<qint64> RowReader::strictOptionalEpochMs(const char* column) const {
    const QVariant v = value(column);
    if (isNull(v))
        return std::nullopt;
    return epochMsOf(v, column);
}

std::optional<qint64> RowReader::lenientOptionalEpochMs(const char* column) const {
    const QVariant v = value(column);
    if (isNull(v) || !isText(v))
        return std::nullopt;
    return parseIsoEpochMs(v.toString());
}

qint64 RowReader::epochMsOf(const QVariant& v, const char* column) const {
    const std::optional<qint64> parsed =
        isText(v) ? parseIsoEpochMs(v.toString()) : std::optional<qint64>();
    if (!parsed)
        fail(column, "a date-time");
    return *parsed;
}

} // namespace brevola
