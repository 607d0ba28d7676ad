#pragma once

#include <QDateTime>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace brevola {

// Typed reads of one database row. A value of the wrong type throws RecordReadError
// naming the record and column; NULL is "none" where a reader allows it.
class RowReader {
public:
    RowReader(const QVariantMap& row, const char* record) : row_(row), record_(record) {}

    QString requiredText(const char* column) const;
    std::optional<QString> optionalText(const char* column) const;
    qint64 requiredInteger(const char* column) const;
    int integerOr(const char* column, int fallback) const;
    double numberOr(const char* column, double fallback) const;
    // True only for the integer 1; NULL, 0, other integers and other types are false.
    bool isIntegerOne(const char* column) const;
    QDateTime requiredDateTime(const char* column) const;
    // NULL is none; anything else must be a valid date-time.
    std::optional<QDateTime> strictOptionalDateTime(const char* column) const;
    // NULL, or text that is not a date-time, is none.
    std::optional<QDateTime> lenientOptionalDateTime(const char* column) const;

private:
    QVariant value(const char* column) const;
    [[noreturn]] void fail(const char* column, const char* expected) const;

    const QVariantMap& row_;
    const char* record_;
};

} // namespace brevola
