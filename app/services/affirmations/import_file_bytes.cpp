/*
 * Opens an import file and hands it out in chunks, enforcing that it is a regular file no larger
 * than kMaxFileBytes. The constructor makes every check before the first read; next() checks the
 * size again as bytes arrive and reports progress after each non-empty chunk.
 */
#include "services/affirmations/import_file_bytes.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevola {
namespace {

// One mebibyte per read.
constexpr qint64 kChunkBytes = 1024 * 1024;

// Gives messages such as "Cannot open <path>: <reason>".
ImportFileError cannot(const char* what, const QString& path, const QString& reason) {
    return ImportFileError(
        QStringLiteral("Cannot %1 %2: %3").arg(QLatin1String(what), path, reason).toStdString());
}

} // namespace

ImportFileBytes::ImportFileBytes(const QString& path, AffirmationImport::ReadProgress progress)
    : path_(path), progress_(std::move(progress)) {
    // encodeName gives the path in the file system's encoding; O_CLOEXEC keeps the descriptor out
    // of any started process.
    const int descriptor =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        throw cannot("open", path, QString::fromLocal8Bit(std::strerror(errno)));
    // With AutoCloseHandle the QFile owns the descriptor from here on, so the throws below close
    // it when file_ is destroyed with the half-built object.
    if (!file_.open(descriptor, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(descriptor);
        throw cannot("open", path, file_.errorString());
    }
    struct stat status {};
    // fstat asks about the open descriptor, so the file checked is the one being read.
    if (::fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode))
        throw ImportFileError(QStringLiteral("%1 is not a regular file.").arg(path).toStdString());
    size_ = status.st_size;
    // A file of 73,400,320 bytes is reported as 70 MB against 64 MB; the division truncates.
    if (size_ > AffirmationImport::kMaxFileBytes)
        throw ImportFileError(
            QStringLiteral("%1 is too large to import (%2 MB; the limit is %3 MB).")
                .arg(path)
                .arg(size_ / (1024 * 1024))
                .arg(AffirmationImport::kMaxFileBytes / (1024 * 1024))
                .toStdString());
}

QByteArray ImportFileBytes::next() {
    QByteArray chunk = file_.read(kChunkBytes);
    if (file_.error() != QFileDevice::NoError)
        throw cannot("read", path_, file_.errorString());
    done_ += chunk.size();
    // A file that grows while it is read is held to the same limit.
    if (done_ > AffirmationImport::kMaxFileBytes)
        throw ImportFileError(
            QStringLiteral("%1 is too large to import.").arg(path_).toStdString());
    if (progress_ && !chunk.isEmpty())
        progress_(done_, std::max(size_, done_));
    return chunk;
}

} // namespace brevola
