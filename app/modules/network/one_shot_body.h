#pragma once

#include <QBuffer>
#include <QByteArray>
#include <QIODevice>

namespace brevola {

// A request body that is read once and cannot be rewound. Qt's HTTP layer quietly sends a
// request again when the connection drops before the answer, which needs the body rewound;
// with this body it gives up instead (ContentReSendError), so a request goes out once.
class OneShotBody final : public QIODevice {
public:
    explicit OneShotBody(QByteArray bytes, QObject* parent = nullptr);

    bool isSequential() const override { return true; }
    bool reset() override { return false; }
    qint64 bytesAvailable() const override;
    qint64 size() const override { return bytes_.size(); }

protected:
    qint64 readData(char* data, qint64 maxSize) override;
    qint64 writeData(const char*, qint64) override { return -1; }

private:
    // Read through a buffer: the copying then happens in Qt, whose calls are fortified.
    QBuffer bytes_;
};

} // namespace brevola
