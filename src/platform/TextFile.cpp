#include "TextFile.h"

#include <QFile>

#include "Cp1252.h"

namespace TextFile {

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (c == u'\r' || c == u'\n') {
            lines.append(text.mid(start, i - start));
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

bool readBytes(const QString &path, QByteArray &bytes, QString &error)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return false;
    }
    bytes = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        error = f.errorString();
        return false;
    }
    return true;
}

ReadResult readLines(const QString &path)
{
    ReadResult r;
    QByteArray bytes;
    if (!readBytes(path, bytes, r.error))
        return r;
    r.lines = splitLines(Cp1252::decode(bytes));
    r.ok = true;
    return r;
}

QByteArray encodeLines(const QStringList &lines)
{
    QByteArray out;
    qsizetype size = 0;
    for (const QString &l : lines)
        size += l.size() + 2;
    out.reserve(size);
    for (const QString &l : lines) {
        out += Cp1252::encode(l);
        out += "\r\n";
    }
    return out;
}

AtomicSave::Result writeLines(const QString &path, const QStringList &lines)
{
    return AtomicSave::write(path, encodeLines(lines));
}

bool appendLine(const QString &path, const QString &line, QString *error)
{
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append)) {
        if (error)
            *error = f.errorString();
        return false;
    }
    const QByteArray data = Cp1252::encode(line) + "\r\n";
    if (f.write(data) != data.size()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

}  // namespace TextFile
