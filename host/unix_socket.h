#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QDeadlineTimer>
#include <QString>

#include <optional>

#include <sys/types.h>

struct sockaddr_un;

namespace brevola::host {

// A local (Unix-domain) stream socket, non-blocking and closed with the object. Waiting is
// explicit: the calls that take a deadline poll until it, the others never block, so the
// listening side can run on the event loop's socket notifiers.
class UnixSocket {
public:
    UnixSocket() = default;
    explicit UnixSocket(int descriptor) : descriptor_(descriptor) {}
    ~UnixSocket() { close(); }
    UnixSocket(UnixSocket&& other) noexcept : descriptor_(other.release()) {}
    UnixSocket& operator=(UnixSocket&& other) noexcept;
    UnixSocket(const UnixSocket&) = delete;
    UnixSocket& operator=(const UnixSocket&) = delete;

    // Listens at `path` with a socket file only this user may connect to. On failure the
    // socket is closed and `error` holds the errno value (ENAMETOOLONG for a path the
    // system cannot address).
    static UnixSocket listenAt(const QString& path, int& error);
    // Connects to the socket at `path`. A listener whose queue is full is tried again until
    // `deadline`, then `error` is ETIMEDOUT; any other failure leaves its errno value.
    static UnixSocket connectTo(const QString& path, QDeadlineTimer deadline, int& error);

    // The next connection waiting on a listening socket; closed when none is waiting, and
    // then `error` is 0, or the errno value of a failure that will not pass by itself.
    UnixSocket accept(int& error) const;

    // Writes all of `data`, waiting for room until `deadline`. False when the other end is
    // gone or there was no room in time.
    bool send(QByteArrayView data, QDeadlineTimer deadline);
    // Appends to `buffer` what has arrived, until it holds `size` bytes or `deadline`
    // passes; never takes in more. False once the other end has closed or failed.
    bool receive(QByteArray& buffer, qsizetype size, QDeadlineTimer deadline);

    // The user at the other end of a connected socket, as the kernel vouches for it.
    std::optional<uid_t> peerUid() const;

    int descriptor() const { return descriptor_; }
    bool isOpen() const { return descriptor_ >= 0; }
    int release();
    void close();

private:
    // A new socket for the socket file at `path`, whose address it fills in; closed when
    // either cannot be had.
    static UnixSocket openFor(const QString& path, sockaddr_un& address, int& error);
    // False when `deadline` passed first.
    bool waitFor(short events, QDeadlineTimer deadline) const;

    int descriptor_ = -1;
};

} // namespace brevola::host
