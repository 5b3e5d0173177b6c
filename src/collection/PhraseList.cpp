/*
 * Reads a file of phrases and adds to it, comparing lines with every "|" taken out. read() leaves
 * blank lines and repeats out of its result, whereas append() works on the raw lines and writes
 * them back with the new one, so what read() hides stays in the file.
 */
#include "collection/PhraseList.h"

#include <QFileInfo>
#include <QSet>

#include "collection/ListFileCodec.h"

namespace PhraseList {

QString phraseOf(const QString &line)
{
    QString p = line;
    p.remove(u'|');
    return p;
}

namespace {

struct Lines {
    bool ok = false;
    QString error;
    QStringList lines;
};

Lines readRaw(const QString &path)
{
    // Only a path with nothing at all is an empty list; a FIFO or a link loop is refused.
    if (!QFileInfo::exists(path) && !QFileInfo(path).isSymLink())
        return {true, QString(), {}};
    const ListFileCodec::ReadResult r = ListFileCodec::readLines(path);
    return {r.ok, r.error, r.lines};
}

}  // namespace

ReadResult read(const QString &path)
{
    ReadResult result;
    const Lines raw = readRaw(path);
    result.ok = raw.ok;
    result.error = raw.error;
    QSet<QString> seen;
    for (const QString &line : raw.lines) {
        const QString p = phraseOf(line);
        // trimmed() serves only the test for blanks. The phrase keeps its outer spaces, so " a"
        // and "a" count as two phrases.
        if (p.trimmed().isEmpty() || seen.contains(p))
            continue;
        seen.insert(p);
        result.phrases.append(p);
    }
    return result;
}

AtomicSave::Result append(const QString &path, const QString &text, bool *added)
{
    // Cleared first, so that it is true only after a successful write; a blank or already present
    // text returns success without writing.
    if (added)
        *added = false;
    const QString phrase = phraseOf(text);
    if (phrase.trimmed().isEmpty())
        return {true, QString()};
    Lines raw = readRaw(path);
    if (!raw.ok)
        return {false, raw.error};
    for (const QString &line : raw.lines)
        if (phraseOf(line) == phrase)
            return {true, QString()};
    raw.lines.append(phrase);
    AtomicSave::Result r = ListFileCodec::writeLines(path, raw.lines);
    if (r && added)
        *added = true;
    return r;
}

}  // namespace PhraseList
