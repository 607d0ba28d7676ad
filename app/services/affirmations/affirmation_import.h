#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <stdexcept>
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

// The whole file as UTF-8 text, a leading byte-order mark dropped. Throws ImportFileError
// when the file cannot be opened, is no regular file (a folder, pipe or device), is larger
// than kMaxFileBytes, or is not UTF-8 text (invalid bytes, or NUL bytes, which no text
// file holds).
QString readText(const QString& path, const ReadProgress& progress = {});

// Splits one CSV line at commas outside double quotes; a doubled quote inside quotes is
// one quote. Each field is trimmed. Always at least one field.
QStringList parseCsvLine(const QString& line);

// The entries of a CSV or plain-text file's content, in file order. Blank lines are
// dropped; a CSV first line whose first field is "content" (any case) is a header.
// Throws ImportNotice when no line or no entry is left.
std::vector<ImportedAffirmation> parseEntries(const QString& text, ImportFormat format);

} // namespace AffirmationImport
} // namespace brevola
