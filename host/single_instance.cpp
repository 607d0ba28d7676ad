#include "host/single_instance.h"

#include "core/app_paths.h"
#include "core/logging.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalSocket>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <exception>
#include <optional>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevola::host {
namespace {

const QString kSocketName = QStringLiteral("brevola.socket");
const QString kLockName = QStringLiteral("brevola.lock");

// The user at the other end of a connected local socket, as the kernel vouches for it.
std::optional<uid_t> peerUid(qintptr descriptor) {
    ucred credentials{};
    socklen_t length = sizeof credentials;
    if (descriptor < 0 ||
        ::getsockopt(int(descriptor), SOL_SOCKET, SO_PEERCRED, &credentials, &length) != 0)
        return std::nullopt;
    return credentials.uid;
}

bool isOurs(const QLocalSocket& socket) {
    return peerUid(socket.socketDescriptor()) == ::getuid();
}

void drop(QLocalSocket* peer) {
    peer->abort();
    peer->deleteLater();
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QString lockPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), lockPath_(std::move(lockPath)) {
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* peer = server_.nextPendingConnection())
            accept(peer);
    });
}

SingleInstance::~SingleInstance() {
    if (lockDescriptor_ >= 0)
        ::close(lockDescriptor_);
}

void SingleInstance::accept(QLocalSocket* peer) {
    connect(peer, &QLocalSocket::disconnected, peer, &QObject::deleteLater);
    if (peers_ >= kMaxPeers || !isOurs(*peer)) {
        drop(peer);
        return;
    }
    ++peers_;
    connect(peer, &QObject::destroyed, this, [this] { --peers_; });
    // Whatever a peer sends beyond the one short message is never taken in.
    peer->setReadBufferSize(kActivate.size() + 1);
    connect(peer, &QLocalSocket::readyRead, this, [this, peer] { readMessage(peer); });
    QTimer::singleShot(kIdleTimeoutMs, peer, [peer] { drop(peer); });
}

void SingleInstance::readMessage(QLocalSocket* peer) {
    if (peer->bytesAvailable() < kActivate.size())
        return;
    const bool asked = peer->bytesAvailable() == kActivate.size() && peer->readAll() == kActivate;
    if (!asked) {
        drop(peer);
        return;
    }
    emit activationRequested();
    peer->write(kAcknowledge);
    peer->disconnectFromServer();
}

QString SingleInstance::defaultSocketPath() {
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (!runtime.isEmpty())
        return QDir(runtime).filePath(kSocketName);
    // Without a runtime folder: one of our own in the user's cache folder. A name under
    // the shared temporary folder could be taken first by another user.
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (cache.isEmpty() || !QDir().mkpath(cache))
        return {};
    const QString folder = QDir(cache).filePath(QStringLiteral("brevola-runtime"));
    return ensurePrivateFolder(folder) ? QDir(folder).filePath(kSocketName) : QString();
}

QString SingleInstance::defaultLockPath() {
    try {
        return QDir(AppPaths::documentsDir()).filePath(kLockName);
    } catch (const std::exception& error) {
        qCWarning(lcHost).noquote() << "[SingleInstance] No data folder to lock:" << error.what();
        return {};
    }
}

bool SingleInstance::ensurePrivateFolder(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    if (::mkdir(name.constData(), 0700) != 0 && errno != EEXIST)
        return false;
    struct stat status {};
    const bool safe = ::lstat(name.constData(), &status) == 0 && S_ISDIR(status.st_mode) &&
                      status.st_uid == ::getuid() &&
                      ((status.st_mode & 0777) == 0700 || ::chmod(name.constData(), 0700) == 0);
    if (!safe)
        qCWarning(lcHost).noquote()
            << "[SingleInstance] Not using" << path << "- it is not a private folder of this user";
    return safe;
}

bool SingleInstance::claim() {
    if (socketPath_.isEmpty()) {
        qCWarning(lcHost).noquote()
            << "[SingleInstance] No private place for the socket - a second start opens a "
               "second copy";
        return true;
    }
    if (askRunningCopy())
        return false;
    if (!lockDataFolder()) {
        dataHeldElsewhere_ = true;
        return false;
    }
    // Nobody of ours listens, so a socket file left there belongs to a copy that crashed.
    QLocalServer::removeServer(socketPath_);
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(socketPath_))
        qCWarning(lcHost).noquote()
            << "[SingleInstance] Cannot listen on" << socketPath_ << "-" << server_.errorString()
            << "- a second start opens a second copy";
    return true;
}

bool SingleInstance::lockDataFolder() {
    if (lockPath_.isEmpty())
        return true;
    const int descriptor = ::open(QFile::encodeName(lockPath_).constData(),
                                  O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        qCWarning(lcHost).noquote() << "[SingleInstance] Cannot open" << lockPath_ << "-"
                                    << std::strerror(errno) << "- not locking the data folder";
        return true;
    }
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        const int reason = errno;
        ::close(descriptor);
        if (reason == EWOULDBLOCK) {
            qCWarning(lcHost).noquote()
                << "[SingleInstance] Another copy of Brevola runs on the data in"
                << QFileInfo(lockPath_).absolutePath()
                << "(started from another login session?) - not starting a second one";
            return false;
        }
        qCWarning(lcHost).noquote() << "[SingleInstance] Cannot lock" << lockPath_ << "-"
                                    << std::strerror(reason) << "- not locking the data folder";
        return true;
    }
    lockDescriptor_ = descriptor;
    return true;
}

QString SingleInstance::refusalText() const {
    if (dataHeldElsewhere_)
        return QStringLiteral(
                   "Brevola is already running in another login session on this computer, "
                   "with the same data (%1).\n\n"
                   "Quit Brevola in that session first, then start it here.")
            .arg(QDir::toNativeSeparators(QFileInfo(lockPath_).absolutePath()));
    if (otherCopyResponded_)
        return {};
    return QStringLiteral("Brevola is already running, but it is not responding.\n\n"
                          "Wait a moment and start it again, or end the running copy "
                          "(for example with the system monitor) and then start Brevola.");
}

// True when a copy of ours holds the socket; otherCopyResponded_ says whether it answered.
bool SingleInstance::askRunningCopy() {
    QLocalSocket socket;
    socket.connectToServer(socketPath_);
    if (!socket.waitForConnected(kAnswerTimeoutMs))
        // A copy too stuck even to take connections still holds the socket.
        return socket.error() == QLocalSocket::SocketTimeoutError;
    if (!isOurs(socket)) {
        qCWarning(lcHost).noquote() << "[SingleInstance] Another user listens on" << socketPath_
                                    << "- not handing over to it";
        return false;
    }
    socket.write(kActivate);
    // Bytes written prove nothing: a stopped copy's socket still takes them.
    QByteArray answer;
    QDeadlineTimer deadline(kAnswerTimeoutMs);
    while (answer.size() < kAcknowledge.size() &&
           socket.waitForReadyRead(int(deadline.remainingTime())))
        answer += socket.read(kAcknowledge.size() - answer.size());
    otherCopyResponded_ = answer == kAcknowledge;
    return true;
}

} // namespace brevola::host
