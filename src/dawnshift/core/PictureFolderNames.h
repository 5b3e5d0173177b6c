#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QSet>
#include <QString>

// Which pictures are in a folder: a regular file of that name (a link to one counts; a
// hidden file counts, a folder does not). The first few names are asked of the folder one
// by one; from then on the folder is listed once and the rest are looked up in that
// listing. Names are compared as the bytes the file system holds.
class PictureFolderNames
{
public:
    explicit PictureFolderNames(const QString &folder);

    // name: a plain file name, encoded as the file system's names are.
    bool contains(QByteArrayView name);

    // Asked one by one up to this many names.
    static constexpr int SingleLookups = 256;

private:
    bool isRegularFile(QByteArrayView name) const;
    bool list();

    QByteArray m_folder;  // encoded, ending in "/"
    enum class State { Asking, Listed, Unlistable };  // Unlistable: asked one by one
    State m_state = State::Asking;
    int m_asked = 0;
    QByteArray m_bytes;   // the listed names, one after another
    QSet<QByteArrayView> m_names;  // views into m_bytes
};
