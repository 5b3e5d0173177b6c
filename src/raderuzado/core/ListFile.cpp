/*
 * Converts between the bytes of a list file and its text fields. Reading goes from splitLines to
 * splitEntryLine, which decodes each field; writing goes through entryLine, which encodes each
 * field with appendField. The lines from splitLines are views into the caller's bytes, so those
 * bytes must outlive them and stay unchanged.
 */
#include "ListFile.h"

#include "Cp1252.h"

namespace ListFile {

QList<QByteArrayView> splitLines(QByteArrayView bytes)
{
    QList<QByteArrayView> lines;
    const char *d = bytes.data();
    const qsizetype n = bytes.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        const char c = d[i];
        if (c != '\r' && c != '\n')
            continue;
        lines.append(QByteArrayView(d + start, i - start));
        // CR LF counts as one line end, a CR or LF alone as well: "a\r\nb\n\nc" gives "a", "b", ""
        // and "c".
        if (c == '\r' && i + 1 < n && d[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // A last line without a line end is kept; a closing line end adds no empty line.
    if (start < n)
        lines.append(QByteArrayView(d + start, n - start));
    return lines;
}

QString decode(QByteArrayView bytes)
{
    // Latin-1 and Windows-1252 differ only in 0x80..0x9F; most fields have none of those.
    for (char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x80 && b < 0xA0)
            return Cp1252::decode(bytes);
    }
    return QString::fromLatin1(bytes);
}

// `out` must have room for fieldCount strings, and all of them are set. With fieldCount 4,
// "a\t\tb" gives "a", "", "b", ""; fields beyond the count are dropped.
void splitEntryLine(QByteArrayView line, int fieldCount, QString *out)
{
    const char *d = line.data();
    const qsizetype n = line.size();
    qsizetype start = 0;
    int field = 0;
    // Runs up to and including n, so that the end of the line closes the last field as a TAB
    // would.
    for (qsizetype i = 0; i <= n && field < fieldCount; ++i) {
        if (i < n && d[i] != '\t')
            continue;
        out[field++] = i > start ? decode(QByteArrayView(d + start, i - start)) : QString();
        start = i + 1;
    }
    for (; field < fieldCount; ++field)
        out[field] = QString();
}

QStringList splitEntryLine(QByteArrayView line, int fieldCount)
{
    QStringList fields(fieldCount);
    splitEntryLine(line, fieldCount, fields.data());
    return fields;
}

void appendField(QByteArray &out, QStringView text)
{
    const qsizetype at = out.size();
    // Each UTF-16 unit becomes one byte, so the final size is known; the pointer is taken after
    // resize, which may move the data.
    out.resize(at + text.size());
    char *d = out.data() + at;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        // These would split the field or the line when read back, so a blank takes their place.
        if (c == u'\t' || c == u'\r' || c == u'\n') {
            d[i] = ' ';
        } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            d[i] = static_cast<char>(c);
        } else {
            const int b = Cp1252::fromUnicode(c);
            d[i] = b < 0 ? '?' : static_cast<char>(b);
        }
    }
}

QByteArray entryLine(const QStringList &fields)
{
    QByteArray out;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (i > 0)
            out += '\t';
        appendField(out, fields[i]);
    }
    out += "\r\n";
    return out;
}

}  // namespace ListFile
