#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <future>

// Which pictures are in a folder: a regular file of that name (a link to one counts; a
// hidden file counts, a folder does not). The first few names are asked of the folder one
// by one; from then on the folder is listed once and the rest are looked up in that
// listing. Names are compared as the bytes the file system holds. A caller that expects a
// long list has the folder listed on a thread of its own meanwhile.
class PictureFolderNames
{
public:
    explicit PictureFolderNames(const QString &folder, bool listAhead = false);
    ~PictureFolderNames();
    PictureFolderNames(const PictureFolderNames &) = delete;
    PictureFolderNames &operator=(const PictureFolderNames &) = delete;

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
    bool listed(QByteArrayView name) const;

    // The listing: every name in m_bytes, found through an open-addressing table whose slots
    // hold a part of the name's hash, so that a probe seldom has to look at the name.
    struct Name
    {
        qsizetype from;
        qsizetype length;
    };
    struct Slot
    {
        quint32 hash = 0;
        quint32 name = 0;  // 1 + index into m_spans; 0: empty
    };
    QByteArray m_bytes;
    QList<Name> m_spans;
    QList<Slot> m_slots;  // a power of two, at most half full
    std::future<bool> m_listing;   // list() on its own thread
};
