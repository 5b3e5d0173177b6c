/*
 * Asks for a folder, through the file dialog or, while a FolderChooserSeam lives, from its queued
 * answers.
 */
#include "modOrdner.h"

#include <QApplication>
#include <QFileDialog>

namespace modOrdner {

namespace {
FolderChooserSeam *g_seam = nullptr;
}

QString BrowseForFolder(const QString &Title)
{
    QString folder = g_seam ? g_seam->take(Title)
                            : QFileDialog::getExistingDirectory(QApplication::activeWindow(), Title);
    if (folder.isEmpty())
        return QString();
    // Callers can append a file name directly; the root "/" is not doubled.
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

// Remembers the seam active before it, so seams can nest. They must be destroyed in reverse order,
// or g_seam would point to a dead one.
FolderChooserSeam::FolderChooserSeam(const QStringList &answers) : m_answers(answers), m_previous(g_seam)
{
    g_seam = this;
}

FolderChooserSeam::~FolderChooserSeam()
{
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

QString FolderChooserSeam::take(const QString &title)
{
    m_titles.append(title);
    // An exhausted queue answers like a cancelled dialog.
    return m_answers.isEmpty() ? QString() : m_answers.takeFirst();
}

}  // namespace modOrdner
