#pragma once

#include <QAnyStringView>
#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QVariantMap>

#include <array>
#include <optional>
#include <vector>

namespace brevola {

// One stored value as the database hands it over. Text is a view (UTF-8 straight from
// SQLite, UTF-16 from a QVariant) that stays valid until the row is asked for another
// value: a long list is read without a QVariant or a QString per value.
struct StoredValue {
    enum class Kind { null, integer, real, text, other };

    Kind kind = Kind::null;
    qint64 integer = 0;
    double real = 0;
    QAnyStringView text{};

    // A view of a value Qt holds; the variant must outlive it.
    static StoredValue of(const QVariant& value);
};

// One row's values by column name, given as a string literal.
class ColumnSource {
public:
    virtual ~ColumnSource() = default;
    // Null when the row has no such column.
    virtual StoredValue value(const char* column) const = 0;
};

// A result's column names, looked up without copying: a long list asks for every value.
// Readers name columns with string literals, the same ones row after row, so a name's
// address finds its column again without comparing text.
class ColumnNames {
public:
    void append(QByteArray name) { names_.append(std::move(name)); }

    // The column's position, or -1.
    int indexOf(const char* column) const {
        Hint& hint = hints_[(quintptr(column) >> 3) % kHints];
        if (hint.column == column)
            return hint.index;
        for (int index = 0; index < names_.size(); ++index) {
            if (qstrcmp(names_[index], column) == 0) {
                hint = {column, index};
                return index;
            }
        }
        return -1;
    }

private:
    static constexpr quintptr kHints = 64;
    struct Hint {
        const char* column = nullptr;
        int index = 0;
    };

    QList<QByteArray> names_;
    mutable std::array<Hint, kHints> hints_{};
};

// A row held as a map from column name to value.
class MapColumns final : public ColumnSource {
public:
    explicit MapColumns(const QVariantMap& row) : row_(row) {}
    StoredValue value(const char* column) const override {
        held_ = row_.value(QLatin1String(column));
        return StoredValue::of(held_);
    }

private:
    const QVariantMap& row_;
    mutable QVariant held_;
};

// Texts that many rows repeat, such as categories: each is made once and then shared by
// every row that holds it (copies of a QString share its buffer), which saves an
// allocation per row. Keeps the first few texts it meets; others are made afresh.
class SharedTexts {
public:
    QString textOf(QAnyStringView text);

private:
    static constexpr std::size_t kMaxTexts = 32;
    struct Entry {
        QByteArray utf8;
        QString text;
    };

    std::vector<Entry> entries_;
};

// The columns in which a load met values it could not read as they stand and replaced by
// a fallback or the nearest value in range, with in how many rows: a load logs them once.
class OddValues {
public:
    // Later notes belong to the next row.
    void beginRow() { thisRow_.clear(); }
    void note(const char* column) {
        const QByteArray name(column);
        if (thisRow_.contains(name))
            return;
        thisRow_.append(name);
        ++counts_[name];
    }
    bool isEmpty() const { return counts_.isEmpty(); }
    int count(const char* column) const { return counts_.value(QByteArray(column)); }
    // "repetition_count (2), interval_days (1)"
    QString summary() const;

private:
    QMap<QByteArray, int> counts_;
    QList<QByteArray> thisRow_;
};

// Typed reads of one database row. Only a required value throws RecordReadError (naming
// the record and column) when it is missing or of the wrong kind; any other value that
// cannot be read as it stands gives the fallback and is noted.
class RowReader {
public:
    RowReader(const ColumnSource& row, const char* record, OddValues* odd = nullptr)
        : row_(row), record_(record), odd_(odd) {}

    QString requiredText(const char* column) const;
    // With shared texts given, a text met before is shared instead of made again.
    std::optional<QString> optionalText(const char* column, SharedTexts* shared = nullptr) const;
    qint64 requiredInteger(const char* column) const;
    // A real is cut to an integer within int's range (NaN gives the fallback); a text does
    // not count as a number.
    int integerOr(const char* column, int fallback) const;
    double numberOr(const char* column, double fallback) const;
    // True only for the integer 1; NULL, 0, other integers and other types are false.
    bool isIntegerOne(const char* column) const;
    QDateTime requiredDateTime(const char* column) const;
    // Date-times as microseconds since the epoch.
    qint64 requiredEpochUs(const char* column) const;
    // NULL, or a value that is no date-time, is none.
    std::optional<qint64> optionalEpochUs(const char* column) const;

private:
    StoredValue value(const char* column) const { return row_.value(column); }
    void noteOdd(const char* column) const;
    [[noreturn]] void fail(const char* column, const char* expected) const;

    const ColumnSource& row_;
    const char* record_;
    OddValues* odd_;
};

} // namespace brevola
