#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

namespace brevola {

// One affirmation read from a CSV or plain-text file.
struct ImportedAffirmation {
    QString text;
    std::optional<QString> category;
    std::optional<QString> implementationIntention;

    bool operator==(const ImportedAffirmation&) const = default;
};

// The file could not be read as text.
class ImportFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The file was read but holds nothing to import. what() is the notice to show as it is:
// "The file is empty." or "No affirmations found in the file.".
class ImportNotice : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class ImportFormat { json, csv, plainText };

// Reading of the files the affirmations screen imports. JSON goes to the affirmation
// service; CSV and plain text become entries here.
namespace AffirmationImport {

// By the text after the path's last full stop, in any case; anything but json and csv,
// including no extension, is plain text.
ImportFormat formatOf(const QString& path);

// No list of affirmations comes near this; anything larger is refused before reading.
constexpr qint64 kMaxFileBytes = 64 * 1024 * 1024;

// Bytes read so far and the file's size, reported as the reading goes.
using ReadProgress = std::function<void(qint64 done, qint64 total)>;

// Splits one CSV line at commas outside double quotes; a doubled quote inside quotes is
// one quote. Each field is trimmed. Always at least one field.
QStringList parseCsvLine(const QString& line);

// What one pass over an import file found: the entries it handed over, and the lines or
// elements it skipped because their text is longer than Affirmation::kMaxLength.
struct Tally {
    qsizetype entries = 0;
    qsizetype tooLong = 0;
};

// Receives the entries of a file a batch at a time.
template <typename Entry> using TakeBatch = std::function<void(std::vector<Entry>&& batch)>;

// Gathers entries into batches of a fixed size for a TakeBatch.
template <typename Entry> class Batches {
public:
    Batches(std::size_t size, const TakeBatch<Entry>& take) : size_(size), take_(take) {
        batch_.reserve(size);
    }
    void add(Entry entry) {
        batch_.push_back(std::move(entry));
        if (batch_.size() >= size_)
            flush();
    }
    void flush() {
        if (batch_.empty())
            return;
        take_(std::exchange(batch_, {}));
        batch_.reserve(size_);
    }

private:
    std::size_t size_;
    const TakeBatch<Entry>& take_;
    std::vector<Entry> batch_;
};

// Reads a CSV or plain-text file line by line and hands its entries over in file order,
// in batches of batchSize. Blank lines are dropped; a CSV first line whose first field is
// "content" (any case) is a header; a line whose text (or CSV plan) is longer than
// Affirmation::kMaxLength is skipped and counted. Throws ImportFileError when the file
// cannot be read as UTF-8 text (see ImportFileBytes, ImportLineReader) and ImportNotice
// when no line or no entry is in it.
Tally streamEntries(const QString& path, ImportFormat format, std::size_t batchSize,
                    const TakeBatch<ImportedAffirmation>& take, const ReadProgress& progress);

} // namespace AffirmationImport
} // namespace brevola
