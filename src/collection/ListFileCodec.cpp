/*
 * Translates between the bytes of a list file and its texts. Reading goes from body(), which
 * settles the encoding, through splitLines() to decode(), line by line. Writing tests the texts
 * with fits() first, because one encoding has to serve the whole file, and then appends them one
 * after the other. Bodies and lines are views into the caller's bytes, which must outlive them;
 * decoded texts are copies.
 */
#include "collection/ListFileCodec.h"

#include <cstring>

#include "platform/Cp1252.h"
#include "platform/TextFile.h"

namespace ListFileCodec {

Body body(QByteArrayView file)
{
    if (file.startsWith(Utf8Mark))
        return {Encoding::Utf8, file.sliced(Utf8Mark.size())};
    return {Encoding::Cp1252, file};
}

QList<QByteArrayView> splitLines(QByteArrayView body)
{
    // A file without any CR was written on Linux: there LF ends the line.
    return splitLines(body, body.contains('\r') ? '\r' : '\n');
}

QList<QByteArrayView> splitLines(QByteArrayView body, char end)
{
    QList<QByteArrayView> lines;
    const char *d = body.data();
    const qsizetype n = body.size();
    qsizetype start = 0;
    for (qsizetype i = 0; i < n; ++i) {
        if (d[i] != end)
            continue;
        lines.append(QByteArrayView(d + start, i - start));
        // The LF after a CR belongs to the same line end: "a", CR LF, "b", CR, "c" gives three
        // lines. Without the skip, "b" would begin with an LF and be read with a leading blank.
        if (end == '\r' && i + 1 < n && d[i + 1] == '\n')
            ++i;
        start = i + 1;
    }
    // Bytes after the last line end still form a line; when the body ends with a line end, start
    // equals n and nothing is added.
    if (start < n)
        lines.append(QByteArrayView(d + start, n - start));
    return lines;
}

qsizetype firstOverlongLine(const QList<QByteArrayView> &lines, qsizetype maxBytes)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines[i].size() > maxBytes)
            return i;
    return -1;
}

QString overlongLineProblem(qsizetype number, const QString &path, qsizetype maxBytes)
{
    return QStringLiteral("Zeile %1 ist länger als %2 Bytes; die Datei wird nicht geladen und nicht überschrieben: %3")
        .arg(number)
        .arg(maxBytes)
        .arg(path);
}

QString decode(QByteArrayView bytes, Encoding encoding)
{
    QString text;
    if (encoding == Encoding::Utf8) {
        text = QString::fromUtf8(bytes);
    } else {
        // Latin-1 and Windows-1252 differ only in 0x80..0x9F, which few texts hold.
        bool high = false;
        for (char c : bytes) {
            const auto b = static_cast<unsigned char>(c);
            if (b >= 0x80 && b < 0xA0) {
                high = true;
                break;
            }
        }
        text = high ? Cp1252::decode(bytes) : QString::fromLatin1(bytes);
    }
    if (bytes.contains('\n'))
        text.replace(u'\n', u' ');
    return text;
}

bool fits(QStringView text)
{
    // Most texts are plain ASCII: a block of those needs no look-up.
    constexpr qsizetype kBlock = 32;
    // The units of a block are ORed together, so one comparison tells whether any of them is 0x80
    // or above. The first block that has one ends the skipping, and everything from there on is
    // tested singly, as is a rest shorter than 32.
    while (text.size() >= kBlock) {
        char16_t any = 0;
        for (qsizetype i = 0; i < kBlock; ++i)
            any |= text[i].unicode();
        if (any >= 0x80)
            break;
        text = text.sliced(kBlock);
    }
    for (QChar c : text) {
        const char16_t u = c.unicode();
        // From 0xA0 to 0xFF the Windows-1252 byte equals the Unicode value, so only 0x80 to 0x9F
        // and units above 0xFF are looked up: "é" (0xE9) passes at once, while "Ł" (0x141) has no
        // byte and makes the text unfit.
        if (u >= 0x80 && (u < 0xA0 || u > 0xFF) && Cp1252::fromUnicode(u) < 0)
            return false;
    }
    return true;
}

void append(QByteArray &out, QStringView text, Encoding encoding, bool tabToBlank)
{
    const auto blank = [tabToBlank](char16_t c) {
        return c == u'\r' || c == u'\n' || (tabToBlank && c == u'\t');
    };
    if (encoding == Encoding::Utf8) {
        QString copy = text.toString();
        for (QChar &c : copy)
            if (blank(c.unicode()))
                c = u' ';
        out += copy.toUtf8();
        return;
    }
    // Windows-1252 takes one byte for each UTF-16 unit, so the final size is known beforehand and
    // the bytes are written in place behind what out already holds.
    const qsizetype at = out.size();
    out.resize(at + text.size());
    char *d = out.data() + at;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (blank(c)) {
            d[i] = ' ';
        } else if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) {
            d[i] = static_cast<char>(c);
        } else {
            // The caller chose Windows-1252 because every text fits.
            const int b = Cp1252::fromUnicode(c);
            Q_ASSERT(b >= 0);
            // Where assertions are compiled out, a character without a byte becomes a blank, so
            // the length reserved above still holds.
            d[i] = static_cast<char>(b < 0 ? ' ' : b);
        }
    }
}

QStringList decodeLines(QByteArrayView file)
{
    const Body b = body(file);
    QStringList lines;
    for (QByteArrayView line : splitLines(b.bytes))
        lines.append(decode(line, b.encoding));
    return lines;
}

QByteArray encodeLines(const QStringList &lines)
{
    Encoding encoding = Encoding::Cp1252;
    qsizetype size = 0;
    for (const QString &l : lines) {
        // Two bytes are added for each CR LF. The sum is only a reservation: UTF-8 text may need
        // more, and then the array grows by itself.
        size += l.size() + 2;
        if (encoding == Encoding::Cp1252 && !fits(l))
            encoding = Encoding::Utf8;
    }
    QByteArray out;
    out.reserve(size + Utf8Mark.size());
    if (encoding == Encoding::Utf8)
        out += Utf8Mark;
    for (const QString &l : lines) {
        append(out, l, encoding, false);
        out += "\r\n";
    }
    return out;
}

ReadResult readLines(const QString &path)
{
    ReadResult r;
    QByteArray bytes;
    // On a failure ok stays false and lines stays empty, so callers must test ok before they take
    // an empty list for an empty file.
    if (!TextFile::readBytes(path, bytes, r.error))
        return r;
    r.lines = decodeLines(bytes);
    r.ok = true;
    return r;
}

AtomicSave::Result writeLines(const QString &path, const QStringList &lines)
{
    return AtomicSave::write(path, encodeLines(lines));
}

}  // namespace ListFileCodec
