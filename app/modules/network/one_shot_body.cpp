/*
 * Serves a byte array exactly once through an inner QBuffer: reads return -1 once the buffer is
 * drained, and nothing rewinds it.
 */
#include "modules/network/one_shot_body.h"

namespace brevola {

OneShotBody::OneShotBody(QByteArray bytes, QObject* parent) : QIODevice(parent) {
    bytes_.setData(std::move(bytes));
    bytes_.open(QIODevice::ReadOnly);
    open(QIODevice::ReadOnly);
}

qint64 OneShotBody::bytesAvailable() const {
    return bytes_.bytesAvailable() + QIODevice::bytesAvailable();
}

qint64 OneShotBody::readData(char* data, qint64 maxSize) {
    return bytes_.atEnd() ? -1 : bytes_.read(data, maxSize);
}

} // namespace brevola
