#include "platform/SingleInstance.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QEventLoop>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QPointer>
#include <QTimer>
#include <QtEndian>

#include <functional>

#include <unistd.h>

// Wire form of a command: 4-byte big-endian length, then the UTF-8 text. The primary
// answers each command with one byte, so the sender knows it arrived.
namespace {

constexpr char kAck = '+';
constexpr qint32 kMaxCommand = 64 * 1024;

QByteArray frame(const QString &command)
{
    const QByteArray text = command.toUtf8();
    QByteArray out(4, '\0');
    qToBigEndian<qint32>(qint32(text.size()), out.data());
    return out + text;
}

bool isPlainName(const QString &title)
{
    for (const QChar c : title) {
        if (!(c.isLetterOrNumber() && c.unicode() < 128) && c != u'-' && c != u'_')
            return false;
    }
    return !title.isEmpty();
}

// Waits with events running, so that a primary in this same process can answer.
bool waitFor(QLocalSocket &socket, int timeoutMs, const std::function<bool()> &done)
{
    if (done())
        return true;
    QEventLoop loop;
    QTimer timer;
    timer.setSingleShot(true);
    QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
    QObject::connect(&socket, &QLocalSocket::readyRead, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&socket, &QLocalSocket::bytesWritten, &loop, [&] {
        if (done())
            loop.quit();
    });
    QObject::connect(&socket, &QLocalSocket::disconnected, &loop, &QEventLoop::quit);
    timer.start(timeoutMs);
    loop.exec();
    return done();
}

// True when a primary listens on the name (connecting alone tells; nothing is sent).
bool someoneListens(const QString &name)
{
    QLocalSocket probe;
    probe.connectToServer(name);
    const bool up = probe.waitForConnected(1000);
    probe.abort();
    return up;
}

}  // namespace

std::unique_ptr<SingleInstance> SingleInstance::create(const QString &title)
{
    return std::make_unique<LocalSocketSingleInstance>(title);
}

QString SingleInstance::serverName(const QString &title)
{
    const QString part = isPlainName(title) ? title : QString::fromLatin1(title.toUtf8().toHex());
    const QString name = QStringLiteral("raderuzado-suite-%1-%2").arg(part).arg(::getuid());
    // The user's runtime folder is private to the user; without one Qt uses the temp folder.
    // A socket path has room for 107 bytes: where the readable name does not fit, a short
    // one made from it does, so the socket stays in the private folder.
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty() && QFileInfo(runtime).isDir()) {
        const QString hashed = QStringLiteral("rzs-") +
            QString::fromLatin1(QCryptographicHash::hash(name.toUtf8(), QCryptographicHash::Sha256).toHex().left(16));
        for (const QString &candidate : {name, hashed}) {
            const QString path = QDir(runtime).filePath(candidate);
            if (QFile::encodeName(path).size() < 100)
                return path;
        }
    }
    return name;
}

QString SingleInstance::lockPath(const QString &title)
{
    const QString name = serverName(title);
    if (QDir::isAbsolutePath(name))
        return name + QStringLiteral(".lock");
    return QDir(QDir::tempPath()).filePath(name + QStringLiteral(".lock"));
}

LocalSocketSingleInstance::LocalSocketSingleInstance(const QString &title, QObject *parent)
    : SingleInstance(parent), m_name(serverName(title)), m_lockPath(lockPath(title))
{
}

LocalSocketSingleInstance::~LocalSocketSingleInstance()
{
    if (m_server)
        m_server->close();  // removes the socket file
    // m_lock unlocks when it goes, after the socket is gone.
}

bool LocalSocketSingleInstance::tryBecomePrimary()
{
    if (m_server || m_alone)
        return true;
    // Only the holder of the lock may listen: checking for a listener and then listening
    // leaves a gap in which a second start could do the same.
    auto lock = std::make_unique<QLockFile>(m_lockPath);
    lock->setStaleLockTime(0);  // a live primary holds it for as long as it runs
    if (!lock->tryLock(0)) {
        if (lock->error() == QLockFile::LockFailedError)
            return false;
        // No lock to be had (a read-only folder): the socket alone decides, as before.
        qWarning("SingleInstance: cannot lock %s", qPrintable(m_lockPath));
        lock.reset();
    }
    if (someoneListens(m_name))
        return false;
    auto *server = new QLocalServer(this);
    server->setSocketOptions(QLocalServer::UserAccessOption);
    if (!server->listen(m_name)) {
        // A file left by an instance that died: take it over, but only when nobody answers
        // on it (another instance may have started a moment ago).
        const bool inUse = server->serverError() == QAbstractSocket::AddressInUseError;
        if (inUse && someoneListens(m_name)) {
            delete server;
            return false;
        }
        if (inUse)
            QLocalServer::removeServer(m_name);
        if (!inUse || !server->listen(m_name)) {
            // No socket to be had: the program runs on its own rather than not at all.
            qWarning("SingleInstance: cannot listen on %s: %s", qPrintable(m_name), qPrintable(server->errorString()));
            delete server;
            m_alone = true;
            m_lock = std::move(lock);
            return true;
        }
    }
    m_server = server;
    m_lock = std::move(lock);
    connect(m_server, &QLocalServer::newConnection, this, &LocalSocketSingleInstance::acceptConnection);
    return true;
}

bool LocalSocketSingleInstance::isPrimary() const
{
    return m_server != nullptr || m_alone;
}

bool LocalSocketSingleInstance::sendToPrimary(const QString &command, int timeoutMs)
{
    if (isPrimary())
        return false;  // we are the primary ourselves
    QElapsedTimer clock;
    clock.start();
    QLocalSocket socket;
    socket.connectToServer(m_name);
    if (!socket.waitForConnected(timeoutMs))
        return false;
    socket.write(frame(command));
    const int left = std::max(1, timeoutMs - int(clock.elapsed()));
    const bool answered = waitFor(socket, left, [&] { return socket.bytesAvailable() > 0; });
    const bool ok = answered && socket.read(1) == QByteArray(1, kAck);
    socket.abort();
    return ok;
}

void LocalSocketSingleInstance::acceptConnection()
{
    while (QLocalSocket *socket = m_server->nextPendingConnection()) {
        connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
        connect(socket, &QLocalSocket::readyRead, this, [this, socket] {
            QStringList commands;
            while (socket->bytesAvailable() >= 4) {
                const QByteArray head = socket->peek(4);
                const qint32 size = qFromBigEndian<qint32>(head.constData());
                if (size < 0 || size > kMaxCommand) {
                    socket->abort();
                    break;
                }
                if (socket->bytesAvailable() < 4 + size)
                    break;
                socket->read(4);
                commands << QString::fromUtf8(socket->read(size));
                socket->write(QByteArray(1, kAck));
            }
            socket->flush();
            // A handler may end the program ("quit"): nothing here is touched after that.
            const QPointer<LocalSocketSingleInstance> self(this);
            for (const QString &command : commands) {
                if (!self)
                    return;
                Q_EMIT commandReceived(command);
            }
        });
    }
}
