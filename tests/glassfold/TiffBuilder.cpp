/*
 * Collects TIFF directories in memory, then packs them into a byte string that can be wrapped as a
 * JPEG segment. The adding methods only store entries, because no offset is known until all sizes
 * are; build() lays everything out in a first pass and writes it in a second. The byte order
 * chosen in the constructor rules u16() and u32(), while the segment length in app1() is
 * big-endian in either case, as JPEG demands. Entries name their IFD by the index addIfd()
 * returned, so that call comes first.
 */
#include "TiffBuilder.h"

TiffBuilder::TiffBuilder(bool intel) : m_intel(intel) {}

int TiffBuilder::addIfd(bool chain)
{
    Ifd ifd;
    ifd.chain = chain;
    m_ifds.append(ifd);
    return int(m_ifds.size()) - 1;
}

void TiffBuilder::setExifIfd(int from, int sub)
{
    // Unchained, the sub-IFD is passed over when build() looks for the next link, and its own link
    // stays 0 unless setLink() sets one. The entry keeps the index, as the offset is only known in
    // build().
    m_ifds[sub].chain = false;
    Entry e{34665, 4, 1, {}, 0};
    e.pointsTo = sub;
    m_ifds[from].entries.append(e);
}

QByteArray TiffBuilder::u16(quint16 v) const
{
    QByteArray b(2, 0);
    b[m_intel ? 0 : 1] = char(v & 0xFF);
    b[m_intel ? 1 : 0] = char(v >> 8);
    return b;
}

QByteArray TiffBuilder::u32(quint32 v) const
{
    QByteArray b(4, 0);
    for (int i = 0; i < 4; ++i)
        b[m_intel ? i : 3 - i] = char((v >> (8 * i)) & 0xFF);
    return b;
}

void TiffBuilder::entry(int ifd, quint16 tag, quint16 type, quint32 count, const QByteArray &value)
{
    Entry e{tag, type, count, {}, 0};
    if (value.size() <= 4 && type != 5 && type != 10) {
        QByteArray field = value.leftJustified(4, '\0');
        // The first file byte goes into the top eight bits and build() writes from the top down,
        // so the byte order is not applied twice: a short 6 in Intel order is 06 00, kept as
        // 0x06000000 and written 06 00 00 00.
        e.field = quint32(uchar(field[0])) << 24 | quint32(uchar(field[1])) << 16
                  | quint32(uchar(field[2])) << 8 | uchar(field[3]);
        e.value.clear();
        e.pointsTo = -2;  // field holds raw bytes in file order
    } else {
        e.value = value;
    }
    m_ifds[ifd].entries.append(e);
}

void TiffBuilder::rawEntry(int ifd, quint16 tag, quint16 type, quint32 count, quint32 field)
{
    m_ifds[ifd].entries.append(Entry{tag, type, count, {}, field});
}

void TiffBuilder::ascii(int ifd, quint16 tag, const QByteArray &text)
{
    entry(ifd, tag, 2, quint32(text.size() + 1), text + QByteArray(1, '\0'));
}

void TiffBuilder::shorts(int ifd, quint16 tag, std::initializer_list<quint16> values, quint16 type)
{
    QByteArray b;
    for (quint16 v : values)
        b += u16(v);
    entry(ifd, tag, type, quint32(values.size()), b);
}

void TiffBuilder::longs(int ifd, quint16 tag, std::initializer_list<quint32> values, quint16 type)
{
    QByteArray b;
    for (quint32 v : values)
        b += u32(v);
    entry(ifd, tag, type, quint32(values.size()), b);
}

void TiffBuilder::rational(int ifd, quint16 tag, quint32 num, quint32 den, quint16 type)
{
    entry(ifd, tag, type, 1, u32(num) + u32(den));
}

void TiffBuilder::setLink(int ifd, quint32 link)
{
    m_ifds[ifd].linkSet = true;
    m_ifds[ifd].link = link;
}

QByteArray TiffBuilder::build()
{
    // Offsets first: each IFD, then its outside values.
    quint32 pos = 8;
    for (Ifd &ifd : m_ifds) {
        ifd.offset = pos;
        // Entry count, 12 bytes an entry, link: with one entry the first IFD spans 8 to 26, so a
        // value behind it starts at 26.
        pos += 2 + 12 * quint32(ifd.entries.size()) + 4;
        for (Entry &e : ifd.entries) {
            if (!e.value.isEmpty()) {
                e.field = pos;
                pos += quint32(e.value.size());
                pos += pos & 1;  // word alignment, as TIFF writers do
            }
        }
    }
    QByteArray out = m_intel ? QByteArray("II") : QByteArray("MM");
    out += u16(42);
    out += u32(m_ifds.isEmpty() ? 0 : m_ifds[0].offset);
    for (int i = 0; i < m_ifds.size(); ++i) {
        const Ifd &ifd = m_ifds[i];
        out += u16(quint16(ifd.entries.size()));
        for (const Entry &e : ifd.entries) {
            out += u16(e.tag) + u16(e.type) + u32(e.count);
            if (e.pointsTo == -2)
                out += QByteArray(1, char(e.field >> 24)) + char(e.field >> 16) + char(e.field >> 8) + char(e.field);
            else if (e.pointsTo >= 0)
                out += u32(m_ifds[e.pointsTo].offset);
            else
                out += u32(e.field);
        }
        quint32 link = 0;
        if (ifd.linkSet) {
            link = ifd.link;
        } else if (ifd.chain) {
            for (int j = i + 1; j < m_ifds.size(); ++j) {
                if (m_ifds[j].chain) {
                    link = m_ifds[j].offset;
                    break;
                }
            }
        }
        out += u32(link);
        for (const Entry &e : ifd.entries) {
            if (!e.value.isEmpty()) {
                out += e.value;
                // Has to pad exactly as the first pass did, or the offsets already handed out
                // would miss their targets.
                if (out.size() & 1)
                    out += '\0';
            }
        }
    }
    return out;
}

QByteArray TiffBuilder::app1(const QByteArray &tiff)
{
    // The length counts its own two bytes and the six of the Exif header, but not the marker. It
    // has to fit 16 bits, so the TIFF data may take at most 65527 bytes.
    const int len = 2 + 6 + int(tiff.size());
    QByteArray seg("\xFF\xE1", 2);
    seg += char((len >> 8) & 0xFF);
    seg += char(len & 0xFF);
    seg += QByteArray("Exif\0\0", 6);
    seg += tiff;
    return seg;
}

QByteArray TiffBuilder::jpeg(const QByteArray &tiff, const QByteArray &before)
{
    return QByteArray("\xFF\xD8", 2) + before + app1(tiff) + QByteArray("\xFF\xD9", 2);
}

QByteArray TiffBuilder::splice(const QByteArray &encodedJpeg, const QByteArray &tiff)
{
    return encodedJpeg.left(2) + app1(tiff) + encodedJpeg.mid(2);
}
