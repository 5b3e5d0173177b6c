/*
 * Records what stands at a path and uses that record to decide where a save may go.
 * GuardedSave::write takes a fresh stamp, compares it with the one the caller kept, and picks the
 * file itself, the earlier side file or a new numbered name; AtomicSave then does the writing. The
 * stamp it returns belongs into the caller's next save as expected or beside, or else the caller's
 * own write would look like a foreign change.
 */
#include "platform/FileStamp.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include "platform/AtomicSave.h"

FileStamp FileStamp::of(const QString &path)
{
    FileStamp s;
    // Made absolute so that sameAs can compare paths as text and a later change of the working
    // directory does not matter.
    s.path = QFileInfo(path).absoluteFilePath();
    struct stat folder {};
    s.folderExists = ::stat(QFile::encodeName(QFileInfo(s.path).absolutePath()).constData(), &folder) == 0 &&
                     S_ISDIR(folder.st_mode);
    struct stat st {};
    // lstat: a link is stamped as the link; a link loop or a dangling link is still "something".
    if (::lstat(QFile::encodeName(s.path).constData(), &st) != 0)
        return s;
    // A link that resolves gets its target's data, so a change to the target shows; a dangling one
    // keeps its own data and still counts as existing.
    if (S_ISLNK(st.st_mode)) {
        struct stat target {};
        if (::stat(QFile::encodeName(s.path).constData(), &target) == 0)
            st = target;
    }
    s.exists = true;
    s.device = static_cast<quint64>(st.st_dev);
    s.inode = static_cast<quint64>(st.st_ino);
    s.size = static_cast<qint64>(st.st_size);
    // Seconds and nanoseconds in one number: 5 s and 20 ns give 5000000020.
    s.modifiedNs = static_cast<qint64>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    s.mode = static_cast<quint32>(st.st_mode);
    return s;
}

bool FileStamp::sameAs(const FileStamp &o) const
{
    if (path != o.path || folderExists != o.folderExists || exists != o.exists)
        return false;
    if (!exists)
        return true;
    return device == o.device && inode == o.inode && size == o.size && modifiedNs == o.modifiedNs && mode == o.mode;
}

namespace GuardedSave {

QString besidePath(const QString &path)
{
    const QFileInfo info(path);
    const QString folder = info.absolutePath() + u'/';
    const QString name = info.fileName();
    const qsizetype dot = name.lastIndexOf(u'.');
    // A dot in first place starts no extension: ".liste" becomes ".liste (1)", while "a.tar.gz"
    // becomes "a.tar (1).gz".
    const QString stem = dot > 0 ? name.left(dot) : name;
    const QString ext = dot > 0 ? name.mid(dot) : QString();
    for (int n = 1;; ++n) {
        const QString candidate = folder + stem + QStringLiteral(" (%1)").arg(n) + ext;
        struct stat st {};
        if (::lstat(QFile::encodeName(candidate).constData(), &st) != 0)
            return candidate;
    }
}

Result write(const QByteArray &data, const FileStamp &expected, const FileStamp &beside)
{
    // A short write makes the writer return false, which cancels the save.
    return write([&data](QIODevice &dev) { return dev.write(data) == data.size(); }, expected, beside);
}

Result write(const std::function<bool(QIODevice &)> &writer, const FileStamp &expected, const FileStamp &beside)
{
    Result r;
    if (!expected.folderExists) {
        r.outcome = Result::Outcome::FolderWasMissing;
        return r;
    }
    QString target = expected.path;
    const FileStamp now = FileStamp::of(expected.path);
    // A file removed since is no loss: the list takes its place again.
    const bool free = !now.exists && now.folderExists;
    // A file that appeared where none was expected also ends up here, because the exists flags
    // differ.
    if (!free && !now.sameAs(expected)) {
        r.outcome = Result::Outcome::WrittenBeside;
        // Reusing an untouched side file keeps repeated saves from piling up as (1), (2), (3); if
        // it changed as well, a new name is taken.
        if (beside.taken() && FileStamp::of(beside.path).sameAs(beside)) {
            target = beside.path;
        } else {
            target = besidePath(expected.path);
            r.newBeside = true;
        }
    } else {
        r.outcome = Result::Outcome::Written;
    }
    const AtomicSave::Result saved = AtomicSave::write(target, writer);
    if (!saved.ok) {
        r.outcome = Result::Outcome::Failed;
        r.newBeside = false;
        r.error = saved.error;
        return r;
    }
    r.writtenTo = target;
    // Stamped only after the write, since the replacing file has its own inode and time.
    r.stamp = FileStamp::of(target);
    return r;
}

QString besideNotice(const QString &path, const QString &writtenTo)
{
    return QStringLiteral("\"%1\" wurde auf der Festplatte geändert, seit das Programm sie gelesen hat, "
                          "und wird nicht überschrieben.\r\n\r\nDie Liste wurde stattdessen gespeichert unter:\r\n%2")
        .arg(QFileInfo(path).fileName(), writtenTo);
}

QString folderMissingNotice(const QString &path)
{
    return QStringLiteral("Der Ordner fehlte, als die Liste gelesen wurde; \"%1\" wird dort nicht gespeichert:\r\n%2")
        .arg(QFileInfo(path).fileName(), QFileInfo(path).absolutePath());
}

}  // namespace GuardedSave
