#include "glassfold/core/ExifFileBytes.h"

#include <QFileInfo>
#include <algorithm>

namespace {
// Enough for the markers in front of the EXIF segment and a small segment whole; a larger
// segment is read to its end once its length is known (extendTo).
constexpr qint64 kChunk = 4 * 1024;
}  // namespace

bool ExifFileBytes::open(const QString &path)
{
    // Only plain files: opening a named pipe would wait for a writer.
    if (!QFileInfo(path).isFile())
        return false;
    m_file.setFileName(path);
    if (!m_file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return false;
    m_size = m_file.size();
    m_window.clear();
    m_windowPos = 0;
    return true;
}

const uchar *ExifFileBytes::span(qint64 pos, qint64 len)
{
    if (pos < 0 || len < 0 || len > m_size || pos > m_size - len)
        return nullptr;
    if (pos >= m_windowPos && pos + len <= m_windowPos + m_window.size())
        return reinterpret_cast<const uchar *>(m_window.constData()) + (pos - m_windowPos);

    const qint64 want = std::min(std::max(len, kChunk), m_size - pos);
    m_window.resize(want);
    m_windowPos = pos;
    qint64 got = 0;
    if (m_file.seek(pos)) {
        while (got < want) {
            const qint64 n = m_file.read(m_window.data() + got, want - got);
            if (n <= 0)
                break;
            got += n;
        }
    }
    if (got < want) {
        // The file shrank under us: what could not be read is past its end now.
        m_window.resize(got);
        m_size = pos + got;
        if (got < len)
            return nullptr;
    }
    return reinterpret_cast<const uchar *>(m_window.constData());
}

void ExifFileBytes::extendTo(qint64 end)
{
    end = std::min(end, m_size);
    const qint64 have = m_windowPos + m_window.size();
    if (m_window.isEmpty() || end <= have)
        return;
    const qint64 kept = m_window.size();
    m_window.resize(end - m_windowPos);
    qint64 got = 0;
    if (m_file.seek(have)) {
        while (got < end - have) {
            const qint64 n = m_file.read(m_window.data() + kept + got, end - have - got);
            if (n <= 0)
                break;
            got += n;
        }
    }
    // What could not be read is asked for again by span().
    m_window.resize(kept + got);
}

int ExifFileBytes::at(qint64 pos)
{
    const uchar *p = span(pos, 1);
    return p ? *p : -1;
}

qint64 ExifFileBytes::buffered(qint64 pos) const
{
    if (pos < m_windowPos || pos >= m_windowPos + m_window.size())
        return 0;
    return m_windowPos + m_window.size() - pos;
}
