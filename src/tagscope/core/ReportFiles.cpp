#include "ReportFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include "ExifToolText.h"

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
    if (m_dir)
        m_dir->setAutoRemove(!m_keep);
}

bool ReportFiles::samePath(const QString &a, const QString &b)
{
    return absolute(a) == absolute(b);
}

QString ReportFiles::cachedReport(const QString &picturePath)
{
    const QString text = ExifToolText::textFileName(picturePath);
    return samePath(text, picturePath) ? QString() : text;
}

QString ReportFiles::outputFolder(const QString &picturePath, const QString &language)
{
    if (language == QLatin1String("de") && !cachedReport(picturePath).isEmpty())
        return QString();
    return ensurePrivateFolder() ? m_dir->path() : QString();
}

QString ReportFiles::report(const QString &picturePath, const QString &language)
{
    if (language == QLatin1String("de") && !cachedReport(picturePath).isEmpty())
        return absolute(cachedReport(picturePath));
    if (!ensurePrivateFolder())
        return QString();
    return ExifToolText::textFileNameIn(m_dir->path(), picturePath);
}

void ReportFiles::beforeRun(const QString &target)
{
    m_pending = absolute(target);
    m_pendingExisted = QFileInfo::exists(m_pending);
}

void ReportFiles::afterRun(const QString &target)
{
    const QString path = absolute(target);
    if (path != m_pending)
        return;
    if ((!m_pendingExisted || inPrivateFolder(path)) && QFileInfo::exists(path))
        m_created.insert(path);
    m_pending.clear();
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

void ReportFiles::setKeepPrivateFolder(bool keep)
{
    m_keep = keep;
}

QString ReportFiles::privateFolder() const
{
    return m_dir ? m_dir->path() : QString();
}

bool ReportFiles::ensurePrivateFolder()
{
    if (m_dir && m_dir->isValid())
        return true;
    m_dir = std::make_unique<QTemporaryDir>(QDir(m_tempParent).filePath(QStringLiteral("tagscope-XXXXXX")));
    return m_dir->isValid();
}

bool ReportFiles::inPrivateFolder(const QString &path) const
{
    return m_dir && m_dir->isValid() && QFileInfo(path).absolutePath() == QFileInfo(m_dir->path()).absoluteFilePath();
}
