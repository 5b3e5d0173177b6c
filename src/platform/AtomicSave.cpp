#include "platform/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace AtomicSave {

namespace {

QString systemError(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

// The rename is only as durable as the folder entry that names the new file.
void syncFolderOf(const QString &path)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(path).absolutePath());
    const int fd = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace

Result write(const QString &path, const std::function<bool(QIODevice &)> &writer, Durability durability)
{
    Result r;
    QSaveFile file(path);
    // Keep the mode of an existing file (a settings file may be 0600).
    if (!file.open(QIODevice::WriteOnly)) {
        r.error = file.errorString();
        return r;
    }
    bool written = false;
    try {
        written = writer(file);
    } catch (...) {
        written = false;
    }
    if (!written || file.error() != QFileDevice::NoError) {
        r.error = file.error() != QFileDevice::NoError ? file.errorString()
                                                       : QStringLiteral("Schreiben abgebrochen");
        file.cancelWriting();
        return r;
    }
    // Qt 6.4's commit() renames even when the write of its last buffer fails (a full
    // disk), so a small file would become empty. Everything goes out and onto the disk
    // here, and commit() is left with nothing to do but the rename.
    if (!file.flush() || file.error() != QFileDevice::NoError) {
        r.error = file.errorString();
        file.cancelWriting();
        return r;
    }
    int synced = 0;
    while (durability == Durability::Synced && (synced = ::fsync(file.handle())) != 0 && errno == EINTR) {
    }
    if (synced != 0) {
        r.error = systemError(errno);
        file.cancelWriting();
        return r;
    }
    if (!file.commit() || file.error() != QFileDevice::NoError) {
        r.error = file.errorString();
        return r;
    }
    if (durability == Durability::Synced)
        syncFolderOf(path);
    r.ok = true;
    return r;
}

Result write(const QString &path, const QByteArray &data)
{
    return write(path, [&data](QIODevice &dev) { return dev.write(data) == data.size(); });
}

Result copy(const QString &source, const QString &target)
{
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly)) {
        Result r;
        r.error = in.errorString();
        return r;
    }
    return write(target, [&in](QIODevice &out) {
        char buf[64 * 1024];
        for (;;) {
            const qint64 n = in.read(buf, sizeof buf);
            if (n < 0)
                return false;
            if (n == 0)
                return true;
            if (out.write(buf, n) != n)
                return false;
        }
    });
}

}  // namespace AtomicSave
