/*
 * Answers whether a name is a regular file in one folder, first with one stat per name and later
 * from a hash set filled by a single pass over the folder. The state leaves Asking at most once,
 * for Listed or Unlistable; the set is consulted only in Listed, and otherwise each lookup goes
 * back to stat.
 */
#include "collection/PictureFolderNames.h"

#include <QFile>
#include <QtConcurrent/QtConcurrentRun>
#include <dirent.h>
#include <utility>
#include <vector>
#include <sys/stat.h>

PictureFolderNames::PictureFolderNames(const QString &folder, bool listAhead) : m_folder(QFile::encodeName(folder))
{
    // Listing a folder of many thousand files takes as long as reading their list.
    if (listAhead) {
        // The worker fills m_bytes and m_names while m_state stays Asking, so lookups leave both
        // alone until wait() has taken the result.
        m_listing = QtConcurrent::run([this] { return list(); });
        m_listingAhead = true;
    }
}

PictureFolderNames::~PictureFolderNames()
{
    // The worker writes to this object's members, so they must outlive it.
    if (m_listingAhead)
        m_listing.waitForFinished();
}

void PictureFolderNames::wait()
{
    if (m_state != State::Asking || !m_listingAhead)
        return;
    m_state = m_listing.result() ? State::Listed : State::Unlistable;
}

bool PictureFolderNames::isRegularFile(QByteArrayView name) const
{
    const QByteArray path = m_folder + name;
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PictureFolderNames::has(QByteArrayView name) const
{
    if (name.isEmpty())
        return false;
    if (m_state == State::Listed)
        return m_names.contains(QByteArray::fromRawData(name.data(), name.size()));
    return isRegularFile(name);
}

bool PictureFolderNames::contains(QByteArrayView name)
{
    if (name.isEmpty())
        return false;
    // Names 1 to 256 are asked singly; the 257th brings in the listing, waiting for the worker or
    // reading the folder here.
    if (m_state == State::Asking && ++m_asked > SingleLookups) {
        if (m_listingAhead)
            wait();
        else
            m_state = list() ? State::Listed : State::Unlistable;
    }
    return has(name);
}

bool PictureFolderNames::list()
{
    DIR *dir = ::opendir(m_folder.constData());
    if (!dir)
        return false;
    std::vector<std::pair<qsizetype, qsizetype>> spans;  // from, length in m_bytes
    while (const dirent *d = ::readdir(dir)) {
        const QByteArrayView name(d->d_name);
        // Links and entries of unreported type need a stat, which follows the link to its target.
        const bool regular = d->d_type == DT_REG ||
                             ((d->d_type == DT_LNK || d->d_type == DT_UNKNOWN) && isRegularFile(name));
        if (!regular)
            continue;
        // Offsets, not pointers: append may move the buffer. Views are made only once it is
        // complete, and m_bytes must not change afterwards.
        spans.emplace_back(m_bytes.size(), name.size());
        m_bytes.append(name);
    }
    ::closedir(dir);
    // The set's names stay in m_bytes: a folder of many thousand files is no many thousand
    // allocations.
    m_names.reserve(qsizetype(spans.size()));
    for (const auto &[from, length] : spans)
        m_names.insert(QByteArray::fromRawData(m_bytes.constData() + from, length));
    return true;
}

QByteArrayView PictureFolderNames::encoded(QStringView name, QByteArray &buffer)
{
    buffer.resize(name.size());
    char *b = buffer.data();
    for (qsizetype i = 0; i < name.size(); ++i) {
        const char16_t c = name[i].unicode();
        // The first non-ASCII character discards the bytes copied so far and encodes the whole
        // name anew.
        if (c >= 0x80) {
            buffer = QFile::encodeName(name.toString());
            return buffer;
        }
        b[i] = char(c);
    }
    return buffer;
}
