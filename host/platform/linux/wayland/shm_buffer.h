#pragma once

#include <QImage>
#include <QSize>

#include <memory>

struct wl_buffer;
struct wl_shm;

namespace brevola::host {

// One picture in memory shared with the compositor, seen here as a QImage. After it is
// attached and committed the compositor reads it until it releases it; until then it
// must not be drawn into again.
class ShmBuffer {
public:
    // A transparent buffer of this many pixels; null when the memory cannot be had.
    static std::unique_ptr<ShmBuffer> create(wl_shm* shm, QSize pixels);
    ~ShmBuffer();
    ShmBuffer(const ShmBuffer&) = delete;
    ShmBuffer& operator=(const ShmBuffer&) = delete;

    // Premultiplied ARGB, the layout of the compositor's ARGB8888 on this machine.
    QImage& image() { return image_; }
    wl_buffer* buffer() const { return buffer_; }

    bool isBusy() const { return busy_; }
    // Marks the buffer as handed to the compositor; its release frees it again.
    void markBusy() { busy_ = true; }

private:
    ShmBuffer(void* memory, qsizetype bytes, QSize pixels, int stride);

    void* memory_;
    qsizetype bytes_;
    QImage image_;
    wl_buffer* buffer_ = nullptr;
    bool busy_ = false;
};

} // namespace brevola::host
