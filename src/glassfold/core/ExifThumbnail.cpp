/*
 * Finds the embedded preview by walking the segments of a JPEG up to the first EXIF block and then
 * the TIFF directories inside it. The file variant only reads the head and hands it to the byte
 * variant. Each offset taken from the data is checked against the block before it is followed, and
 * any mismatch ends in empty bytes.
 */
#include "glassfold/core/ExifThumbnail.h"

#include <QFile>

namespace ExifThumbnail {

namespace {

constexpr qint64 HeadLimit = 128 * 1024;  // the EXIF block sits in the first 64 KB

// A view of the TIFF block that does not own its bytes, so the buffer must outlive it. u16 and u32
// do no checks themselves; callers ask ok() for the range first. Offsets count from the start of
// this block, not of the file.
struct Tiff
{
    const uchar *p;
    qsizetype size;
    bool intel;
    // Compares with size - n instead of adding at + n, so a large offset cannot overflow the sum.
    bool ok(qsizetype at, qsizetype n) const { return at >= 0 && n >= 0 && at <= size - n; }
    quint32 u16(qsizetype at) const
    {
        return intel ? quint32(p[at] | p[at + 1] << 8) : quint32(p[at] << 8 | p[at + 1]);
    }
    quint32 u32(qsizetype at) const
    {
        return intel ? quint32(p[at]) | quint32(p[at + 1]) << 8 | quint32(p[at + 2]) << 16 | quint32(p[at + 3]) << 24
                     : quint32(p[at]) << 24 | quint32(p[at + 1]) << 16 | quint32(p[at + 2]) << 8 | quint32(p[at + 3]);
    }
};

QByteArray fromTiff(const Tiff &t)
{
    if (!t.ok(0, 8))
        return {};
    const qsizetype ifd0 = t.u32(4);
    if (!t.ok(ifd0, 2))
        return {};
    const qsizetype count0 = t.u16(ifd0);
    // A directory is a 2-byte count, 12 bytes per entry and then the offset of the next directory.
    // With ifd0 = 8 and 10 entries, that offset is at 8 + 2 + 120 = 130.
    const qsizetype next = ifd0 + 2 + count0 * 12;
    if (!t.ok(next, 4))
        return {};
    const qsizetype ifd1 = t.u32(next);
    if (ifd1 == 0 || !t.ok(ifd1, 2))
        return {};
    const qsizetype count1 = t.u16(ifd1);
    // -1 marks a tag that was not seen, so the check after the loop also rejects a directory that
    // has only one of the two.
    qsizetype offset = -1, length = -1;
    for (qsizetype i = 0; i < count1; ++i) {
        const qsizetype e = ifd1 + 2 + i * 12;
        if (!t.ok(e, 12))
            return {};
        const quint32 tag = t.u16(e);
        // 0x201 holds the start of the embedded JPEG and 0x202 its length in bytes.
        if (tag == 0x201)
            offset = t.u32(e + 8);
        else if (tag == 0x202)
            length = t.u32(e + 8);
    }
    if (offset <= 0 || length <= 0 || !t.ok(offset, length))
        return {};
    // Copies the bytes, so the result stays valid after the caller's buffer is gone.
    return QByteArray(reinterpret_cast<const char *>(t.p + offset), length);
}

}  // namespace

QByteArray fromJpegBytes(const QByteArray &head)
{
    const auto *p = reinterpret_cast<const uchar *>(head.constData());
    const qsizetype n = head.size();
    if (n < 4 || p[0] != 0xFF || p[1] != 0xD8)
        return {};
    qsizetype at = 2;
    while (at + 4 <= n && p[at] == 0xFF) {
        const uchar marker = p[at + 1];
        if (marker == 0xDA || marker == 0xD9)
            break;  // the picture data starts; no EXIF block before it
        // The stored length is big-endian and counts its own two bytes but not the marker, hence
        // the minimum of 2 and the step of 2 + length below.
        const qsizetype length = p[at + 2] << 8 | p[at + 3];
        if (length < 2 || at + 2 + length > n)
            break;
        // 16 is the least that holds the length field (2), the identifier (6) and a TIFF header
        // (8).
        if (marker == 0xE1 && length >= 16 && head.mid(at + 4, 6) == QByteArray("Exif\0\0", 6)) {
            const qsizetype tiff = at + 10;
            // The TIFF block starts after marker, length and identifier, 2 + 2 + 6 = 10 bytes in.
            // Its size is the segment length less 8, so a length of 16 leaves just the 8 header
            // bytes.
            const Tiff t{p + tiff, length - 8, p[tiff] == 'I'};
            if ((p[tiff] == 'I' || p[tiff] == 'M') && p[tiff + 1] == p[tiff])
                return fromTiff(t);
            return {};
        }
        at += 2 + length;
    }
    return {};
}

QByteArray fromFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return fromJpegBytes(file.read(HeadLimit));
}

}  // namespace ExifThumbnail
