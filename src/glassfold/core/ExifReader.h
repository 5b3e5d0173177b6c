#pragma once
#include <QString>
#include <QVariant>
#include <vector>

#include "glassfold/core/ExifEntry.h"

class ExifFileBytes;

// Glassfold's own EXIF parser for JPEG files. Create one per use: Load once with the
// picture's path, ask Tag per value, drop it.
//
// Every read is bounds-checked. A damaged file (an IFD or value beyond the end, a link
// back to an IFD already read, an IFD that runs into one read before, entries out of
// proportion to the file) ends the walk with what was read so far and reports why through
// Load's status; nothing is thrown. A value too large for the read budget is left empty and
// the walk goes on.
class ExifReader
{
public:
    enum class Status {
        Ok,
        NoFileName,     // nothing to read: no name set and none given
        CannotOpen,     // the file could not be opened for reading
        NoExifSegment,  // not a JPEG, or the first APP1 is not "Exif"
        OutOfRange,     // a read beyond the end of the file, or an IFD0 without entries
        Overflow,       // a count, offset or link of 2^31 or more
        TypeError,      // an Exif sub-IFD pointer that is no whole number
        Loop,           // a link back to an IFD already read ended the walk
        TooLarge,       // entries out of proportion to the file ended the walk, or values
                        // beyond the read budget were left empty
        Overlap,        // an IFD that runs into one already read ended the walk; its entries
                        // in front of that are kept
    };

    ExifReader();
    ~ExifReader();
    ExifReader(const ExifReader &) = delete;
    ExifReader &operator=(const ExifReader &) = delete;

    // The file to read (write-only property): what was loaded stays.
    void picFile(const QString &path);

    // The value of the first record with the tag, the number of records for tag 0, or
    // empty. Loads the file set by picFile() first when nothing was loaded from it yet.
    // *ok turns false where the lookup fails: a non-zero tag when no record list exists
    // (nothing was read, for instance a file without Exif data).
    QVariant Tag(qint32 exifTag = 0, bool *ok = nullptr);

    // The value of the first maker-note record with the tag; never loads.
    QVariant MakerNoteTag(qint32 makerTag = 0) const;

    // Reads the file named by picFile(), or by the argument while none is set, and
    // appends its records. A file that holds no Exif segment is read once per Load,
    // never again by Tag.
    Status Load(const QString &picFile = QString());

    bool loaded() const { return m_loaded; }
    const std::vector<ExifEntry> &records() const { return m_records; }

private:
    bool FindExifSegment(bool *found, Status *status);
    bool IsIntelOrder();
    static QString PadLeft(const QString &text, int length, const QString &padding);
    Status ReadIfdChain(qint64 position);
    Status ReadMakerNoteIfd(qint64 position);

    // Numbers count records and fills the first `readable` of them.
    Status readEntries(qint64 position, quint32 count, bool makerNote, quint32 readable);
    Status readValue(ExifEntry &record, qint64 field);
    Status valueIndex(ExifEntry &record, qint64 field, qint64 *index);
    Status valueBytes(qint64 index, qint64 count, bool backwards, qint64 *available,
                      const uchar **bytes);
    Status takeSubIfdOffset(const QVariant &value);
    bool read16(qint64 pos, quint32 *value);
    bool read32(qint64 pos, quint32 *value);

    QString m_fileName;
    QString m_attempted;  // the file a Load last read, so Tag does not read it again
    bool m_loaded = false;
    bool m_hasRecordList = false;
    qint64 m_recordCount = 0;  // records numbered so far, unfilled ones of a broken IFD included
    std::vector<ExifEntry> m_records;  // the filled records, in reading order
    qint64 m_app1Position = 0;
    qint64 m_tiffStart = 0;
    qint32 m_subIfdOffset = 0;
    bool m_intel = false;

    // Only while a Load runs.
    ExifFileBytes *m_bytes = nullptr;
    qint64 m_entryBudget = 0;
    qint64 m_valueBudget = 0;
    bool m_valueSkipped = false;  // a value was left empty for the budget
};
