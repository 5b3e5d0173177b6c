/*
 * Finds the pictures of a folder that the list does not have yet and words the result.
 * mnuAutoImport is the path through it: patterns splits the joined text, listFiles reads the
 * folder, renameUpperJpg changes names on disk, and newFiles compares the outcome with the
 * existing entries. The order matters, because the comparison has to see the names as they are
 * after the renaming. The remaining functions turn the names and counts into rows, messages and
 * questions for the window.
 */
#include "raderuzado/core/Import.h"

#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>

#include "collection/PictureGroup.h"
#include "platform/PlainFileName.h"

namespace Import {

namespace {

// One wildcard pattern. "*.jpg" and its like, by far the usual, are an ending compared
// without case; anything else goes through the regular expression.
struct Pattern
{
    // Also the switch between the two ways of matching: when it is empty, `re` is used.
    QString ending;  // set: the name ends in it, case ignored
    QRegularExpression re;
};

bool isPlainEnding(const QString &pattern)
{
    // A lone "*" is sent to the regular expression, because its ending would be empty and an empty
    // ending means "not set".
    if (pattern.size() < 2 || pattern[0] != u'*')
        return false;
    for (qsizetype i = 1; i < pattern.size(); ++i) {
        const char16_t c = pattern[i].unicode();
        const bool plain = c == u'.' || c == u'_' || c == u'-' || (c >= u'0' && c <= u'9') ||
                           (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z');
        if (!plain)
            return false;
    }
    return true;
}

// Done once per listing, so that no expression is built again for each file. The converted
// wildcard is anchored at both ends, so "a?.png" has to fit the whole name: "a1.png" matches,
// "ba1.png" does not.
QList<Pattern> compile(const QStringList &patterns)
{
    QList<Pattern> res;
    for (const QString &p : patterns) {
        Pattern c;
        if (isPlainEnding(p))
            c.ending = p.mid(1);
        else
            c.re = QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                      QRegularExpression::CaseInsensitiveOption);
        res.append(c);
    }
    return res;
}

// One fitting pattern is enough; with an empty pattern list no name matches.
bool matchesAny(const QString &name, const QList<Pattern> &res)
{
    for (const Pattern &p : res) {
        if (!p.ending.isEmpty() ? name.endsWith(p.ending, Qt::CaseInsensitive) : p.re.match(name).hasMatch())
            return true;
    }
    return false;
}

// Name order: letter case ignored first, then exact, so that the order is always the same.
void sortNames(QStringList &names)
{
    std::sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
}

}  // namespace

QStringList patterns(const QString &joined)
{
    QStringList out;
    for (const QString &p : joined.split(u';', Qt::SkipEmptyParts)) {
        // Blanks around a pattern are dropped, and a part of blanks alone gives no pattern: "*.jpg
        // ; ;*.png" yields two.
        const QString t = p.trimmed();
        if (!t.isEmpty())
            out.append(t);
    }
    return out;
}

bool matches(const QString &fileName, const QStringList &patterns)
{
    return matchesAny(fileName, compile(patterns));
}

Listing listFiles(const QString &folder, const QStringList &pats)
{
    Listing l;
    if (folder.isEmpty() || !QFileInfo(folder).isDir()) {
        l.error = QStringLiteral("Ordner nicht gefunden: ") + folder;
        return l;
    }
    const QList<Pattern> res = compile(pats);
    // One pass over the folder: the name is matched first, and only an entry whose type the
    // folder does not tell (a link, or a file system without types) costs a stat.
    const QByteArray base = QFile::encodeName(folder);
    DIR *dir = opendir(base.constData());
    if (!dir) {
        l.ok = true;  // a folder that cannot be read holds nothing to import
        return l;
    }
    const QByteArray prefix = base.endsWith('/') ? base : base + '/';
    while (const dirent *d = readdir(dir)) {
        if (d->d_name[0] == '.')
            continue;  // hidden, "." and ".."
        const QString name = QFile::decodeName(d->d_name);
        if (!matchesAny(name, res))
            continue;
        bool file = d->d_type == DT_REG;
        if (d->d_type == DT_LNK || d->d_type == DT_UNKNOWN) {
            struct stat st;
            // Built from the raw bytes of the entry, not from the decoded name, so that stat finds
            // a file whose name does not survive decoding.
            const QByteArray path = prefix + d->d_name;
            // stat follows links: a link to a regular file counts as a file, while a link to a
            // folder or to nothing is skipped.
            file = ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (!file)
            continue;
        // Undecodable bytes read as U+FFFD, which names another file when encoded again.
        if (!isListableFileName(name)
            || (name.contains(QChar::ReplacementCharacter) && QFile::encodeName(name) != QByteArray(d->d_name)))
            l.unlistable.append(name);
        else
            l.files.append(name);
    }
    closedir(dir);
    sortNames(l.files);
    sortNames(l.unlistable);
    l.ok = true;
    return l;
}

RenameResult renameUpperJpg(const QString &folder, const QStringList &files)
{
    RenameResult r;
    QString base = folder;
    if (!base.isEmpty() && !base.endsWith(u'/'))
        base += u'/';
    for (const QString &name : files) {
        if (!name.endsWith(QStringLiteral(".JPG"), Qt::CaseSensitive))
            continue;
        // 4 is the length of ".JPG": "IMG_1.JPG" has 9 characters, the left 5 stay and the result
        // is "IMG_1.jpg".
        const QString target = name.left(name.size() - 4) + QStringLiteral(".jpg");
        if (QFileInfo::exists(base + target)) {
            r.keptUpperCase.append(name);
            continue;
        }
        // QFile::rename never replaces an existing file, so a file appearing meanwhile
        // is safe too.
        QFile f(base + name);
        if (!f.rename(base + target)) {
            // Looks again after a failure: a target that appeared since the first check makes this
            // a kept name, not an error that ends the import.
            if (QFileInfo::exists(base + target)) {
                r.keptUpperCase.append(name);
                continue;
            }
            // Names renamed before the failure stay in `renamed`, so the caller still learns what
            // has changed on disk.
            r.error = name + QStringLiteral(": ") + f.errorString();
            return r;
        }
        r.renamed.append(target);
    }
    return r;
}

QStringList newFiles(const QStringList &listing, const QStringList &entryTexts)
{
    QSet<QString> known(entryTexts.begin(), entryTexts.end());
    QStringList added;
    for (const QString &name : listing) {
        if (known.contains(name))
            continue;
        // A name that occurs twice in the listing is added once.
        known.insert(name);
        added.append(name);
    }
    return added;
}

Result mnuAutoImport(const QString &pictureFolder, const QString &joinedPatterns, const QStringList &entryTexts)
{
    Result r;
    const QStringList pats = patterns(joinedPatterns);
    Listing first = listFiles(pictureFolder, pats);
    if (!first.ok) {
        r.error = first.error;
        return r;
    }
    const RenameResult ren = renameUpperJpg(pictureFolder, first.files);
    // Copied before the error check, so that a failed run still reports the renames already done;
    // `listed` and `added` stay empty then.
    r.renamed = ren.renamed;
    r.keptUpperCase = ren.keptUpperCase;
    r.unlistable = first.unlistable;
    if (!ren.error.isEmpty()) {
        r.error = ren.error;
        return r;
    }
    // The folder as it is after the renaming: the first listing with the new names.
    r.listed = first.files;
    // Only names whose new form is in `renamed` are replaced. From "a.JPG", "b.JPG" and "b.jpg",
    // just the first was renamed, so "b.JPG" has to stay as it is: it is still a file of its own.
    if (!r.renamed.isEmpty()) {
        const QSet<QString> renamed(r.renamed.begin(), r.renamed.end());
        for (QString &name : r.listed) {
            if (name.endsWith(QStringLiteral(".JPG"), Qt::CaseSensitive)) {
                const QString lower = name.left(name.size() - 4) + QStringLiteral(".jpg");
                if (renamed.contains(lower))
                    name = lower;
            }
        }
        // A new name can change places: "x.JPG" sorts before "x.Jpg", but as "x.jpg" it comes
        // after it.
        sortNames(r.listed);
    }
    r.added = newFiles(r.listed, entryTexts);
    return r;
}

PictureEntry newEntry(const QString &fileName)
{
    PictureEntry e;
    e.Wallpaper = fileName;
    // Has to agree with the "1" that newEntryTexts puts into column X, as both describe the same
    // new entry.
    e.checked = true;
    return e;
}

QStringList newEntryTexts(const QString &fileName)
{
    QStringList t;
    t.reserve(PictureEntry::ColumnCount);
    // reserve adds no elements, so the list must be filled to its full width before the two
    // columns below are set by index.
    for (int c = 0; c < PictureEntry::ColumnCount; ++c)
        t.append(QString());
    t[int(PictureEntry::Column::Wallpaper)] = fileName;
    t[int(PictureEntry::Column::X)] = QStringLiteral("1");
    return t;
}

QString countMessage(int count, const QStringList &keptUpperCase, const QStringList &unlistable)
{
    QString m = QString::number(count) + QStringLiteral(" Wallpaper hinzugefügt.");
    if (!keptUpperCase.isEmpty()) {
        m += QStringLiteral("\r\n\r\nNicht in \".jpg\" umbenannt, weil die Datei mit \".jpg\" schon vorhanden ist:");
        for (const QString &n : keptUpperCase)
            m += QStringLiteral("\r\n") + n;
    }
    if (!unlistable.isEmpty()) {
        m += QStringLiteral("\r\n\r\nNicht aufgenommen, weil der Dateiname Steuerzeichen (Tabulator, Zeilenumbruch) "
                            "oder Bytes außerhalb der Zeichenkodierung des Systems enthält; bitte umbenennen:");
        // `n` is a copy, so the symbols get into the message and not into the caller's names.
        for (QString n : unlistable) {
            // A line break or TAB in the name would break the message itself.
            for (QChar &c : n) {
                // A TAB (U+0009) becomes U+2409 and a line feed (U+000A) U+240A; characters from
                // the blank upward stay.
                if (c.unicode() < u' ')
                    c = QChar(char16_t(0x2400 + c.unicode()));
            }
            m += QStringLiteral("\r\n") + n;
        }
    }
    return m;
}

QString parameterQuestion(int count)
{
    return QStringLiteral("Wollen Sie die Anzeigeparameter für die neuen Wallpaper (") + QString::number(count) +
           QStringLiteral(") jetzt eingeben?");
}

bool rewritesGroup(const QString &groupPanel, int count)
{
    return count > 0 && !groupPanel.isEmpty() && groupPanel != PictureGroup::NoGroup;
}

}  // namespace Import
