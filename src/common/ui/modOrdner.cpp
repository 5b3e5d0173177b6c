/*
 * Asks for a folder through the system's chooser or, while a FolderChooserSeam lives, takes the
 * next queued answer; both results get the same final slash. The seams form a stack through
 * g_seam, so nested ones must be destroyed in reverse order of creation.
 */
#include "common/ui/modOrdner.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QFileDialog>

namespace modOrdner {

namespace {
FolderChooserSeam *g_seam = nullptr;
}

QString BrowseForFolder(const QString &Title, const QString &StartFolder)
{
    // Never the process's working folder, which means nothing to the user.
    const QString start = !StartFolder.isEmpty() && QFileInfo(StartFolder).isDir() ? StartFolder : QDir::homePath();
    QString folder = g_seam ? g_seam->take(Title, start)
                            : QFileDialog::getExistingDirectory(QApplication::activeWindow(), Title, start);
    if (folder.isEmpty())
        return QString();
    // "/home/a" becomes "/home/a/", while the root "/" already ends in a slash and is not doubled.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

FolderChooserSeam::FolderChooserSeam(const QStringList &answers) : m_answers(answers), m_previous(g_seam)
{
    g_seam = this;
}

FolderChooserSeam::~FolderChooserSeam()
{
    // Puts the enclosing seam back in force, or the real chooser when there was none.
    g_seam = m_previous;
}

void FolderChooserSeam::answer(const QString &folder)
{
    m_answers.append(folder);
}

FolderChooserSeam *FolderChooserSeam::active()
{
    return g_seam;
}

QString FolderChooserSeam::take(const QString &title, const QString &startFolder)
{
    // Recorded even when the queue is empty, so cancelled calls show up in the lists too.
    m_titles.append(title);
    m_startFolders.append(startFolder);
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}

}  // namespace modOrdner
