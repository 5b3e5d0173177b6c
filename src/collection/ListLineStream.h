#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QIODevice>
#include <QList>

#include "collection/ListFileCodec.h"

// The lines of a list file read piece by piece, so that a large list never lies in memory
// whole. The lines are those ListFileCodec::splitLines gives for the whole file: they end
// at CR LF or a lone CR, and at LF only in a file without any CR; a final line end makes
// no empty last line.
class ListLineStream
{
public:
    // device is open for reading at the file's start; at most maxBytes are read.
    ListLineStream(QIODevice &device, qint64 maxBytes, qsizetype pieceBytes = 1 << 20);

    // Reads up to the first CR (to learn how lines end), then goes back to the start and
    // takes the byte-order mark. False when the file cannot be read or is too large.
    bool begin();
    ListFileCodec::Encoding encoding() const { return m_encoding; }

    // The next line, valid until the next call; false at the end or on a failure.
    bool next(QByteArrayView &line);
    // The next lines: all whole lines the buffer holds, at least one; valid until the next
    // call. False at the end or on a failure.
    bool nextLines(QList<QByteArrayView> &lines);
    // The file could not be read to its end, or passed maxBytes.
    bool failed() const { return m_failed; }
    // It failed because it passed maxBytes.
    bool tooLarge() const { return m_tooLarge; }

private:
    bool fill();
    bool fail(bool tooLarge);
    // A line from what the buffer holds; false when it takes more of the file.
    bool take(QByteArrayView &line);

    QIODevice &m_device;
    qint64 m_maxBytes;
    qsizetype m_piece;
    QByteArray m_buffer;
    qsizetype m_pos = 0;
    qsizetype m_len = 0;
    qint64 m_total = 0;
    char m_end = '\n';
    bool m_skipLf = false;  // a CR ended the last piece: an LF that starts the next belongs to it
    bool m_atEnd = false;
    bool m_failed = false;
    bool m_tooLarge = false;
    ListFileCodec::Encoding m_encoding = ListFileCodec::Encoding::Cp1252;
};
