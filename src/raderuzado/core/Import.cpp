#include "raderuzado/core/Import.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSet>
#include <algorithm>

#include "collection/PictureGroup.h"

namespace Import {

namespace {

QList<QRegularExpression> compile(const QStringList &patterns)
{
    QList<QRegularExpression> res;
    for (const QString &p : patterns)
        res.append(QRegularExpression(
            QRegularExpression::wildcardToRegularExpression(p),
            QRegularExpression::CaseInsensitiveOption));
    return res;
}

bool matchesAny(const QString &name, const QList<QRegularExpression> &res)
{
    for (const QRegularExpression &re : res)
        if (re.match(name).hasMatch())
            return true;
    return false;
}

}  // namespace

QStringList patterns(const QString &joined)
{
    QStringList out;
    for (const QString &p : joined.split(u';', Qt::SkipEmptyParts)) {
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
    QDir dir(folder);
    if (folder.isEmpty() || !dir.exists()) {
        l.error = QStringLiteral("Ordner nicht gefunden: ") + folder;
        return l;
    }
    const QList<QRegularExpression> res = compile(pats);
    const QFileInfoList infos = dir.entryInfoList(QDir::Files | QDir::NoDotAndDotDot, QDir::NoSort);
    for (const QFileInfo &fi : infos)
        if (matchesAny(fi.fileName(), res))
            l.files.append(fi.fileName());
    std::sort(l.files.begin(), l.files.end(), [](const QString &a, const QString &b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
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
        const QString target = name.left(name.size() - 4) + QStringLiteral(".jpg");
        if (QFileInfo::exists(base + target)) {
            r.keptUpperCase.append(name);
            continue;
        }
        // QFile::rename never replaces an existing file, so a file appearing meanwhile
        // is safe too.
        QFile f(base + name);
        if (!f.rename(base + target)) {
            if (QFileInfo::exists(base + target)) {
                r.keptUpperCase.append(name);
                continue;
            }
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
    r.renamed = ren.renamed;
    r.keptUpperCase = ren.keptUpperCase;
    if (!ren.error.isEmpty()) {
        r.error = ren.error;
        return r;
    }
    Listing again = listFiles(pictureFolder, pats);
    if (!again.ok) {
        r.error = again.error;
        return r;
    }
    r.listed = again.files;
    r.added = newFiles(r.listed, entryTexts);
    return r;
}

PictureEntry newEntry(const QString &fileName)
{
    PictureEntry e;
    e.Wallpaper = fileName;
    e.checked = true;
    return e;
}

QStringList newEntryTexts(const QString &fileName)
{
    QStringList t;
    t.reserve(PictureEntry::ColumnCount);
    for (int c = 0; c < PictureEntry::ColumnCount; ++c)
        t.append(QString());
    t[int(PictureEntry::Column::Wallpaper)] = fileName;
    t[int(PictureEntry::Column::X)] = QStringLiteral("1");
    return t;
}

QString countMessage(int count, const QStringList &keptUpperCase)
{
    QString m = QString::number(count) + QStringLiteral(" Wallpaper hinzugefügt.");
    if (!keptUpperCase.isEmpty()) {
        m += QStringLiteral("\r\n\r\nNicht in \".jpg\" umbenannt, weil die Datei mit \".jpg\" schon vorhanden ist:");
        for (const QString &n : keptUpperCase)
            m += QStringLiteral("\r\n") + n;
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
