#include "host/overlay/overlay_image_loader.h"

#include "core/logging.h"

#include <QFile>
#include <QImageReader>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevola::host {
namespace {

QImage refuse(const QString& path, const QString& reason) {
    qCWarning(lcHost).noquote() << "[OverlayWindowController] Image not shown:" << path << "-"
                                << reason;
    return {};
}

// Opens regular files only. Without O_NONBLOCK, opening a FIFO waits for a writer for
// ever; checking the open descriptor rather than the path leaves no gap for a swap.
bool openRegularFile(const QString& path, QFile& file) {
    const int fd =
        ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return false;
    }
    return file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle);
}

} // namespace

QImage OverlayImageLoader::load(const QString& path) {
    QFile file;
    if (!openRegularFile(path, file))
        return refuse(path, QStringLiteral("not a readable regular file"));
    QImageReader reader(&file);
    reader.setAllocationLimit(kAllocationLimitMb);
    reader.setAutoTransform(true);
    const QSize natural = reader.size();
    if (!natural.isValid())
        return refuse(path, reader.errorString());
    if (qint64(natural.width()) * natural.height() > kMaxSourcePixels)
        return refuse(path, QStringLiteral("%1x%2 pixels is more than a flash can use")
                                .arg(natural.width())
                                .arg(natural.height()));
    if (std::max(natural.width(), natural.height()) > kDecodeSide)
        reader.setScaledSize(natural.scaled(kDecodeSide, kDecodeSide, Qt::KeepAspectRatio));
    QImage image = reader.read();
    if (image.isNull())
        return refuse(path, reader.errorString());
    return image;
}

} // namespace brevola::host
