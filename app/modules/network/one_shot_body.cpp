#include "modules/network/one_shot_body.h"

#include <algorithm>
#include <cstring>

namespace brevola {

OneShotBody::OneShotBody(QByteArray bytes, QObject* parent)
    : QIODevice(parent), bytes_(std::move(bytes)) {
    open(QIODevice::ReadOnly);
}

qint64 OneShotBody::bytesAvailable() const {
    return bytes_.size() - consumed_ + QIODevice::bytesAvailable();
}

qint64 OneShotBody::readData(char* data, qint64 maxSize) {
    const qint64 count = std::min(maxSize, qint64(bytes_.size()) - consumed_);
    if (count <= 0)
        return consumed_ == bytes_.size() ? -1 : 0;
    std::memcpy(data, bytes_.constData() + consumed_, size_t(count));
    consumed_ += count;
    return count;
}

} // namespace brevola
