#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QFuture>
#include <QSet>
#include <QString>
#include <QStringView>

// Which pictures are in a folder: a regular file of that name (a link to one counts; a
// hidden file counts, a folder does not). A name is there exactly when the folder's path
// followed by the name is: names are compared as the bytes the file system holds, so a
// name that is no valid text of the system's encoding is found only by those bytes. The
// first few names are asked of the folder one by one; from then on the folder is listed
// once and the rest are looked up in that listing. A caller that expects a long list has
// the folder listed on a thread of its own meanwhile.
class PictureFolderNames
{
public:
    explicit PictureFolderNames(const QString &folder, bool listAhead = false);
    ~PictureFolderNames();
    PictureFolderNames(const PictureFolderNames &) = delete;
    PictureFolderNames &operator=(const PictureFolderNames &) = delete;

    // name: a plain file name, encoded as the file system's names are.
    bool contains(QByteArrayView name);

    // Until a listing asked for ahead is done; after it, `has` may be asked from several
    // threads at once. Never switches to a listing by itself.
    void wait();
    bool has(QByteArrayView name) const;

    // The name as the file system holds it, made in `buffer` (ASCII needs no encoder).
    static QByteArrayView encoded(QStringView name, QByteArray &buffer);

    // Asked one by one up to this many names.
    static constexpr int SingleLookups = 256;

private:
    bool isRegularFile(QByteArrayView name) const;
    bool list();

    QByteArray m_folder;  // encoded, ending in "/"
    enum class State { Asking, Listed, Unlistable };  // Unlistable: asked one by one
    State m_state = State::Asking;
    int m_asked = 0;
    QByteArray m_bytes;        // every listed name, one after the other
    QSet<QByteArray> m_names;  // the listing: views into m_bytes
    QFuture<bool> m_listing;   // list() on its own thread
    bool m_listingAhead = false;
};
