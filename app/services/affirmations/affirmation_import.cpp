/*
 * Reads an import file line by line into ImportedAffirmation batches. streamEntries feeds
 * ImportFileBytes into ImportLineReader, turns each line into an entry (skipping a leading CSV
 * header, empty CSV texts and over-long lines), and hands full batches to take, with the remainder
 * flushed at the end. It returns a tally of entries and too-long lines, and throws ImportNotice
 * when the file had no lines or yielded no entry. parseCsvLine splits one line by commas outside
 * double quotes.
 */
#include "services/affirmations/affirmation_import.h"

#include "models/affirmation.h"
#include "services/affirmations/import_lines.h"

#include <string>

namespace brevola::AffirmationImport {
namespace {

std::optional<QString> nonEmpty(const QStringList& fields, qsizetype index) {
    if (index < fields.size() && !fields.at(index).isEmpty())
        return fields.at(index);
    return std::nullopt;
}

bool isCsvHeader(const QString& line) {
    // parseCsvLine always returns at least one field, so first() is safe; "Content" or "CONTENT"
    // count as a header too.
    return parseCsvLine(line).first().toLower() == u"content";
}

// None for a CSV line with an empty text.
std::optional<ImportedAffirmation> entryOf(const QString& line, ImportFormat format) {
    if (format != ImportFormat::csv)
        return ImportedAffirmation{line, std::nullopt, std::nullopt};
    const QStringList fields = parseCsvLine(line);
    // Empty CSV texts are dropped silently and not counted as too long.
    if (fields.first().isEmpty())
        return std::nullopt;
    return ImportedAffirmation{fields.first(), nonEmpty(fields, 1), nonEmpty(fields, 2)};
}

// The plan is flashed after the text, so it is held to the same limit.
bool withinLengthLimit(const ImportedAffirmation& entry) {
    // An absent plan counts as empty and always passes.
    return entry.text.size() <= Affirmation::kMaxLength &&
           entry.implementationIntention.value_or(QString()).size() <= Affirmation::kMaxLength;
}

std::string noEntriesNotice(qsizetype tooLong) {
    std::string notice = "No affirmations found in the file.";
    if (tooLong > 0)
        notice += " " + std::to_string(tooLong) + (tooLong == 1 ? " line is" : " lines are") +
                  " longer than " + std::to_string(Affirmation::kMaxLength) + " characters.";
    return notice;
}

} // namespace

// The text after the last dot, lower-cased: "notes.CSV" is csv, a path with no dot is plain text.
ImportFormat formatOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1).toLower();
    if (extension == u"json")
        return ImportFormat::json;
    if (extension == u"csv")
        return ImportFormat::csv;
    return ImportFormat::plainText;
}

// A quote toggles quoting wherever it appears, and "" inside quotes yields one quote. E.g. `"a
// ""b""", c` gives [a "b", c]. Fields are trimmed after unquoting, so `" x "` becomes "x"; an
// empty line gives one empty field.
QStringList parseCsvLine(const QString& line) {
    QStringList fields;
    QString field;
    bool inQuotes = false;
    for (qsizetype i = 0; i < line.size(); ++i) {
        const QChar c = line.at(i);
        if (c == u'"') {
            if (inQuotes && i + 1 < line.size() && line.at(i + 1) == u'"') {
                field += u'"';
                ++i;
            } else {
                inQuotes = !inQuotes;
            }
        } else if (c == u',' && !inQuotes) {
            fields.append(field.trimmed());
            field.clear();
        } else {
            field += c;
        }
    }
    fields.append(field.trimmed());
    return fields;
}

Tally streamEntries(const QString& path, ImportFormat format, std::size_t batchSize,
                    const TakeBatch<ImportedAffirmation>& take, const ReadProgress& progress) {
    ImportFileBytes bytes(path, progress);
    ImportLineReader lines(bytes);
    Batches<ImportedAffirmation> batches(batchSize, take);
    Tally tally;
    bool firstLine = true;
    bool anyLine = false;
    while (const std::optional<ImportLine> line = lines.next()) {
        anyLine = true;
        // Only the very first line can be a header, and only when it is not too long; a too-long
        // first line is counted in tally.tooLong instead.
        const bool header = std::exchange(firstLine, false) && format == ImportFormat::csv &&
                            !line->tooLong && isCsvHeader(line->text);
        if (header)
            continue;
        if (line->tooLong) {
            ++tally.tooLong;
            continue;
        }
        std::optional<ImportedAffirmation> entry = entryOf(line->text, format);
        if (!entry)
            continue;
        if (!withinLengthLimit(*entry)) {
            ++tally.tooLong;
            continue;
        }
        ++tally.entries;
        batches.add(std::move(*entry));
    }
    // The last partial batch is handed over before either notice can be thrown.
    batches.flush();
    if (!anyLine)
        throw ImportNotice("The file is empty.");
    if (tally.entries == 0)
        throw ImportNotice(noEntriesNotice(tally.tooLong));
    return tally;
}

} // namespace brevola::AffirmationImport
