/*
 * Allocates an anonymous memory file, maps it, and wraps the mapping twice: as a QImage that is
 * drawn into here and as a wl_buffer that the compositor reads. The buffer listener clears busy_
 * when the compositor releases the buffer, so a caller that marks it busy after a commit can tell
 * when drawing into it is allowed again.
 */
#include "host/platform/linux/wayland/shm_buffer.h"

#include <wayland-client.h>

#include <sys/mman.h>
#include <unistd.h>

namespace brevola::host {

std::unique_ptr<ShmBuffer> ShmBuffer::create(wl_shm* shm, QSize pixels) {
    if (pixels.isEmpty())
        return nullptr;
    // Four bytes per ARGB8888 pixel, with rows packed and no padding; for example, 300×200 pixels
    // gives a stride of 1200 and 240000 bytes.
    const int stride = pixels.width() * 4;
    const qsizetype bytes = qsizetype(stride) * pixels.height();
    const int fd = memfd_create("brevola-flash", MFD_CLOEXEC);
    if (fd < 0)
        return nullptr;
    void* memory = MAP_FAILED;
    if (ftruncate(fd, bytes) == 0)
        memory = mmap(nullptr, size_t(bytes), PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
    if (memory == MAP_FAILED) {
        close(fd);
        return nullptr;
    }
    std::unique_ptr<ShmBuffer> result(new ShmBuffer(memory, bytes, pixels, stride));
    wl_shm_pool* pool = wl_shm_create_pool(shm, fd, int32_t(bytes));
    result->buffer_ = wl_shm_pool_create_buffer(pool, 0, pixels.width(), pixels.height(), stride,
                                                WL_SHM_FORMAT_ARGB8888);
    // The buffer keeps the memory; neither the pool nor our descriptor is needed further.
    wl_shm_pool_destroy(pool);
    close(fd);

    static const wl_buffer_listener listener{
        [](void* data, wl_buffer*) { static_cast<ShmBuffer*>(data)->busy_ = false; }};
    wl_buffer_add_listener(result->buffer_, &listener, result.get());
    return result;
}

ShmBuffer::ShmBuffer(void* memory, qsizetype bytes, QSize pixels, int stride)
    : memory_(memory), bytes_(bytes),
      image_(static_cast<uchar*>(memory), pixels.width(), pixels.height(), stride,
             QImage::Format_ARGB32_Premultiplied) {
    image_.fill(Qt::transparent);
}

ShmBuffer::~ShmBuffer() {
    if (buffer_)
        wl_buffer_destroy(buffer_);
    munmap(memory_, size_t(bytes_));
}

} // namespace brevola::host
