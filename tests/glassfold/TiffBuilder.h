#pragma once
#include <QByteArray>
#include <QList>
#include <initializer_list>

// Writes TIFF directories as a JPEG's Exif segment holds them, in either byte order.
// IFDs made with chain = true are linked one behind the other from IFD0; an Exif
// sub-IFD hangs off IFD0 through its 34665 pointer. Values longer than four bytes go
// behind their IFD, the offsets are filled in by build().
class TiffBuilder
{
public:
    explicit TiffBuilder(bool intel);

    int addIfd(bool chain = true);
    // Adds the 34665 entry to IFD `from`, pointing at IFD `sub` (which is not chained).
    void setExifIfd(int from, int sub);

    // Value bytes already in file order: up to four inline (zero padded), else behind.
    void entry(int ifd, quint16 tag, quint16 type, quint32 count, const QByteArray &value);
    // The 4-byte value field exactly as given (a raw offset, say).
    void rawEntry(int ifd, quint16 tag, quint16 type, quint32 count, quint32 field);

    void ascii(int ifd, quint16 tag, const QByteArray &text);  // adds the terminating zero
    void shorts(int ifd, quint16 tag, std::initializer_list<quint16> values, quint16 type = 3);
    void longs(int ifd, quint16 tag, std::initializer_list<quint32> values, quint16 type = 4);
    void rational(int ifd, quint16 tag, quint32 num, quint32 den, quint16 type = 5);

    // Replaces the link behind an IFD with a raw value.
    void setLink(int ifd, quint32 link);

    QByteArray build();
    quint32 ifdOffset(int ifd) const { return m_ifds[ifd].offset; }
    // Where build() put the value of an IFD's entry (numbered from 0) that lies behind it.
    quint32 valueOffset(int ifd, int entry) const { return m_ifds[ifd].entries[entry].field; }

    QByteArray u16(quint16 v) const;
    QByteArray u32(quint32 v) const;

    // A small JPEG: SOI, the segments given, the Exif APP1 with the TIFF data, EOI.
    static QByteArray jpeg(const QByteArray &tiff, const QByteArray &before = {});
    // The APP1 segment alone.
    static QByteArray app1(const QByteArray &tiff);
    // An encoded picture with the Exif segment put right behind its SOI.
    static QByteArray splice(const QByteArray &encodedJpeg, const QByteArray &tiff);

private:
    struct Entry
    {
        quint16 tag, type;
        quint32 count;
        QByteArray value;  // outside value, or empty
        quint32 field;     // inline field, or filled with the offset
        int pointsTo = -1;  // an IFD whose offset becomes the field
    };
    struct Ifd
    {
        QList<Entry> entries;
        bool chain = true;
        bool linkSet = false;
        quint32 link = 0;
        quint32 offset = 0;
    };
    bool m_intel;
    QList<Ifd> m_ifds;
};
