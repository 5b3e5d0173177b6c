#pragma once
#include <QString>
#include <QStringList>

#include "AtomicSave.h"

// The suite's text files: Windows-1252, CR LF when written; CR LF, CR or LF accepted
// when read.
namespace TextFile {

struct ReadResult {
    bool ok = false;
    QString error;
    QStringList lines;
};

// The file's bytes; false (and error set) when it cannot be read.
bool readBytes(const QString &path, QByteArray &bytes, QString &error);

// A final line end does not make an empty last line.
ReadResult readLines(const QString &path);
QStringList splitLines(const QString &text);

// Each line followed by CR LF, written atomically.
AtomicSave::Result writeLines(const QString &path, const QStringList &lines);
QByteArray encodeLines(const QStringList &lines);

// Appends one line (CR LF) without rewriting the file; for logs.
bool appendLine(const QString &path, const QString &line, QString *error = nullptr);

}  // namespace TextFile
