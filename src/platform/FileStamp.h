#pragma once
#include <QByteArray>
#include <QIODevice>
#include <QString>
#include <QtGlobal>
#include <functional>

// What stood at a path when a program last read or wrote a file there. A list is saved over
// its file only while the file is still that one: a file that appeared or changed since (a
// share mounted late, a sync, a restore) is never overwritten.
struct FileStamp
{
    QString path;               // empty: no stamp taken
    bool folderExists = false;  // the file's folder was there
    bool exists = false;        // anything at the path (a file, a FIFO, a link, ...)
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = 0;
    qint64 modifiedNs = 0;
    quint32 mode = 0;

    bool taken() const { return !path.isEmpty(); }
    // The state on disk now.
    static FileStamp of(const QString &path);
    // The same file, unchanged (or still nothing there), in the same folder.
    bool sameAs(const FileStamp &other) const;
};

// Saving a list file over the file it was read from.
namespace GuardedSave {

struct Result
{
    enum class Outcome {
        Written,          // over `path`
        WrittenBeside,    // the file had changed on disk: the list went to `writtenTo`
        FolderWasMissing, // the folder was not there when the list was read: nothing written
        Failed
    };
    Outcome outcome = Outcome::Failed;
    QString writtenTo;
    QString error;      // when Failed
    FileStamp stamp;    // of the file written, when written
    bool newBeside = false;  // WrittenBeside into a file of a new name

    bool written() const { return outcome == Outcome::Written || outcome == Outcome::WrittenBeside; }
};

// Writes `data` atomically over `expected.path` while the file there is still `expected`
// (or nothing is there now);
// otherwise into `beside` when that is still the file last written beside, or else into a
// new file besidePath() names. A folder that was missing when `expected` was taken is never
// written into.
Result write(const QByteArray &data, const FileStamp &expected, const FileStamp &beside = {});
// The same with the data streamed by `writer` (see AtomicSave::write).
Result write(const std::function<bool(QIODevice &)> &writer, const FileStamp &expected, const FileStamp &beside = {});

// "<name> (1).<ext>" beside the file, with the first number that is free.
QString besidePath(const QString &path);

// The user's notice of a list that went beside its file.
QString besideNotice(const QString &path, const QString &writtenTo);
// The notice of a list not written because its folder was missing when it was read.
QString folderMissingNotice(const QString &path);

// Carries a save's outcome into a list file's write result (ok, refused, onDisk, beside,
// notice), the same for every list. False when the save failed: the caller sets its error.
template <class WriteResult>
bool takeOutcome(const Result &saved, const QString &path, WriteResult &r)
{
    switch (saved.outcome) {
    case Result::Outcome::Written:
        r.onDisk = saved.stamp;
        r.ok = true;
        return true;
    case Result::Outcome::WrittenBeside:
        r.beside = saved.stamp;
        r.ok = true;
        if (saved.newBeside)
            r.notice = besideNotice(path, saved.writtenTo);
        return true;
    case Result::Outcome::FolderWasMissing:
        r.refused = true;
        r.notice = folderMissingNotice(path);
        return true;
    case Result::Outcome::Failed:
        break;
    }
    return false;
}

}  // namespace GuardedSave
