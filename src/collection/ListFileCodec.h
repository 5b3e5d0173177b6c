#pragma once
#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include "platform/AtomicSave.h"

// The one codec of the suite's list files (picture list, folder list, picture groups,
// phrase and lookup lists). A list is written in Windows-1252, as collections kept on
// Windows are, whenever every text fits; a list holding any other character (a Linux name
// such as "Łódź.jpg") is written as UTF-8 after a byte-order mark, so that no name ever
// becomes "?". A file that starts with the mark is read as UTF-8.
//
// Lines end at CR LF or at a lone CR; a lone LF stays inside its line and reads as a blank.
// Only a file without any CR (edited on Linux) has its lines ended by LF.
namespace ListFileCodec {

enum class Encoding { Cp1252, Utf8 };

inline constexpr QByteArrayView Utf8Mark("\xEF\xBB\xBF", 3);

// The file's encoding and its bytes after the mark.
struct Body
{
    Encoding encoding = Encoding::Cp1252;
    QByteArrayView bytes;
};
Body body(QByteArrayView file);

// The lines of a body; a final line end does not make an empty last line.
QList<QByteArrayView> splitLines(QByteArrayView body);
// The same with the line end known: '\r' (CR LF or a lone CR) or '\n'.
QList<QByteArrayView> splitLines(QByteArrayView body, char end);

// Longer than any line of a lookup list can need: a file with such a line is not a list (a
// stray binary, or a file meant to exhaust memory) and is not loaded.
inline constexpr qsizetype MaxLineBytes = 64 * 1024;
// The picture list's entries may carry long pasted texts; its bound only keeps one line from
// costing gigabytes once it is split into fields and shown.
inline constexpr qsizetype MaxPictureLineBytes = 8 << 20;
// The index of the first line longer than maxBytes; -1 when every line fits.
qsizetype firstOverlongLine(const QList<QByteArrayView> &lines, qsizetype maxBytes = MaxLineBytes);
// Why the file at path is not loaded: its line `number` (from 1) is longer than maxBytes.
QString overlongLineProblem(qsizetype number, const QString &path, qsizetype maxBytes = MaxLineBytes);

// The text of a line or field; a lone LF left inside it becomes a blank.
QString decode(QByteArrayView bytes, Encoding encoding);

// True when every character has a Windows-1252 byte.
bool fits(QStringView text);

// Appends a text's bytes. CR and LF become blanks (they would end the line), and so does
// TAB when tabToBlank is set (a field, which a TAB would split). Windows-1252 only when
// every text of the file fits().
void append(QByteArray &out, QStringView text, Encoding encoding, bool tabToBlank);

// One text a line: the texts of a file's bytes, and the bytes of a file of texts (each
// followed by CR LF; a CR or LF inside a text becomes a blank).
QStringList decodeLines(QByteArrayView file);
QByteArray encodeLines(const QStringList &lines);

struct ReadResult
{
    bool ok = false;
    QString error;
    QStringList lines;
};
// Reads only a regular file (never a FIFO, device or link loop), within the size cap.
ReadResult readLines(const QString &path);
AtomicSave::Result writeLines(const QString &path, const QStringList &lines);

}  // namespace ListFileCodec
