#include "dawnshift/core/PictureFolderNames.h"

#include <QFile>
#include <QList>
#include <dirent.h>
#include <sys/stat.h>
#include <utility>

PictureFolderNames::PictureFolderNames(const QString &folder) : m_folder(QFile::encodeName(folder))
{
}

bool PictureFolderNames::isRegularFile(QByteArrayView name) const
{
    const QByteArray path = m_folder + name;
    struct stat st {};
    return ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
}

bool PictureFolderNames::contains(QByteArrayView name)
{
    if (name.isEmpty())
        return false;
    if (m_state == State::Asking && ++m_asked > SingleLookups)
        m_state = list() ? State::Listed : State::Unlistable;
    if (m_state == State::Listed)
        return m_names.contains(name);
    return isRegularFile(name);
}

bool PictureFolderNames::list()
{
    DIR *dir = ::opendir(m_folder.constData());
    if (!dir)
        return false;
    QList<std::pair<qsizetype, qsizetype>> spans;
    const auto add = [&](QByteArrayView name) {
        spans.append({m_bytes.size(), name.size()});
        m_bytes.append(name);
    };
    while (const dirent *d = ::readdir(dir)) {
        const QByteArrayView name(d->d_name);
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
    m_names.reserve(spans.size());
    for (const auto &[from, length] : std::as_const(spans))
        m_names.insert(QByteArrayView(m_bytes.constData() + from, length));
    return true;
}
