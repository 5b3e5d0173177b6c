/*
 * Yields the lines of a device while holding only a window of it in a buffer. begin() must come
 * first and needs a device that can seek, since it looks for the kind of line end and then starts
 * over. After that next() and nextLines() take lines out of the buffer with take() and call fill()
 * when no whole line is left. fill() moves the buffer's content, so views handed out earlier are
 * then invalid. After a failure both return false.
 */
#include "collection/ListLineStream.h"

#include <cstring>

ListLineStream::ListLineStream(QIODevice &device, qint64 maxBytes, qsizetype pieceBytes)
    : m_device(device), m_maxBytes(maxBytes), m_piece(pieceBytes)
{
}

bool ListLineStream::begin()
{
    m_buffer.resize(m_piece);
    bool anyCr = false;
    for (;;) {
        const qint64 n = m_device.read(m_buffer.data(), m_buffer.size());
        if (n < 0)
            return fail(false);
        if (n == 0)
            break;
        m_total += n;
        if (m_total > m_maxBytes)
            return fail(true);
        if (std::memchr(m_buffer.constData(), '\r', size_t(n))) {
            anyCr = true;
            break;
        }
    }
    m_end = anyCr ? '\r' : '\n';
    if (!m_device.seek(0))
        return fail(false);
    // The same bytes are now read a second time; without the reset a file could count at up to
    // twice its size against m_maxBytes.
    m_total = 0;
    m_len = m_pos = 0;
    // A single read may deliver fewer bytes than the mark has, so reading goes on until there are
    // enough or the file ends.
    while (m_len < ListFileCodec::Utf8Mark.size() && !m_atEnd) {
        if (!fill())
            return false;
    }
    if (QByteArrayView(m_buffer.constData(), m_len).startsWith(ListFileCodec::Utf8Mark)) {
        m_encoding = ListFileCodec::Encoding::Utf8;
        m_pos = ListFileCodec::Utf8Mark.size();
    }
    return true;
}

// Moves the unread bytes to the front and reads more behind them; a line longer than
// the buffer doubles it.
bool ListLineStream::fill()
{
    const qsizetype rest = m_len - m_pos;
    if (m_pos > 0 && rest > 0)
        std::memmove(m_buffer.data(), m_buffer.constData() + m_pos, size_t(rest));
    m_pos = 0;
    m_len = rest;
    if (m_len == m_buffer.size())
        m_buffer.resize(m_buffer.size() * 2);
    const qint64 n = m_device.read(m_buffer.data() + m_len, m_buffer.size() - m_len);
    if (n < 0)
        return fail(false);
    if (n == 0) {
        m_atEnd = true;
        return true;
    }
    m_total += n;
    if (m_total > m_maxBytes)
        return fail(true);
    m_len += n;
    return true;
}

bool ListLineStream::fail(bool tooLarge)
{
    m_failed = true;
    m_tooLarge = tooLarge;
    return false;
}

bool ListLineStream::take(QByteArrayView &line)
{
    // The LF of a CR LF may arrive only with the next piece, so the flag stays set while the
    // buffer has no unread byte. The next byte clears it, whether it is an LF or not.
    if (m_skipLf && m_pos < m_len) {
        m_skipLf = false;
        if (m_buffer.at(m_pos) == '\n')
            ++m_pos;
    }
    const char *from = m_buffer.constData() + m_pos;
    const auto *hit = static_cast<const char *>(std::memchr(from, m_end, size_t(m_len - m_pos)));
    if (hit) {
        line = QByteArrayView(from, hit - from);
        m_pos = hit - m_buffer.constData() + 1;
        if (m_end == '\r')
            m_skipLf = true;
        return true;
    }
    // A rest without a line end is a line only once the file has ended; before that it may be the
    // beginning of a longer one.
    if (m_atEnd && m_pos < m_len) {
        line = QByteArrayView(from, m_len - m_pos);
        m_pos = m_len;
        return true;
    }
    return false;
}

bool ListLineStream::next(QByteArrayView &line)
{
    if (m_failed)
        return false;
    for (;;) {
        if (take(line))
            return true;
        if (m_atEnd || !fill())
            return false;
    }
}

bool ListLineStream::nextLines(QList<QByteArrayView> &lines)
{
    lines.clear();
    if (m_failed)
        return false;
    for (;;) {
        QByteArrayView line;
        // All views gathered here point into the buffer, so no fill() may run between them. That
        // is why the method returns as soon as it has one line or more.
        while (take(line))
            lines.append(line);
        if (!lines.isEmpty())
            return true;
        if (m_atEnd || !fill())
            return false;
    }
}
