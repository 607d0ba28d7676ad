#include "services/affirmations/affirmation_import.h"

#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevola::AffirmationImport {
namespace {

std::optional<QString> nonEmpty(const QStringList& fields, qsizetype index) {
    if (index < fields.size() && !fields.at(index).isEmpty())
        return fields.at(index);
    return std::nullopt;
}

QStringList nonBlankLines(const QString& text) {
    QStringList lines;
    for (const QStringView line : QStringView(text).split(u'\n')) {
        const QStringView trimmed = line.trimmed();
        if (!trimmed.isEmpty())
            lines.append(trimmed.toString());
    }
    return lines;
}

} // namespace

ImportFormat formatOf(const QString& path) {
    const qsizetype dot = path.lastIndexOf(u'.');
    const QString extension = dot < 0 ? QString() : path.mid(dot + 1).toLower();
    if (extension == u"json")
        return ImportFormat::json;
    if (extension == u"csv")
        return ImportFormat::csv;
    return ImportFormat::plainText;
}

QString readText(const QString& path, const ReadProgress& progress) {
    // Opened without waiting, so a pipe cannot hang the import before it is refused.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw ImportFileError(QStringLiteral("Cannot open %1: %2")
                                  .arg(path, QString::fromLocal8Bit(std::strerror(errno)))
                                  .toStdString());
    QFile file;
    if (!file.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw ImportFileError(
            QStringLiteral("Cannot open %1: %2").arg(path, file.errorString()).toStdString());
    }
    struct stat status {};
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        throw ImportFileError(QStringLiteral("%1 is not a regular file.").arg(path).toStdString());
    const qint64 size = status.st_size;
    if (size > kMaxFileBytes)
        throw ImportFileError(
            QStringLiteral("%1 is too large to import (%2 MB; the limit is %3 MB).")
                .arg(path)
                .arg(size / (1024 * 1024))
                .arg(kMaxFileBytes / (1024 * 1024))
                .toStdString());

    constexpr qint64 kChunk = 1024 * 1024;
    QByteArray bytes;
    bytes.reserve(size);
    while (true) {
        const QByteArray chunk = file.read(kChunk);
        if (file.error() != QFileDevice::NoError)
            throw ImportFileError(
                QStringLiteral("Cannot read %1: %2").arg(path, file.errorString()).toStdString());
        if (chunk.isEmpty())
            break;
        bytes += chunk;
        // A file that grows while it is read is held to the same limit.
        if (bytes.size() > kMaxFileBytes)
            throw ImportFileError(
                QStringLiteral("%1 is too large to import.").arg(path).toStdString());
        if (progress)
            progress(bytes.size(), std::max<qint64>(size, bytes.size()));
    }
    if (bytes.contains('\0'))
        throw ImportFileError("The file is not a text file.");

    QStringDecoder decoder(QStringConverter::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw ImportFileError("The file is not valid UTF-8 text.");
    return text;
}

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

std::vector<ImportedAffirmation> parseEntries(const QString& text, ImportFormat format) {
    const QStringList lines = nonBlankLines(text);
    if (lines.isEmpty())
        throw ImportNotice("The file is empty.");

    std::vector<ImportedAffirmation> entries;
    if (format == ImportFormat::csv) {
        const bool hasHeader = parseCsvLine(lines.first()).first().toLower() == u"content";
        for (qsizetype i = hasHeader ? 1 : 0; i < lines.size(); ++i) {
            const QStringList fields = parseCsvLine(lines.at(i));
            if (fields.first().isEmpty())
                continue;
            entries.push_back({fields.first(), nonEmpty(fields, 1), nonEmpty(fields, 2)});
        }
    } else {
        entries.reserve(lines.size());
        for (const QString& line : lines)
            entries.push_back({line, std::nullopt, std::nullopt});
    }
    if (entries.empty())
        throw ImportNotice("No affirmations found in the file.");
    return entries;
}

} // namespace brevola::AffirmationImport
