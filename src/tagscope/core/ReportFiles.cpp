/*
 * Decides where a report is written and which files may be overwritten or deleted. A run goes
 * through prepare(), then ExifTool, then finish(), which puts the part file in the report's place.
 * The set of created absolute paths links the steps: finish() fills it, and mayReplace() and
 * removeIfOwn() consult it. The private folder is made only when the place beside the picture is
 * refused.
 */
#include "tagscope/core/ReportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "common/core/ExifToolText.h"

namespace {

QString absolute(const QString &path)
{
    return QFileInfo(path).absoluteFilePath();
}

}  // namespace

ReportFiles::ReportFiles(const QString &tempParent)
    : m_tempParent(tempParent.isEmpty() ? QDir::tempPath() : tempParent)
{
}

ReportFiles::~ReportFiles()
{
    removePrivateFolder();
}

bool ReportFiles::samePath(const QString &a, const QString &b)
{
    // Compares path text made absolute; symbolic links are not resolved, so two names of one file
    // count as different.
    return absolute(a) == absolute(b);
}

QString ReportFiles::cachedReport(const QString &picturePath)
{
    const QString text = ExifToolText::textFileName(picturePath);
    return samePath(text, picturePath) ? QString() : text;
}

bool ReportFiles::mayReplace(const QString &path) const
{
    const QFileInfo info(path);
    // exists() follows a link and is false for a dangling one, so the link itself is asked for
    // too; otherwise its place would count as free.
    if (!info.exists() && !info.isSymLink())
        return true;
    if (isOwn(path))
        return true;
    // A regular file only: an ExifTool report, or an empty file that holds nothing.
    if (info.isSymLink() || !info.isFile())
        return false;
    return info.size() == 0 || ExifToolText::looksLikeReport(path);
}

ReportFiles::Run ReportFiles::prepare(const QString &picturePath)
{
    Run run;
    const QString beside = cachedReport(picturePath);
    if (!beside.isEmpty() && mayReplace(beside)) {
        const ExifToolText::PartFile part = ExifToolText::partFile(picturePath);
        run = {part.target, part.path, absolute(beside)};
        return run;
    }
    if (!ensurePrivateFolder())
        return run;
    // Here the part file is also written inside the private folder, so nothing is put beside the
    // picture.
    const ExifToolText::PartFile part = ExifToolText::partFile(picturePath, m_dir->path());
    if (part.target.isEmpty())
        return run;
    run = {part.target, part.path, ExifToolText::textFileNameIn(m_dir->path(), picturePath)};
    return run;
}

bool ReportFiles::finish(const Run &run, bool succeeded)
{
    // prepare() leaves the report empty when no private folder or target could be had.
    if (run.report.isEmpty())
        return false;
    const QString report = absolute(run.report);
    const bool privateReport = inPrivateFolder(report);
    // The window closed while the run went on: its folder goes again.
    if (!m_removedFolder.isEmpty() && QFileInfo(report).absolutePath() == m_removedFolder) {
        QDir(m_removedFolder).removeRecursively();
        return false;
    }
    // What is at the report's place may have changed while ExifTool ran.
    const bool allowed = privateReport || mayReplace(report);
    // Must be read before finishReport(), which puts a file there. A foreign report that was
    // merely replaced is thus not entered as created, and removeIfOwn() leaves it alone.
    const bool existed = QFileInfo::exists(report);
    if (!ExifToolText::finishReport(run.part, report, succeeded && allowed))
        return false;
    if (!existed || privateReport)
        m_created.insert(report);
    return true;
}

bool ReportFiles::isOwn(const QString &path) const
{
    return !path.isEmpty() && m_created.contains(absolute(path));
}

bool ReportFiles::removeIfOwn(const QString &path)
{
    if (!isOwn(path))
        return false;
    const QString p = absolute(path);
    m_created.remove(p);
    return QFile::remove(p);
}

void ReportFiles::removePrivateFolder()
{
    if (!m_dir)
        return;
    // The path is noted before reset(), which destroys the object that knows it; finish() needs it
    // to recognise a late run.
    if (m_dir->isValid())
        m_removedFolder = QFileInfo(m_dir->path()).absoluteFilePath();
    m_dir.reset();  // removes the folder with what is in it
}

QString ReportFiles::privateFolder() const
{
    return m_dir ? m_dir->path() : QString();
}

bool ReportFiles::ensurePrivateFolder()
{
    // A folder object whose creation failed is invalid and gets replaced, so each call tries
    // again.
    if (m_dir && m_dir->isValid())
        return true;
    m_dir = std::make_unique<QTemporaryDir>(QDir(m_tempParent).filePath(QStringLiteral("tagscope-XXXXXX")));
    return m_dir->isValid();
}

bool ReportFiles::inPrivateFolder(const QString &path) const
{
    return m_dir && m_dir->isValid() && QFileInfo(path).absolutePath() == QFileInfo(m_dir->path()).absoluteFilePath();
}
