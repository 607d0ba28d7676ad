#pragma once

#include <QCache>
#include <QHash>
#include <QImage>
#include <QObject>
#include <QThreadPool>

#include <functional>
#include <vector>

namespace brevola::host {

// Hands out flash images, decoding each file once on a thread of its own and keeping the
// result for the next flash. A file changed since (other size or modification time) is
// decoded again.
class OverlayImageCache : public QObject {
    Q_OBJECT
public:
    using Ready = std::function<void(const QImage& image)>;

    OverlayImageCache();
    ~OverlayImageCache() override;

    // Calls `ready` with the image, or a null image when there is none to show: at once
    // when the answer is known, otherwise on this object's thread once decoded. Never
    // called after this object is gone.
    void fetch(const QString& path, Ready ready);

    // Decoded images are at most 1200 pixels a side (under 6 MB); this keeps a handful.
    static constexpr int kCapacityKb = 48 * 1024;

private:
    void decoded(const QString& key, const QImage& image);

    QThreadPool decoder_;
    QCache<QString, QImage> images_{kCapacityKb};
    QHash<QString, std::vector<Ready>> waiting_;
};

} // namespace brevola::host
