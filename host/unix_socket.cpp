#include "host/unix_socket.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <climits>
#include <cstring>
#include <thread>
#include <utility>

#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace brevola::host {
namespace {

// Connections the system queues while the running copy is busy; a start beyond them
// retries until its deadline.
constexpr int kBacklog = 50;
// How often a start retries a listener whose queue is full.
constexpr qint64 kRetryMs = 10;

std::optional<sockaddr_un> addressOf(const QString& path, int& error) {
    const QByteArray name = QFile::encodeName(path);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // A name cut short would be another file; an empty one would be an abstract socket.
    if (name.size() >= qsizetype(sizeof address.sun_path)) {
        error = ENAMETOOLONG;
        return std::nullopt;
    }
    if (name.isEmpty() || name.contains('\0')) {
        error = EINVAL;
        return std::nullopt;
    }
    std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
    return address;
}

const sockaddr* asGeneric(const sockaddr_un& address) {
    return reinterpret_cast<const sockaddr*>(&address);
}

} // namespace

UnixSocket& UnixSocket::operator=(UnixSocket&& other) noexcept {
    if (this != &other) {
        close();
        descriptor_ = other.release();
    }
    return *this;
}

int UnixSocket::release() {
    return std::exchange(descriptor_, -1);
}

void UnixSocket::close() {
    if (descriptor_ >= 0)
        ::close(release());
}

UnixSocket UnixSocket::openFor(const QString& path, sockaddr_un& address, int& error) {
    const std::optional<sockaddr_un> found = addressOf(path, error);
    if (!found)
        return {};
    address = *found;
    UnixSocket socket(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0));
    if (!socket.isOpen())
        error = errno;
    return socket;
}

UnixSocket UnixSocket::listenAt(const QString& path, int& error) {
    sockaddr_un address{};
    UnixSocket socket = openFor(path, address, error);
    if (!socket.isOpen())
        return {};
    // Linux gives the file bind() makes the socket's own mode less the umask: set first, the
    // file never exists with more access than this user's.
    if (::fchmod(socket.descriptor_, 0600) != 0 ||
        ::bind(socket.descriptor_, asGeneric(address), sizeof address) != 0) {
        error = errno;
        return {};
    }
    if (::listen(socket.descriptor_, kBacklog) != 0) {
        error = errno;
        ::unlink(address.sun_path);
        return {};
    }
    return socket;
}

UnixSocket UnixSocket::connectTo(const QString& path, QDeadlineTimer deadline, int& error) {
    sockaddr_un address{};
    UnixSocket socket = openFor(path, address, error);
    if (!socket.isOpen())
        return {};
    // A local connection is made or refused at once; EAGAIN says the listener's queue is
    // full, which only waiting can change.
    while (::connect(socket.descriptor_, asGeneric(address), sizeof address) != 0) {
        if (errno != EAGAIN) {
            error = errno;
            return {};
        }
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0) {
            error = ETIMEDOUT;
            return {};
        }
        std::this_thread::sleep_for(
            std::chrono::milliseconds(remaining < 0 ? kRetryMs : std::min(remaining, kRetryMs)));
    }
    error = 0;
    return socket;
}

UnixSocket UnixSocket::accept(int& error) const {
    for (;;) {
        const int peer = ::accept4(descriptor_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (peer >= 0) {
            error = 0;
            return UnixSocket(peer);
        }
        // One that knocked and left again does not stop the next one.
        if (errno == EINTR || errno == ECONNABORTED)
            continue;
        error = errno == EAGAIN ? 0 : errno;
        return {};
    }
}

bool UnixSocket::send(QByteArrayView data, QDeadlineTimer deadline) {
    while (!data.isEmpty()) {
        // A peer that has gone must not end this process with SIGPIPE.
        const ssize_t sent = ::send(descriptor_, data.data(), size_t(data.size()), MSG_NOSIGNAL);
        if (sent >= 0)
            data = data.sliced(sent);
        else if (errno != EINTR && (errno != EAGAIN || !waitFor(POLLOUT, deadline)))
            return false;
    }
    return true;
}

bool UnixSocket::receive(QByteArray& buffer, qsizetype size, QDeadlineTimer deadline) {
    while (buffer.size() < size) {
        const qsizetype had = buffer.size();
        buffer.resize(size);
        const ssize_t got = ::recv(descriptor_, buffer.data() + had, size_t(size - had), 0);
        const int reason = errno;
        buffer.resize(had + std::max<qsizetype>(got, 0));
        if (got == 0)
            return false;
        if (got < 0 && reason != EINTR && (reason != EAGAIN || !waitFor(POLLIN, deadline)))
            return reason == EAGAIN;
    }
    return true;
}

bool UnixSocket::waitFor(short events, QDeadlineTimer deadline) const {
    pollfd entry{descriptor_, events, 0};
    for (;;) {
        const qint64 remaining = deadline.remainingTime();
        if (remaining == 0)
            return false;
        const int ready =
            ::poll(&entry, 1, remaining < 0 ? -1 : int(std::min<qint64>(remaining, INT_MAX)));
        // A hang-up or an error counts as ready: the next call reports it.
        if (ready > 0)
            return true;
        if (ready < 0 && errno != EINTR)
            return false;
    }
}

std::optional<uid_t> UnixSocket::peerUid() const {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (descriptor_ < 0 ||
        ::getsockopt(descriptor_, SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return std::nullopt;
    return credentials.uid;
}

} // namespace brevola::host
