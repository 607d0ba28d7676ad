#include "host/overlay/overlay_image_cache.h"

#include "host/overlay/overlay_image_loader.h"

#include <QDateTime>
#include <QFileInfo>

namespace brevola::host {
namespace {

// The same path names other pixels once the file is replaced or rewritten.
QString cacheKey(const QFileInfo& file) {
    return QStringLiteral("%1\n%2\n%3")
        .arg(file.absoluteFilePath())
        .arg(file.size())
        .arg(file.lastModified().toMSecsSinceEpoch());
}

int costKb(const QImage& image) {
    return int(std::max<qint64>(1, image.sizeInBytes() / 1024));
}

} // namespace

OverlayImageCache::OverlayImageCache() {
    // One decode at a time: flashes come seconds apart, and a slow file must not take
    // every core.
    decoder_.setMaxThreadCount(1);
}

OverlayImageCache::~OverlayImageCache() {
    decoder_.clear();
    decoder_.waitForDone();
}

void OverlayImageCache::fetch(const QString& path, Ready ready) {
    // Looking at the path does not block, even for a FIFO; the loader checks the file it
    // opens again.
    const QFileInfo file(path);
    if (path.isEmpty() || !file.isFile()) {
        ready(OverlayImageLoader::load(path));
        return;
    }
    const QString key = cacheKey(file);
    if (const QImage* image = images_.object(key)) {
        ready(*image);
        return;
    }
    std::vector<Ready>& callers = waiting_[key];
    callers.push_back(std::move(ready));
    if (callers.size() > 1)
        return;
    decoder_.start([this, key, path] {
        const QImage image = OverlayImageLoader::load(path);
        QMetaObject::invokeMethod(
            this, [this, key, image] { decoded(key, image); }, Qt::QueuedConnection);
    });
}

void OverlayImageCache::decoded(const QString& key, const QImage& image) {
    // Failures are kept too, so a broken file is not read again on every flash.
    images_.insert(key, new QImage(image), costKb(image));
    for (const Ready& ready : waiting_.take(key))
        ready(image);
}

} // namespace brevola::host
