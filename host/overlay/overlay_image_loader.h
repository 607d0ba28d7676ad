#pragma once

#include <QImage>
#include <QString>

namespace brevola::host {

// Decodes a flash's image; slow, so it runs off the window's thread. A missing,
// unreadable or oversized file, or anything but a regular file, gives a null image, which
// the flash treats as no image.
class OverlayImageLoader {
public:
    static QImage load(const QString& path);

    // Sources whose header claims more pixels than this are refused before decoding: a
    // small file can claim billions of pixels and take many seconds to decode.
    static constexpr qint64 kMaxSourcePixels = qint64(8192) * 8192;
    // Refuses images whose decoded pixels would need more than this.
    static constexpr int kAllocationLimitMb = 256;
    // Larger images are decoded at this side length; the flash never shows an image
    // larger than 300 points.
    static constexpr int kDecodeSide = 1200;
};

} // namespace brevola::host
