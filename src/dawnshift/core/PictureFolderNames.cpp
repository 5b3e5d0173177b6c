/*
 * Tells whether a folder holds a regular file of a given name. The first lookups ask the file
 * system one by one; once they exceed SingleLookups, the whole folder is listed into a hash table,
 * or a listing begun ahead on another thread is collected. If the folder can't be listed, single
 * lookups go on. Names are compared as encoded bytes.
 */
#include "dawnshift/core/PictureFolderNames.h"

#include <QFile>
#include <QHashFunctions>
#include <dirent.h>
#include <sys/stat.h>

PictureFolderNames::PictureFolderNames(const QString &folder, bool listAhead) : m_folder(QFile::encodeName(folder))
{
    // Listing a folder of many thousand files takes as long as reading their list.
    if (listAhead)
        m_listing = std::async(std::launch::async, [this] { return list(); });
}

PictureFolderNames::~PictureFolderNames()
{
    // The listing thread fills this object's members, so they must outlive it. Once contains() has
    // collected the result, the future is no longer valid and there is nothing to wait for.
    if (m_listing.valid())
        m_listing.wait();
}

bool PictureFolderNames::isRegularFile(QByteArrayView name) const
{
    // Folder and name are joined as they are, so the folder must end in "/". stat() follows links:
    // a link to a file counts, a link to a folder does not.
    const QByteArray path = m_folder + name;
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PictureFolderNames::contains(QByteArrayView name)
{
    if (name.isEmpty())
        return false;
    // get() waits for the thread and may be called only once; leaving the Asking state ensures
    // that. Until then the table belongs to the thread and is not read here.
    if (m_state == State::Asking && ++m_asked > SingleLookups)
        m_state = (m_listing.valid() ? m_listing.get() : list()) ? State::Listed : State::Unlistable;
    if (m_state == State::Listed)
        return listed(name);
    return isRegularFile(name);
}

bool PictureFolderNames::list()
{
    DIR *dir = ::opendir(m_folder.constData());
    if (!dir)
        return false;
    const auto add = [&](QByteArrayView name) {
        // An offset is stored instead of a pointer, because the buffer may move as it grows.
        m_spans.append({m_bytes.size(), name.size()});
        m_bytes.append(name);
    };
    while (const dirent *d = ::readdir(dir)) {
        const QByteArrayView name(d->d_name);
        // The entry type usually saves a stat() call; only links and file systems that report no
        // type need one.
        const bool regular = d->d_type == DT_REG ||
                             ((d->d_type == DT_LNK || d->d_type == DT_UNKNOWN) && isRegularFile(name));
        if (!regular)
            continue;
        add(name);
        // A name that is no valid text of the system's encoding is also known by the text it
        // reads as, as the list holds it.
        bool ascii = true;
        for (char c : name)
            ascii = ascii && static_cast<unsigned char>(c) < 0x80;
        if (!ascii) {
            const QByteArray asRead = QFile::encodeName(QFile::decodeName(name.toByteArray()));
            if (asRead != name)
                add(asRead);
        }
    }
    ::closedir(dir);
    // A power of two lets the mask replace a division, and at least half the slots stay free, so
    // every probe meets an empty one: 8 spans get 16 slots, 10 get 32.
    qsizetype size = 16;
    while (size < 2 * m_spans.size())
        size *= 2;
    m_slots.resize(size);
    const size_t mask = size_t(size - 1);
    for (qsizetype n = 0; n < m_spans.size(); ++n) {
        const size_t h = qHash(QByteArrayView(m_bytes.constData() + m_spans[n].from, m_spans[n].length));
        size_t i = h & mask;
        while (m_slots[i].name != 0)
            i = (i + 1) & mask;
        // Spans are numbered from 1, since 0 marks a free slot.
        m_slots[i] = {quint32(h >> 32 ^ h), quint32(n + 1)};
    }
    return true;
}

bool PictureFolderNames::listed(QByteArrayView name) const
{
    const size_t h = qHash(name);
    const auto tag = quint32(h >> 32 ^ h);
    const size_t mask = size_t(m_slots.size() - 1);
    // Follows the same probe order as list() and ends at the first free slot. The stored hash
    // spares most byte comparisons, but equal hashes prove nothing, so the bytes decide.
    for (size_t i = h & mask; m_slots[i].name != 0; i = (i + 1) & mask) {
        if (m_slots[i].hash != tag)
            continue;
        const Name &n = m_spans[m_slots[i].name - 1];
        if (QByteArrayView(m_bytes.constData() + n.from, n.length) == name)
            return true;
    }
    return false;
}
