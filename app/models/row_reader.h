#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <optional>

namespace brevola {

// One row's values by column name.
class ColumnSource {
public:
    virtual ~ColumnSource() = default;
    // An invalid QVariant when the row has no such column.
    virtual QVariant value(const char* column) const = 0;
};

// A result's column names, looked up without copying: a long list asks for every value.
class ColumnNames {
public:
    void append(QByteArray name) { names_.append(std::move(name)); }

    // The column's position, or -1. Readers ask in column order, so the search starts
    // just after the last column found.
    int indexOf(const char* column) const {
        const qsizetype count = names_.size();
        for (qsizetype step = 0; step < count; ++step) {
            const qsizetype index = (next_ + step) % count;
            if (qstrcmp(names_[index], column) == 0) {
                next_ = (index + 1) % count;
                return static_cast<int>(index);
            }
        }
        return -1;
    }

private:
    QList<QByteArray> names_;
    mutable qsizetype next_ = 0;
};

// A row held as a map from column name to value.
class MapColumns final : public ColumnSource {
public:
    explicit MapColumns(const QVariantMap& row) : row_(row) {}
    QVariant value(const char* column) const override { return row_.value(QLatin1String(column)); }

private:
    const QVariantMap& row_;
};

// Typed reads of one database row. A value of the wrong type throws RecordReadError
// naming the record and column; NULL is "none" where a reader allows it.
class RowReader {
public:
    RowReader(const ColumnSource& row, const char* record) : row_(row), record_(record) {}

    QString requiredText(const char* column) const;
    std::optional<QString> optionalText(const char* column) const;
    qint64 requiredInteger(const char* column) const;
    int integerOr(const char* column, int fallback) const;
    double numberOr(const char* column, double fallback) const;
    // True only for the integer 1; NULL, 0, other integers and other types are false.
    bool isIntegerOne(const char* column) const;
    QDateTime requiredDateTime(const char* column) const;
    // Date-times as milliseconds since the epoch.
    qint64 requiredEpochMs(const char* column) const;
    // NULL is none; anything else must be a valid date-time.
    std::optional<qint64> strictOptionalEpochMs(const char* column) const;
    // NULL, or text that is not a date-time, is none.
    std::optional<qint64> lenientOptionalEpochMs(const char* column) const;

private:
    QVariant value(const char* column) const;
    // Throws unless the value is text holding a date-time.
    qint64 epochMsOf(const QVariant& value, const char* column) const;
    [[noreturn]] void fail(const char* column, const char* expected) const;

    const ColumnSource& row_;
    const char* record_;
};

} // namespace brevola
