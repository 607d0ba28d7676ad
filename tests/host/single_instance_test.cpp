/*
 * Tests SingleInstance, which holds a lock file and a local socket, refuses a second start and
 * passes that start's request on to the running copy. RunningCopy runs the first copy on a thread
 * of its own, so a claim() that blocks the test's thread can still be answered. RawListener leaves
 * a socket made with system calls that never accepts a connection. SingleInstanceTest gives each
 * test a fresh temporary folder for the socket and the lock. Each test calls claim() before it
 * reads otherCopyResponded(), dataHeldElsewhere() or refusalText(). The tests that run only as
 * root drop a python3 child to another user id, to act as a stranger.
 */
#include "host/single_instance.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

using namespace brevola;
using host::SingleInstance;

namespace {

// The first copy, answering on a thread of its own as another process would, so a second
// start on the test's thread can wait for its answer.
class RunningCopy {
public:
    // The blocking invocation returns only after the worker thread has built and claimed the
    // instance, so claimed holds its final value when the constructor ends. The connection has no
    // context object, so the counter is raised on the worker thread, where the signal is emitted.
    RunningCopy(const QString& socketPath, const QString& lockPath) {
        context_->moveToThread(&thread_);
        thread_.start();
        QMetaObject::invokeMethod(
            context_,
            [this, socketPath, lockPath] {
                // Built inside the lambda, not in the constructor body, so the instance belongs to
                // the worker thread and its events are handled there while the test's thread waits
                // in claim().
                instance_ = new SingleInstance(socketPath, lockPath);
                claimed = instance_->claim();
                QObject::connect(instance_, &SingleInstance::activationRequested,
                                 [this] { ++activations; });
            },
            Qt::BlockingQueuedConnection);
    }
    // Both objects are deleted on the thread they belong to, and the call blocks until that is
    // done. Only then is the thread stopped and joined, because a QThread must not be destroyed
    // while it still runs.
    ~RunningCopy() {
        QMetaObject::invokeMethod(
            context_,
            [this] {
                delete instance_;
                delete context_;
            },
            Qt::BlockingQueuedConnection);
        thread_.quit();
        thread_.wait();
    }

    bool claimed = false;
    // Atomic because it is raised on the worker thread and read on the test's thread.
    std::atomic<int> activations = 0;

private:
    QThread thread_;
    // Created on the constructing thread and moved to thread_ in the constructor, before the
    // thread starts.
    QObject* context_ = new QObject;
    SingleInstance* instance_ = nullptr;
};

struct SingleInstanceTest : ::testing::Test {
    // Declared first, so it exists before the two paths below are built from it, and it is removed
    // with everything in it at the end of each test.
    QTemporaryDir folder;
    const QString socket = folder.filePath(QStringLiteral("brevola.socket"));
    const QString lock = folder.filePath(QStringLiteral("brevola.lock"));
};

// A listening socket made with the system's calls alone, as a copy of the program that
// stopped taking connections would leave it. Closed with the object; the file stays.
class RawListener {
public:
    // address_ starts zeroed, so the bytes after the copied name stay zero. bound is true only if
    // both bind and listen with a backlog of 0 succeed.
    explicit RawListener(const QString& path) {
        address_.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path);
        std::copy(name.begin(), name.end(), address_.sun_path);
        bound =
            ::bind(descriptor_, generic(), sizeof address_) == 0 && ::listen(descriptor_, 0) == 0;
    }
    // Closes the queued client ends, then the listener. Nothing unlinks the path, so the socket
    // file stays on disk.
    ~RawListener() {
        for (const int waiting : queued_)
            ::close(waiting);
        ::close(descriptor_);
    }

    // Connects until the system takes no further connection: none is ever accepted.
    bool fillQueue() {
        // Makes at most 1000 non-blocking connects. It reports true only when a connect fails with
        // EAGAIN, which the system gives once the listen queue is full. Any other error, an
        // unbound listener, or 1000 successful connects all report false. The socket that failed
        // stays in queued_ and is closed with the rest.
        for (int i = 0; bound && i < 1000; ++i) {
            queued_.push_back(::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK, 0));
            if (::connect(queued_.back(), generic(), sizeof address_) != 0)
                return errno == EAGAIN;
        }
        return false;
    }

    bool bound = false;

private:
    const sockaddr* generic() const { return reinterpret_cast<const sockaddr*>(&address_); }

    // Opened as a member initialiser, so it is ready before the constructor body binds it.
    const int descriptor_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address_{};
    std::vector<int> queued_;
};

QStringList warnings;
// Keeps only warnings. While it is installed, every other message is dropped and not shown.
void collectWarnings(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtWarningMsg)
        warnings.append(message);
}

// The count is read as soon as claim() returns, so the test expects the running copy to count the
// request before its answer reaches the second start.
TEST_F(SingleInstanceTest, ASecondStartAsksTheRunningCopyToShowItself) {
    RunningCopy first(socket, lock);
    ASSERT_TRUE(first.claimed);

    SingleInstance second(socket, lock);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(second.otherCopyResponded());
    EXPECT_EQ(first.activations.load(), 1);
    EXPECT_TRUE(second.refusalText().isEmpty()) << "the window that came forward says enough";
}

TEST_F(SingleInstanceTest, ASocketLeftByACrashedCopyIsTakenOver) {
    const struct {
        const char* name;
        std::function<void(const QString&)> leave;
    } rows[] = {
        {"a plain file",
         [](const QString& path) {
             // The file is closed when the QFile goes out of scope, which leaves an empty regular
             // file. An ASSERT inside a lambda leaves only the lambda, so the exists check after
             // the call is what stops the row.
             QFile stale(path);
             ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
         }},
        // What a crash really leaves: the file of a socket nobody listens on any more.
        {"a socket file", [](const QString& path) { ASSERT_TRUE(RawListener(path).bound); }},
    };
    // Every row uses the same paths. The previous row's copy is gone by the end of its iteration,
    // so each row starts with only its own leftover. The later start then shows that the socket
    // that was taken over really answers.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        row.leave(socket);
        ASSERT_TRUE(QFileInfo::exists(socket));
        RunningCopy instance(socket, lock);
        EXPECT_TRUE(instance.claimed);
        SingleInstance later(socket, lock);
        EXPECT_FALSE(later.claim());
        EXPECT_TRUE(later.otherCopyResponded());
    }
}

// The umask is restored before any ASSERT can return early, which is why the result is kept in
// claimed first. std::optional lets reset() destroy the copy at a chosen point, so the test can
// check that the socket file goes with it.
TEST_F(SingleInstanceTest, TheSocketIsThisUsersAloneAndGoesWithTheCopy) {
    // However open the umask, no moment passes in which another user could connect.
    const mode_t umaskBefore = ::umask(0);
    std::optional<SingleInstance> running(std::in_place, socket, lock);
    const bool claimed = running->claim();
    ::umask(umaskBefore);
    ASSERT_TRUE(claimed);
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(socket).constData(), &status), 0);
    EXPECT_TRUE(S_ISSOCK(status.st_mode));
    // Masking with 0777 keeps only the permission bits, so the file type does not disturb the
    // comparison.
    EXPECT_EQ(status.st_mode & 0777, 0600u);
    EXPECT_EQ(status.st_uid, ::getuid());

    running.reset();
    EXPECT_FALSE(QFileInfo::exists(socket));
}

// A 200-character name is longer than the path field of a socket address can hold.
TEST_F(SingleInstanceTest, ASocketPathTooLongToAddressOnlyCostsTheHandOver) {
    // Cut short to what the system can address, the name would be a file in the folder.
    const QString tooLong = folder.filePath(QString(200, QLatin1Char('s')));
    warnings.clear();
    const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
    SingleInstance first(tooLong, lock);
    const bool firstClaimed = first.claim();
    // A lock of its own, so only the socket could make this start give way, and it has none.
    SingleInstance second(tooLong, folder.filePath(QStringLiteral("other.lock")));
    const bool secondClaimed = second.claim();
    qInstallMessageHandler(previous);

    EXPECT_TRUE(firstClaimed) << "the program still starts";
    EXPECT_TRUE(secondClaimed) << "without a socket, a second start opens a second copy";
    // QDir::System is needed for socket files to show in the listing. Only the two lock files
    // there means neither claim left a socket, and no file was made under a shortened name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot),
              QStringList({QStringLiteral("brevola.lock"), QStringLiteral("other.lock")}));
    // Two warnings are expected, and the first must name the failed listen.
    ASSERT_EQ(warnings.size(), 2) << qPrintable(warnings.join(QLatin1Char('\n')));
    EXPECT_TRUE(warnings.first().contains(QStringLiteral("Cannot listen on")))
        << qPrintable(warnings.first());
}

// A different socket path stands for another session, and the shared lock stands for the same
// data. The refused start must not reach the first copy and must not open a socket of its own.
TEST_F(SingleInstanceTest, ACopyFromAnotherSessionOnTheSameDataKeepsItToItself) {
    const QTemporaryDir otherSession;
    const QString otherSocket =
        QDir(otherSession.path()).filePath(QStringLiteral("brevola.socket"));
    const QTemporaryDir otherData;
    {
        RunningCopy first(socket, lock);
        ASSERT_TRUE(first.claimed);
        SingleInstance second(otherSocket, lock);
        EXPECT_FALSE(second.claim());
        EXPECT_TRUE(second.dataHeldElsewhere());
        EXPECT_FALSE(second.otherCopyResponded());
        EXPECT_EQ(first.activations.load(), 0);
        EXPECT_FALSE(QFileInfo::exists(otherSocket)) << "the refused copy must not listen";
        // Its own reason, not a hung copy's: waiting or ending a process here would not help.
        const QString refusal = second.refusalText();
        EXPECT_TRUE(refusal.contains(QStringLiteral("another login session")))
            << qPrintable(refusal);
        // The text names the folder that holds the lock, so the user can see which data is busy.
        EXPECT_TRUE(refusal.contains(QFileInfo(lock).absolutePath())) << qPrintable(refusal);
        EXPECT_FALSE(refusal.contains(QStringLiteral("not responding"))) << qPrintable(refusal);

        // With a lock of its own the same socket path can be claimed, so the refusal comes from
        // the lock alone.
        SingleInstance ownData(otherSocket, QDir(otherData.path()).filePath("brevola.lock"));
        EXPECT_TRUE(ownData.claim());
    }
    // The lock goes with the copy that held it.
    SingleInstance afterwards(otherSocket, lock);
    EXPECT_TRUE(afterwards.claim());
    EXPECT_FALSE(afterwards.dataHeldElsewhere());
}

TEST_F(SingleInstanceTest, ACopyThatTakesTheConnectionButNeverAnswersIsNotResponding) {
    // A stopped or hung copy: the system still queues the connection and takes the bytes.
    QLocalServer frozen;
    // Nothing accepts from this server while the test's thread is blocked in claim(), so the
    // connection waits in the system's queue with no answer.
    ASSERT_TRUE(frozen.listen(socket));
    SingleInstance second(socket, lock);
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.otherCopyResponded());
    EXPECT_TRUE(second.refusalText().contains(QStringLiteral("not responding")));
}

TEST_F(SingleInstanceTest, ACopyTooStuckToTakeConnectionsStillHoldsTheSocket) {
    // The system queues connections for a copy that no longer accepts them, until its
    // queue is full; after that a start can only wait.
    RawListener stuck(socket);
    // Once the queue is full, a further connect fails at once instead of waiting in the queue.
    ASSERT_TRUE(stuck.fillQueue());
    struct stat before {};
    ASSERT_EQ(::lstat(QFile::encodeName(socket).constData(), &before), 0);

    SingleInstance second(socket, lock);
    EXPECT_FALSE(second.claim());
    EXPECT_FALSE(second.otherCopyResponded());
    EXPECT_FALSE(second.dataHeldElsewhere());
    EXPECT_TRUE(second.refusalText().contains(QStringLiteral("not responding")));
    struct stat after {};
    ASSERT_EQ(::lstat(QFile::encodeName(socket).constData(), &after), 0);
    // The same inode shows that the file was not deleted and made again, so the stuck copy keeps
    // its socket.
    EXPECT_EQ(after.st_ino, before.st_ino) << "the stuck copy's socket must stay in place";
}

TEST_F(SingleInstanceTest, AMessageThatArrivesInPiecesIsAnswered) {
    RunningCopy running(socket, lock);
    ASSERT_TRUE(running.claimed);
    QLocalSocket peer;
    peer.connectToServer(socket);
    ASSERT_TRUE(peer.waitForConnected(1000));
    // A byte at a time, well within the time a peer has for its message.
    for (const char byte : SingleInstance::kActivate) {
        peer.write(&byte, 1);
        ASSERT_TRUE(peer.waitForBytesWritten(1000));
        QThread::msleep(20);
    }
    QByteArray answer;
    // Collects the reply until it is as long as the acknowledgement, or until 2 s pass with no new
    // data.
    while (answer.size() < SingleInstance::kAcknowledge.size() && peer.waitForReadyRead(2000))
        answer += peer.readAll();
    EXPECT_EQ(answer, SingleInstance::kAcknowledge);
    EXPECT_EQ(running.activations.load(), 1);
    // The state is checked first because waitForDisconnected() fails on a socket that has already
    // disconnected.
    EXPECT_TRUE(peer.state() == QLocalSocket::UnconnectedState || peer.waitForDisconnected(1000))
        << "answered, the connection is closed";
}

TEST_F(SingleInstanceTest, PeersBeyondTheLimitAreClosedAtOnce) {
    RunningCopy running(socket, lock);
    ASSERT_TRUE(running.claimed);
    std::vector<std::unique_ptr<QLocalSocket>> peers;
    // kMaxPeers + 1 peers connect. The system completes each connect even when the server is about
    // to close that peer, so waitForConnected succeeds for the last one too.
    for (int i = 0; i <= SingleInstance::kMaxPeers; ++i) {
        peers.push_back(std::make_unique<QLocalSocket>());
        peers.back()->connectToServer(socket);
        ASSERT_TRUE(peers.back()->waitForConnected(1000));
    }
    // The one too many asks too; it is not heard.
    QLocalSocket& tooMany = *peers.back();
    tooMany.write(SingleInstance::kActivate);
    const auto connected = [&peers] {
        return std::count_if(peers.begin(), peers.end(), [](const auto& peer) {
            return peer->state() == QLocalSocket::ConnectedState;
        });
    };
    // Well before the waiting ones have used up their time.
    EXPECT_TRUE(
        QTest::qWaitFor([&tooMany] { return tooMany.state() == QLocalSocket::UnconnectedState; },
                        SingleInstance::kIdleTimeoutMs / 2));
    EXPECT_EQ(connected(), SingleInstance::kMaxPeers);
    EXPECT_EQ(running.activations.load(), 0);
}

TEST_F(SingleInstanceTest, PeersThatLeaveFreeTheirPlaceAtOnce) {
    RunningCopy running(socket, lock);
    ASSERT_TRUE(running.claimed);
    // Each peer sends part of the message and is destroyed at the end of its turn, which
    // disconnects it.
    for (int i = 0; i < SingleInstance::kMaxPeers; ++i) {
        QLocalSocket peer;
        peer.connectToServer(socket);
        ASSERT_TRUE(peer.waitForConnected(1000));
        peer.write(SingleInstance::kActivate.left(3));
        ASSERT_TRUE(peer.waitForBytesWritten(1000));
    }
    // Long before the time those peers had for their message is up.
    QThread::msleep(100);
    SingleInstance second(socket, lock);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(second.otherCopyResponded());
    // A single activation shows that none of the partial messages was counted.
    EXPECT_EQ(running.activations.load(), 1);
}

TEST_F(SingleInstanceTest, PeersThatDoNotSendTheMessageAreDropped) {
    // Runs on the test's own thread, because QTest::qWaitFor runs the event loop that serves the
    // peers. QSignalSpy records every emitted request.
    SingleInstance running(socket, lock);
    ASSERT_TRUE(running.claim());
    QSignalSpy activations(&running, &SingleInstance::activationRequested);
    const struct {
        const char* name;
        QByteArray sent;
    } rows[] = {
        {"silent", {}},
        {"half the message", SingleInstance::kActivate.left(3)},
        {"another message", QByteArray("shutdown\n")},
        {"the message and more", SingleInstance::kActivate + "again\n"},
        {"many megabytes", QByteArray(64 << 20, 'x')},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        QLocalSocket peer;
        peer.connectToServer(socket);
        ASSERT_TRUE(peer.waitForConnected(1000));
        peer.write(row.sent);
        // Each peer is allowed the idle timeout plus 2 s to be closed.
        EXPECT_TRUE(
            QTest::qWaitFor([&peer] { return peer.state() == QLocalSocket::UnconnectedState; },
                            SingleInstance::kIdleTimeoutMs + 2000));
        EXPECT_TRUE(activations.isEmpty());
    }
}

TEST_F(SingleInstanceTest, IdleConnectionsAreNotKeptAndDoNotLockOutASecondStart) {
    RunningCopy running(socket, lock);
    ASSERT_TRUE(running.claimed);
    std::vector<std::unique_ptr<QLocalSocket>> idle;
    // Four times the limit, so most peers are closed because of the limit and the rest when the
    // idle timeout ends.
    for (int i = 0; i < 4 * SingleInstance::kMaxPeers; ++i) {
        idle.push_back(std::make_unique<QLocalSocket>());
        idle.back()->connectToServer(socket);
        ASSERT_TRUE(idle.back()->waitForConnected(1000));
    }
    EXPECT_TRUE(QTest::qWaitFor(
        [&idle] {
            return std::all_of(idle.begin(), idle.end(), [](const auto& peer) {
                return peer->state() == QLocalSocket::UnconnectedState;
            });
        },
        SingleInstance::kIdleTimeoutMs + 2000));

    SingleInstance second(socket, lock);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(second.otherCopyResponded());
    EXPECT_EQ(running.activations.load(), 1);
}

TEST_F(SingleInstanceTest, ASocketOfAnotherUserIsNeitherTrustedNorKept) {
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to listen as another user";
    // 0x7777 sets every Qt permission flag, read, write and execute for owner, user, group and
    // other, so another user can create a socket in the folder.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777)));
    // Another user listens where our socket belongs and answers like a running copy.
    QProcess squatter;
    // The child becomes another user, binds the socket path, reports that it is ready and sends a
    // reply line to every peer.
    squatter.start(QStringLiteral("python3"), {QStringLiteral("-c"), QStringLiteral(R"(
import os, socket, sys
os.setgid(65534); os.setuid(65534)
server = socket.socket(socket.AF_UNIX)
server.bind(sys.argv[1]); server.listen()
print("ready", flush=True)
while True:
    peer, _ = server.accept(); peer.recv(64); peer.sendall(b"shown\n"); peer.close()
)"),
                                               socket});
    // Waits until the stranger's socket is bound, so our copy starts after it.
    ASSERT_TRUE(squatter.waitForReadyRead(5000));
    ASSERT_EQ(squatter.readLine().trimmed(), QByteArray("ready"));

    RunningCopy ours(socket, lock);
    // Our copy must still claim the path, and the second start must reach our copy, shown by the
    // activation count, and not the stranger's socket.
    EXPECT_TRUE(ours.claimed);
    SingleInstance second(socket, lock);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(second.otherCopyResponded());
    EXPECT_EQ(ours.activations.load(), 1);
    // The child's loop never ends, so it is killed.
    squatter.kill();
    squatter.waitForFinished();
}

TEST_F(SingleInstanceTest, APeerOfAnotherUserIsNotHeard) {
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to connect as another user";
    RunningCopy running(socket, lock);
    ASSERT_TRUE(running.claimed);
    // Opened up by hand, as a mistaken umask or a shared folder could: the check of who
    // connected must still hold.
    ASSERT_TRUE(QFile::setPermissions(folder.path(), QFileDevice::Permissions(0x7777)));
    // With the folder and the socket open to everyone, only the check of who connected can turn
    // the stranger away.
    ASSERT_EQ(::chmod(QFile::encodeName(socket).constData(), 0777), 0);
    QProcess stranger;
    // The timeout is half the idle timeout in seconds, for example 10000 ms / 2000.0 gives 5.0.
    // The child prints either the bytes it received or the name of the error class.
    stranger.start(QStringLiteral("python3"),
                   {QStringLiteral("-c"), QStringLiteral(R"(
import os, socket, sys
os.setgid(65534); os.setuid(65534)
peer = socket.socket(socket.AF_UNIX)
peer.settimeout(float(sys.argv[2]))
peer.connect(sys.argv[1])
try:
    peer.sendall(b"activate\n")
    print("answer", repr(peer.recv(64)), flush=True)
except OSError as error:
    print("answer", type(error).__name__, flush=True)
)"),
                    socket, QString::number(SingleInstance::kIdleTimeoutMs / 2000.0)});
    ASSERT_TRUE(stranger.waitForFinished(10000));
    const QByteArray output = stranger.readAllStandardOutput().trimmed();
    EXPECT_TRUE(output.startsWith("answer "))
        << output.toStdString() << stranger.readAllStandardError().toStdString();
    EXPECT_FALSE(output.contains("shown")) << output.toStdString();
    // A Timeout would mean the connection was held open, not refused at once.
    EXPECT_FALSE(output.contains("Timeout")) << "refused at once, not left to time out";
    EXPECT_EQ(running.activations.load(), 0);
}

TEST(PrivateFolder, OnlyARealFolderOfThisUserIsUsed) {
    QTemporaryDir base;
    const auto at = [&base](const char* name) { return base.filePath(QString::fromLatin1(name)); };
    // Uses lstat, so a link reports its own mode. Masking with 07777 keeps the special bits, so
    // the mode must be exactly 0700.
    const auto modeOf = [](const QString& path) {
        struct stat status {};
        ::lstat(QFile::encodeName(path).constData(), &status);
        return status.st_mode & 07777;
    };
    ASSERT_EQ(::mkdir(QFile::encodeName(at("open")).constData(), 0755), 0);
    ASSERT_EQ(::symlink(QFile::encodeName(at("open")).constData(),
                        QFile::encodeName(at("link")).constData()),
              0);
    QFile file(at("file"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();

    // A new folder is made as 0700, and an existing folder that is too open is narrowed to 0700.
    EXPECT_TRUE(SingleInstance::ensurePrivateFolder(at("new")));
    EXPECT_EQ(modeOf(at("new")), 0700u);
    EXPECT_TRUE(SingleInstance::ensurePrivateFolder(at("open")));
    EXPECT_EQ(modeOf(at("open")), 0700u);
    // A symbolic link, a plain file, and a folder whose parent is missing are all refused. The
    // missing parent is not created.
    EXPECT_FALSE(SingleInstance::ensurePrivateFolder(at("link")));
    EXPECT_FALSE(SingleInstance::ensurePrivateFolder(at("file")));
    EXPECT_FALSE(SingleInstance::ensurePrivateFolder(at("missing/below")));
    if (::getuid() == 0) {
        // Only root can give a folder to another user, and such a folder must be refused.
        ASSERT_EQ(::mkdir(QFile::encodeName(at("theirs")).constData(), 0700), 0);
        ASSERT_EQ(::chown(QFile::encodeName(at("theirs")).constData(), 65534, 65534), 0);
        EXPECT_FALSE(SingleInstance::ensurePrivateFolder(at("theirs")));
    }
}

// Sets an environment variable for one test and restores it afterwards.
class ScopedEnvironment {
public:
    // A null value unsets the variable, while an empty value that is not null sets it to empty.
    // had_ and old_ record the earlier state for the destructor.
    ScopedEnvironment(const char* name, const QByteArray& value)
        : name_(name), had_(qEnvironmentVariableIsSet(name)), old_(qgetenv(name)) {
        value.isNull() ? qunsetenv(name) : qputenv(name, value);
    }
    ~ScopedEnvironment() { had_ ? qputenv(name_, old_) : qunsetenv(name_); }

private:
    const char* name_;
    bool had_;
    QByteArray old_;
};

TEST(SingleInstanceSocketPath, ASquattedTemporaryFolderIsNotUsed) {
    if (::getuid() != 0)
        GTEST_SKIP() << "needs root to make a folder owned by another user";
    // Without XDG_RUNTIME_DIR, Qt falls back to <tmp>/runtime-<user>; another user made it
    // first, so there is no runtime folder and the socket must not move to <tmp>.
    QTemporaryDir tmp;
    QTemporaryDir cache;
    // QByteArray() is null, so XDG_RUNTIME_DIR is removed for this test. These objects are
    // destroyed before the temporary folders, so the variables are restored first.
    ScopedEnvironment noRuntime("XDG_RUNTIME_DIR", QByteArray());
    ScopedEnvironment tmpDir("TMPDIR", tmp.path().toUtf8());
    ScopedEnvironment cacheHome("XDG_CACHE_HOME", cache.path().toUtf8());
    // runtime-root is the name of Qt's fallback folder when the test runs as root.
    const QByteArray squatted = QFile::encodeName(tmp.filePath(QStringLiteral("runtime-root")));
    ASSERT_EQ(::mkdir(squatted.constData(), 0777), 0);
    ASSERT_EQ(::chown(squatted.constData(), 65534, 65534), 0);
    // Checked as a precondition, so the test stops if Qt would have used the folder after all.
    ASSERT_TRUE(QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).isEmpty());

    // The path must fall back to the cache folder and not to the temporary folder. The folder it
    // lands in must be private to this user.
    const QString path = SingleInstance::defaultSocketPath();
    EXPECT_FALSE(path.startsWith(tmp.path())) << path.toStdString();
    EXPECT_TRUE(path.startsWith(cache.path())) << path.toStdString();
    struct stat status {};
    ASSERT_EQ(::lstat(QFile::encodeName(QFileInfo(path).path()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    EXPECT_EQ(status.st_uid, ::getuid());
}

} // namespace
