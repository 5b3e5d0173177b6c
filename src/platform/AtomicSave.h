#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <functional>

// Every file the suite writes goes through here: the data goes to a temporary file
// beside the target, which replaces the target only when everything was written.
// A failed write leaves the old file as it was.
namespace AtomicSave {

struct Result {
    bool ok = false;
    QString error;  // empty when ok
    explicit operator bool() const { return ok; }
};

// Synced: the data is on the disk before it replaces the old file. Cache: a file that can
// be made again (a thumbnail) is not waited for; a full disk still fails its save.
enum class Durability { Synced, Cache };

// The writer streams into the temporary file; returning false cancels the save.
Result write(const QString &path, const std::function<bool(QIODevice &)> &writer,
             Durability durability = Durability::Synced);
Result write(const QString &path, const QByteArray &data);

// Copies a file the same way (the target is replaced only by a complete copy).
Result copy(const QString &source, const QString &target);

}  // namespace AtomicSave
