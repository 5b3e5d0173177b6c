/*
 * Turns Windows-1252 files into lists of lines and back, and passes failures to the caller as
 * text. A read goes through one chain: the path is checked and opened, its bytes are read under a
 * size cap, then decoded and split at line ends. A full write encodes the whole list first and
 * hands it to AtomicSave, while appending writes straight to the end of the existing file. No
 * state is kept between calls.
 */
#include "platform/TextFile.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

#include "platform/Cp1252.h"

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
            // CR LF counts as one break: in "a\r\nb" the CR at 1 skips the LF at 2, so the next
            // line starts at 3. Without the skip an empty line would appear between a and b.
            if (c == u'\r' && i + 1 < n && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
    }
    // Only text after the last break is added here: "a\n" gives one line, "a\n\n" gives "a" and an
    // empty one, and empty text gives none.
    if (start < n)
        lines.append(text.mid(start));
    return lines;
}

QString regularFileProblem(const QString &path)
{
    struct stat st {};
    // stat() follows links, so the type tested below is that of the link's target.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0) {
        if (errno == ELOOP)
            return QStringLiteral("Die Verknüpfung führt im Kreis: %1").arg(path);
        if (errno == ENOENT || errno == ENOTDIR)
            return QStringLiteral("Datei nicht gefunden: %1").arg(path);
        return QStringLiteral("Auf die Datei kann nicht zugegriffen werden: %1").arg(path);
    }
    if (!S_ISREG(st.st_mode))
        return QStringLiteral("Keine normale Datei (Ordner, Pipe oder Gerät): %1").arg(path);
    return {};
}

bool openRegular(QFile &f, const QString &path, QString &error, qint64 maxBytes)
{
    if (const QString problem = regularFileProblem(path); !problem.isEmpty()) {
        error = problem;
        return false;
    }
    f.setFileName(path);
    if (!f.open(QIODevice::ReadOnly)) {
        error = f.errorString();
        return false;
    }
    if (f.size() > maxBytes) {
        error = QStringLiteral("Die Datei ist zu groß (%1 Bytes): %2").arg(f.size()).arg(path);
        f.close();
        return false;
    }
    return true;
}

QString grewTooLarge(const QString &path)
{
    return QStringLiteral("Die Datei ist zu groß: %1").arg(path);
}

bool readBytes(const QString &path, QByteArray &bytes, QString &error, qint64 maxBytes)
{
    QFile f;
    if (!openRegular(f, path, error, maxBytes))
        return false;
    // read() with a cap, so a file that grows while it is read cannot exhaust memory.
    bytes = f.read(maxBytes + 1);
    if (f.error() != QFileDevice::NoError) {
        error = f.errorString();
        return false;
    }
    // The read asks for one byte more than allowed, so a file of exactly maxBytes passes and a
    // longer one is noticed instead of being cut short silently.
    if (bytes.size() > maxBytes) {
        bytes.clear();
        error = grewTooLarge(path);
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
    // Two extra per line for CR LF: "ab" and "c" reserve 4 + 3 = 7.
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
    // The write is buffered: a full disk shows only when it reaches the file.
    if (f.write(data) != data.size() || !f.flush()) {
        if (error)
            *error = f.errorString();
        return false;
    }
    return true;
}

}  // namespace TextFile
