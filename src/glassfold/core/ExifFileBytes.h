#pragma once
#include <QByteArray>
#include <QFile>
#include <QString>

// Random access to a file's bytes that reads only what is asked for: a window of the
// file is kept and moved or widened on demand, so parsing the head of a large picture
// never reads the rest of it.
class ExifFileBytes
{
public:
    bool open(const QString &path);
    qint64 size() const { return m_size; }

    // Pointer to len bytes from pos, valid until the next call; nullptr when the range
    // passes either end of the file or cannot be read.
    const uchar *span(qint64 pos, qint64 len);
    // Widens the window at hand up to end (the end of the segment the caller walks), so
    // that everything in it comes from one more read.
    void extendTo(qint64 end);
    // The byte at pos, or -1 outside the file.
    int at(qint64 pos);
    // How many bytes from pos are at hand without another read.
    qint64 buffered(qint64 pos) const;

private:
    QFile m_file;
    qint64 m_size = 0;
    QByteArray m_window;
    qint64 m_windowPos = 0;
};
