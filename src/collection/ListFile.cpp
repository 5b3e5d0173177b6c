/*
 * Turns one tab-separated entry line into its fields and back, leaving line splitting, decoding
 * and the blanking of separators to ListFileCodec. Reading pads or cuts to a fixed number of
 * fields, while writing puts out just the fields it is given.
 */
#include "collection/ListFile.h"

namespace ListFile {

QList<QByteArrayView> splitLines(QByteArrayView bytes)
{
    return ListFileCodec::splitLines(bytes);
}

QString decode(QByteArrayView bytes, Encoding encoding)
{
    return ListFileCodec::decode(bytes, encoding);
}

void splitEntryLine(QByteArrayView line, int fieldCount, QString *out, Encoding encoding)
{
    const char *d = line.data();
    const qsizetype n = line.size();
    qsizetype start = 0;
    int field = 0;
    // Runs one step past the last byte so that the final field, which no TAB follows, is closed
    // too: "a", TAB, "b" with fieldCount 3 gives "a", "b" and then an empty third field from the
    // loop below.
    for (qsizetype i = 0; i <= n && field < fieldCount; ++i) {
        if (i < n && d[i] != '\t')
            continue;
        out[field++] = i > start ? ListFile::decode(QByteArrayView(d + start, i - start), encoding) : QString();
        start = i + 1;
    }
    for (; field < fieldCount; ++field)
        out[field] = QString();
}

QStringList splitEntryLine(QByteArrayView line, int fieldCount, Encoding encoding)
{
    QStringList fields(fieldCount);
    splitEntryLine(line, fieldCount, fields.data(), encoding);
    return fields;
}

void appendField(QByteArray &out, QStringView text, Encoding encoding)
{
    ListFileCodec::append(out, text, encoding, true);
}

QByteArray entryLine(const QStringList &fields, Encoding encoding)
{
    QByteArray out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += '\t';
        appendField(out, fields[i], encoding);
    }
    out += "\r\n";
    return out;
}

}  // namespace ListFile
