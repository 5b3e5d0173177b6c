#pragma once
#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/AtomicSave.h"

// The suite's text files: Windows-1252, CR LF when written; CR LF, CR or LF accepted
// when read.
namespace TextFile {

struct ReadResult {
    bool ok = false;
    QString error;
    QStringList lines;
};

// Lists of 200,000 entries stay far below this; anything larger is not one of our files.
inline constexpr qint64 kMaxTextFileBytes = 256LL * 1024 * 1024;

// Empty when path names a regular file (or a link to one); otherwise the reason in German.
// A FIFO or device would block or never end when read, so it is refused, never opened.
QString regularFileProblem(const QString &path);

// Opens a regular file for reading; false (and error set) when it cannot be read, is no
// regular file or is larger than maxBytes.
bool openRegular(QFile &file, const QString &path, QString &error, qint64 maxBytes = kMaxTextFileBytes);

// The problem of a file that grew beyond the cap while it was read.
QString grewTooLarge(const QString &path);

// The file's bytes; false (and error set) when it cannot be read, is no regular file or
// is larger than maxBytes.
bool readBytes(const QString &path, QByteArray &bytes, QString &error,
               qint64 maxBytes = kMaxTextFileBytes);

// A final line end does not make an empty last line.
ReadResult readLines(const QString &path);
QStringList splitLines(const QString &text);

// Each line followed by CR LF, written atomically.
AtomicSave::Result writeLines(const QString &path, const QStringList &lines);
QByteArray encodeLines(const QStringList &lines);

// Appends one line (CR LF) without rewriting the file; for logs.
bool appendLine(const QString &path, const QString &line, QString *error = nullptr);

}  // namespace TextFile
