/*
 * Small system helpers: host name, waiting for a process, GUID text and splitting of paths at "/".
 */
#include <QSysInfo>
#include <QUuid>

#include "common/core/modDesktop3.h"

namespace modDesktop3 {

QString ComputerName()
{
    return QSysInfo::machineHostName();
}

ProcessResult WaitForProcess(qint64 TaskId, ProcessRunner &runner, int timeoutMs)
{
    // An id of 0 or less never reaches the runner; the caller gets a result with an error text
    // instead.
    if (TaskId <= 0) {
        ProcessResult none;
        none.errorText = QStringLiteral("no process to wait for");
        return none;
    }
    return runner.waitForPid(TaskId, timeoutMs);
}

QString NewGuidText()
{
    return QUuid::createUuid().toString(QUuid::WithBraces).toUpper().replace(u'-', u'_');
}

QString FileNameFromPath(const QString &Path)
{
    // Without a slash lastIndexOf gives -1, so the whole text is the file name and FolderFromPath
    // returns nothing. "a/b.txt" splits into "a/" and "b.txt".
    return Path.mid(Path.lastIndexOf(u'/') + 1);
}

QString FolderFromPath(const QString &Path)
{
    return Path.left(Path.lastIndexOf(u'/') + 1);
}

QString LastFolderName(const QString &Path)
{
    // A folder path ends with "/"; one without it still names its last folder.
    const QString folder = Path.endsWith(u'/') ? Path.chopped(1) : Path;
    return FileNameFromPath(folder);
}

}  // namespace modDesktop3
