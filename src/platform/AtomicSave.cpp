#include "platform/AtomicSave.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace AtomicSave {

Result write(const QString &path, const std::function<bool(QIODevice &)> &writer)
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
    if (!file.commit()) {
        r.error = file.errorString();
        return r;
    }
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
