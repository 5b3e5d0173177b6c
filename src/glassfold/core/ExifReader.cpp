#include "glassfold/core/ExifReader.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <map>

#include "glassfold/core/ExifFileBytes.h"
#include "platform/Cp1252.h"

namespace {

constexpr qint64 kMaxIndex = 2147483647;  // offsets, links and counts stay below 2^31
constexpr qint32 kExifIfdPointer = 34665;
constexpr qint64 kScanChunk = 64 * 1024;

// Each byte as its decimal number, appended without separator.
QString decimalBytes(const uchar *bytes, qint64 n, bool backwards)
{
    QByteArray out;
    out.reserve(n * 3);
    char digits[4];
    for (qint64 i = 0; i < n; ++i) {
        const uchar b = backwards ? bytes[n - 1 - i] : bytes[i];
        int len = 0;
        if (b >= 100)
            digits[len++] = char('0' + b / 100);
        if (b >= 10)
            digits[len++] = char('0' + b / 10 % 10);
        digits[len++] = char('0' + b % 10);
        out.append(digits, len);
    }
    return QString::fromLatin1(out);
}

}  // namespace

ExifReader::ExifReader() = default;
ExifReader::~ExifReader() = default;

void ExifReader::picFile(const QString &path)
{
    m_fileName = path;
}

QVariant ExifReader::Tag(qint32 exifTag, bool *ok)
{
    if (ok)
        *ok = true;
    if (!m_loaded) {
        if (m_fileName.isEmpty())
            return {};
        // A file already read without finding Exif data is not read again.
        if (m_fileName != m_attempted)
            Load();
    }
    if (exifTag == 0)
        return m_hasRecordList ? QVariant(m_recordCount) : QVariant();
    if (!m_hasRecordList) {
        if (ok)
            *ok = false;
        return {};
    }
    for (const ExifEntry &r : m_records) {
        if (r.Tag == exifTag)
            return r.Value;
    }
    return {};
}

QVariant ExifReader::MakerNoteTag(qint32 makerTag) const
{
    if (!m_loaded)
        return {};
    for (const ExifEntry &r : m_records) {
        if (r.IsMakerNote && r.Tag == makerTag)
            return r.Value;
    }
    return {};
}

ExifReader::Status ExifReader::Load(const QString &picFile)
{
    if (m_fileName.isEmpty())
        m_fileName = picFile;
    if (m_fileName.isEmpty())
        return Status::NoFileName;
    m_attempted = m_fileName;

    ExifFileBytes bytes;
    if (!bytes.open(m_fileName))
        return Status::CannotOpen;
    m_bytes = &bytes;
    // Budgets in proportion to the file. IFDs never share bytes (the walk stops at one that
    // would), so an IFD and its entries cost at most one unit per 6 bytes (an empty linked
    // IFD), and sound values, each in bytes of its own, add up to less than the file. Only
    // values that share bytes can reach the value budget: the walk then takes no more than
    // a few passes over the file.
    m_entryBudget = bytes.size() / 6 + 256;
    m_valueBudget = 2 * bytes.size() + 65536;
    m_valueSkipped = false;
    struct Detach {
        ExifReader *r;
        ~Detach() { r->m_bytes = nullptr; }
    } detach{this};

    bool found = false;
    Status status = Status::Ok;
    if (!FindExifSegment(&found, &status))
        return status;
    if (!found) {
        m_loaded = false;
        return Status::NoExifSegment;
    }
    // The walk stays inside the segment in every sound file: read it to its end at once.
    if (const uchar *length = m_bytes->span(m_app1Position + 2, 2))
        m_bytes->extendTo(m_app1Position + 2 + (qint64(length[0]) << 8 | length[1]));
    if (m_bytes->at(m_tiffStart) < 0)
        return Status::OutOfRange;
    m_intel = IsIntelOrder();
    quint32 ifd0 = 0;
    if (!read32(m_tiffStart + 4, &ifd0))
        return Status::OutOfRange;
    if (ifd0 > kMaxIndex || m_tiffStart + ifd0 > kMaxIndex)
        return Status::Overflow;
    m_loaded = true;
    const Status walked = ReadIfdChain(m_tiffStart + ifd0);
    return walked == Status::Ok && m_valueSkipped ? Status::TooLarge : walked;
}

bool ExifReader::FindExifSegment(bool *found, Status *status)
{
    *found = false;
    const uchar *soi = m_bytes->span(0, 2);
    if (!soi) {
        *status = Status::OutOfRange;
        return false;
    }
    if (soi[0] != 0xFF || soi[1] != 0xD8)
        return true;

    // The first FF E1 pair from index 2 on, wherever it stands.
    const qint64 size = m_bytes->size();
    for (qint64 i = 2; i < size - 1;) {
        // What the last read brought first, so the head of the file is read only once.
        const qint64 at = m_bytes->buffered(i);
        const qint64 len = std::min(at >= 2 ? at : kScanChunk, size - i);
        const uchar *p = m_bytes->span(i, len);
        if (!p) {
            *status = Status::OutOfRange;
            return false;
        }
        const uchar *end = p + len - 1;  // the last byte only pairs with the next chunk
        for (const uchar *q = p; q < end;) {
            q = static_cast<const uchar *>(std::memchr(q, 0xFF, size_t(end - q)));
            if (!q)
                break;
            if (q[1] == 0xE1) {
                m_app1Position = i + (q - p);
                i = size;  // stop scanning
                break;
            }
            ++q;
        }
        if (i < size)
            i += len - 1;
    }
    m_tiffStart = m_app1Position + 10;

    const uchar *name = m_bytes->span(m_app1Position + 4, 4);
    if (!name) {
        *status = Status::OutOfRange;
        return false;
    }
    *found = std::memcmp(name, "Exif", 4) == 0;
    return true;
}

bool ExifReader::IsIntelOrder()
{
    return m_bytes->at(m_tiffStart) == 0x49;
}

QString ExifReader::PadLeft(const QString &text, int length, const QString &padding)
{
    if (text.size() >= length || padding.isEmpty())
        return text;
    return QString(length - text.size(), padding.at(0)) + text;
}

ExifReader::Status ExifReader::ReadIfdChain(qint64 position)
{
    bool subEntered = false;
    // The bytes read as directories so far, start -> end (exclusive). Nothing is read as a
    // directory twice: crafted chains of overlapping IFDs would multiply the work.
    std::map<qint64, qint64> tables;
    qint64 p = position;
    for (;;) {
        if (tables.count(p))
            return Status::Loop;
        if (--m_entryBudget < 0)
            return Status::TooLarge;
        const auto after = tables.lower_bound(p);
        const qint64 free = after == tables.end() ? kMaxIndex : after->first;  // up to the next one
        if ((after != tables.begin() && std::prev(after)->second > p) || p + 2 > free)
            return Status::Overlap;  // even the entry count was read before
        quint32 n = 0;
        if (!read16(p, &n))
            return Status::OutOfRange;
        // An IFD that runs into one read before keeps the entries in front of it (a raised
        // entry count is a common damage); the walk ends there, its link is not trusted.
        const quint32 fit = quint32(std::min<qint64>(n, (free - p - 2) / 12));
        const qint64 linkAt = p + 2 + 12 * qint64(n);
        const bool linkFree = subEntered || linkAt + 4 <= free;
        const bool whole = fit == n && linkFree;
        tables.emplace_hint(after, p, whole && !subEntered ? linkAt + 4 : p + 2 + 12 * qint64(fit));
        if (const Status st = readEntries(p, n, false, fit); st != Status::Ok)
            return st;
        if (!whole)
            return Status::Overlap;

        qint64 next = 0;
        if (!subEntered) {
            quint32 link = 0;
            if (!read32(linkAt, &link))
                return Status::OutOfRange;
            if (link > kMaxIndex)
                return Status::Overflow;
            next = link;
        }
        if (next == 0 && !subEntered) {
            next = m_subIfdOffset;
            subEntered = true;
        }
        if (next == 0)
            return Status::Ok;
        if (next < 0)
            return Status::OutOfRange;
        p = m_tiffStart + next;
        if (p > kMaxIndex)
            return Status::Overflow;
    }
}

ExifReader::Status ExifReader::ReadMakerNoteIfd(qint64 position)
{
    quint32 n = 0;
    if (!read16(position, &n))
        return Status::OutOfRange;
    return readEntries(position, n, true, n);
}

ExifReader::Status ExifReader::readEntries(qint64 position, quint32 count, bool makerNote,
                                          quint32 readable)
{
    if (count == 0 && !m_hasRecordList)
        return Status::OutOfRange;  // an empty first IFD makes no record list
    m_hasRecordList = true;
    // The IFD's records are numbered up front; those a break leaves unfilled stay blank
    // (tag 0, empty) and are only counted, never stored.
    m_recordCount += count;
    for (quint32 k = 0; k < std::min(count, readable); ++k) {
        if (--m_entryBudget < 0)
            return Status::TooLarge;
        const qint64 e = position + 2 + 12 * qint64(k);
        if (e > kMaxIndex)
            return Status::Overflow;
        quint32 tag = 0;
        if (!read16(e, &tag))
            return Status::OutOfRange;
        m_records.emplace_back();
        ExifEntry &r = m_records.back();
        r.IsMakerNote = makerNote;
        r.Tag = qint32(tag);
        quint32 type = 0;
        if (!read16(e + 2, &type))
            return Status::OutOfRange;
        r.Type = qint32(type);
        quint32 n = 0;
        if (!read32(e + 4, &n))
            return Status::OutOfRange;
        if (n > kMaxIndex)
            return Status::Overflow;
        r.Count = qint32(n);
        // A value beyond the read budget is left empty; the entries behind it are still read.
        if (const Status st = readValue(r, e + 8); st == Status::TooLarge)
            m_valueSkipped = true;
        else if (st != Status::Ok)
            return st;
        if (!makerNote && r.Tag == kExifIfdPointer) {
            if (const Status st = takeSubIfdOffset(r.Value); st != Status::Ok)
                return st;
        }
    }
    return Status::Ok;
}

ExifReader::Status ExifReader::takeSubIfdOffset(const QVariant &value)
{
    qint64 v = 0;
    if (value.typeId() == QMetaType::LongLong) {
        v = value.toLongLong();
    } else if (value.isValid()) {
        bool ok = false;
        v = value.toString().trimmed().toLongLong(&ok, 10);
        if (!ok)
            return Status::TypeError;
    }
    if (v < -kMaxIndex - 1 || v > kMaxIndex)
        return Status::Overflow;
    m_subIfdOffset = qint32(v);
    return Status::Ok;
}

ExifReader::Status ExifReader::valueIndex(ExifEntry &record, qint64 field, qint64 *index)
{
    quint32 offset = 0;
    if (!read32(field, &offset))
        return Status::OutOfRange;
    if (offset > kMaxIndex)
        return Status::Overflow;
    record.Offset = qint32(offset);
    *index = m_tiffStart + offset;
    return *index > kMaxIndex ? Status::Overflow : Status::Ok;
}

ExifReader::Status ExifReader::valueBytes(qint64 index, qint64 count, bool backwards,
                                          qint64 *available, const uchar **bytes)
{
    // What the file holds of the value: read front to back, a value that passes the end
    // keeps its first bytes; read back to front, it keeps none.
    const qint64 inFile = std::max<qint64>(0, m_bytes->size() - index);
    *available = backwards ? (count <= inFile ? count : 0) : std::min(count, inFile);
    *bytes = nullptr;
    if (*available > m_valueBudget) {
        // Skipped whole; one that also passes the end of the file breaks the walk as ever.
        const bool whole = *available == count;
        *available = 0;
        return whole ? Status::TooLarge : Status::OutOfRange;
    }
    m_valueBudget -= *available;
    if (*available > 0) {
        *bytes = m_bytes->span(index, *available);
        if (!*bytes) {
            *available = 0;
            return Status::OutOfRange;
        }
    }
    return *available < count ? Status::OutOfRange : Status::Ok;
}

ExifReader::Status ExifReader::readValue(ExifEntry &r, qint64 field)
{
    const qint64 count = r.Count;
    qint64 index = 0;
    qint64 available = 0;
    const uchar *bytes = nullptr;
    Status st = Status::Ok;

    switch (r.Type) {
    case 1:
    case 6:
        if (count <= 4) {
            // The whole value field as 8 hex digits, padding bytes included.
            QString text;
            for (int i = 0; i < 4; ++i) {
                const int b = m_bytes->at(field + i);
                if (b < 0) {
                    st = Status::OutOfRange;
                    break;
                }
                text += PadLeft(QString::number(b, 16).toUpper(), 2, QStringLiteral("0"));
            }
            if (!text.isEmpty())
                r.Value = text;
            return st;
        }
        if ((st = valueIndex(r, field, &index)) != Status::Ok)
            return st;
        st = valueBytes(index, count, false, &available, &bytes);
        if (available > 0)
            r.Value = decimalBytes(bytes, available, false);
        return st;

    case 2:
    case 7:
        if (count <= 4) {
            // Four characters, zero bytes included.
            const uchar *p = m_bytes->span(field, 4);
            qint64 n = 4;
            if (!p) {
                n = std::max<qint64>(0, m_bytes->size() - field);
                p = n > 0 ? m_bytes->span(field, n) : nullptr;
                st = Status::OutOfRange;
            }
            if (p && n > 0)
                r.Value = Cp1252::decode(QByteArrayView(p, n));
            return st;
        }
        if ((st = valueIndex(r, field, &index)) != Status::Ok)
            return st;
        // Little-endian files drop the last byte, big-endian ones keep the terminating zero.
        st = valueBytes(index, m_intel ? count - 1 : count, false, &available, &bytes);
        if (available > 0)
            r.Value = Cp1252::decode(QByteArrayView(bytes, available));
        return st;

    case 3:
    case 8:
        if (count <= 2) {
            quint32 a = 0, b = 0;
            if (!read16(field, &a) || !read16(field + 2, &b))
                return Status::OutOfRange;
            r.Value = qint64(a) + qint64(b);
            return Status::Ok;
        }
        if ((st = valueIndex(r, field, &index)) != Status::Ok)
            return st;
        // Bytes, not 16-bit values; big-endian files list them from the last one back.
        st = valueBytes(index, count, !m_intel, &available, &bytes);
        if (available > 0)
            r.Value = decimalBytes(bytes, available, !m_intel);
        return st;

    case 4:
    case 9:
        if (count <= 1) {
            quint32 v = 0;
            if (!read32(field, &v))
                return Status::OutOfRange;
            r.Value = r.Type == 4 ? qint64(v) : qint64(qint32(v));
            return Status::Ok;
        }
        if ((st = valueIndex(r, field, &index)) != Status::Ok)
            return st;
        st = valueBytes(index, count, false, &available, &bytes);
        if (available > 0)
            r.Value = decimalBytes(bytes, available, false);
        return st;

    case 5:
    case 10: {
        if ((st = valueIndex(r, field, &index)) != Status::Ok)
            return st;
        if (m_valueBudget < 8)
            return m_bytes->size() - index >= 8 ? Status::TooLarge : Status::OutOfRange;
        m_valueBudget -= 8;
        quint32 num = 0, den = 0;
        if (!read32(index, &num) || !read32(index + 4, &den))
            return Status::OutOfRange;
        if (r.Type == 5)
            r.Value = QString(QString::number(num) + u'/' + QString::number(den));
        else
            r.Value = QString(QString::number(qint32(num)) + u'/' + QString::number(qint32(den)));
        return Status::Ok;
    }

    default:
        return Status::Ok;  // types 0, 11 and up: empty
    }
}

bool ExifReader::read16(qint64 pos, quint32 *value)
{
    const uchar *p = m_bytes->span(pos, 2);
    if (!p)
        return false;
    *value = m_intel ? (quint32(p[1]) << 8 | p[0]) : (quint32(p[0]) << 8 | p[1]);
    return true;
}

bool ExifReader::read32(qint64 pos, quint32 *value)
{
    const uchar *p = m_bytes->span(pos, 4);
    if (!p)
        return false;
    *value = m_intel ? (quint32(p[3]) << 24 | quint32(p[2]) << 16 | quint32(p[1]) << 8 | p[0])
                     : (quint32(p[0]) << 24 | quint32(p[1]) << 16 | quint32(p[2]) << 8 | p[3]);
    return true;
}
