#include "host/single_instance.h"

#include "core/app_paths.h"
#include "core/logging.h"
#include "host/activation_peer.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSocketNotifier>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <cstring>
#include <exception>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace brevola::host {
namespace {

const QString kSocketName = QStringLiteral("brevola.socket");
const QString kLockName = QStringLiteral("brevola.lock");
// How long the running copy stops taking connections after accepting one failed.
constexpr int kAcceptPauseMs = 1000;

bool isOurs(const UnixSocket& socket) {
    return socket.peerUid() == ::getuid();
}

} // namespace

SingleInstance::SingleInstance(QString socketPath, QString lockPath, QObject* parent)
    : QObject(parent), socketPath_(std::move(socketPath)), lockPath_(std::move(lockPath)) {}

SingleInstance::~SingleInstance() {
    // A copy that ends cleanly leaves no socket file behind.
    if (server_.isOpen())
        ::unlink(QFile::encodeName(socketPath_).constData());
    if (lockDescriptor_ >= 0)
        ::close(lockDescriptor_);
}

void SingleInstance::listen() {
    int error = 0;
    server_ = UnixSocket::listenAt(socketPath_, error);
    if (!server_.isOpen()) {
        qCWarning(lcHost).noquote()
            << "[SingleInstance] Cannot listen on" << socketPath_ << "-" << std::strerror(error)
            << "- a second start opens a second copy";
        return;
    }
    incoming_ = std::make_unique<QSocketNotifier>(server_.descriptor(), QSocketNotifier::Read);
    connect(incoming_.get(), &QSocketNotifier::activated, this, &SingleInstance::acceptPeers);
}

void SingleInstance::acceptPeers() {
    int error = 0;
    for (;;) {
        UnixSocket peer = server_.accept(error);
        if (!peer.isOpen())
            break;
        // A peer refused here is closed as `peer` goes out of scope.
        if (peers_ >= kMaxPeers || !isOurs(peer))
            continue;
        ++peers_;
        auto* connection = new ActivationPeer(std::move(peer), this);
        connect(connection, &QObject::destroyed, this, [this] { --peers_; });
        connect(connection, &ActivationPeer::activationRequested, this,
                &SingleInstance::activationRequested);
    }
    if (error == 0)
        return;
    // Out of descriptors, most likely: the waiting connection would wake the notifier again
    // at once, so stop listening for a while rather than spin.
    qCWarning(lcHost).noquote() << "[SingleInstance] Cannot take a connection -"
                                << std::strerror(error) << "- trying again in a moment";
    incoming_->setEnabled(false);
    QTimer::singleShot(kAcceptPauseMs, incoming_.get(), [this] { incoming_->setEnabled(true); });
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
    ::unlink(QFile::encodeName(socketPath_).constData());
    listen();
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
    int error = 0;
    UnixSocket socket = UnixSocket::connectTo(socketPath_, QDeadlineTimer(kAnswerTimeoutMs), error);
    if (!socket.isOpen())
        // A copy too stuck even to take connections still holds the socket.
        return error == ETIMEDOUT;
    if (!isOurs(socket)) {
        qCWarning(lcHost).noquote() << "[SingleInstance] Another user listens on" << socketPath_
                                    << "- not handing over to it";
        return false;
    }
    QDeadlineTimer deadline(kAnswerTimeoutMs);
    // Bytes written prove nothing: a stopped copy's socket still takes them.
    socket.send(kActivate, deadline);
    QByteArray answer;
    socket.receive(answer, kAcknowledge.size(), deadline);
    otherCopyResponded_ = answer == kAcknowledge;
    return true;
}

} // namespace brevola::host
