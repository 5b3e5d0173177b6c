#pragma once
#include <QString>
#include <QStringList>

namespace modOrdner {

// The folder chooser, owned by the active window, with Title as its caption, open in
// StartFolder (the home folder when that is empty or no folder). The chosen folder comes
// back with one final "/" ("/" for the root); a cancelled chooser gives "".
QString BrowseForFolder(const QString &Title, const QString &StartFolder = QString());

// Test seam of the folder chooser. While an object lives, BrowseForFolder opens no
// window: it records the title and takes the next queued folder ("" once the queue is
// empty, which is what Cancel gives). For tests only.
class FolderChooserSeam
{
public:
    explicit FolderChooserSeam(const QStringList &answers = {});
    ~FolderChooserSeam();
    FolderChooserSeam(const FolderChooserSeam &) = delete;
    FolderChooserSeam &operator=(const FolderChooserSeam &) = delete;

    void answer(const QString &folder);
    const QStringList &titles() const { return m_titles; }
    const QStringList &startFolders() const { return m_startFolders; }  // as the chooser would open

    static FolderChooserSeam *active();
    QString take(const QString &title, const QString &startFolder = QString());

private:
    QStringList m_answers;
    QStringList m_titles;
    QStringList m_startFolders;
    FolderChooserSeam *m_previous = nullptr;
};

}  // namespace modOrdner
