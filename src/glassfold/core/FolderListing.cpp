#include "glassfold/core/FolderListing.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <dirent.h>
#include <sys/stat.h>
#include <vector>

namespace FolderListing {

namespace {

struct Filter
{
    const char *text;
    const char *pattern;
};

const Filter Filters[] = {
    {"Alle Bilder ", "*.bmp;*.gif;*.ico;*.jpg;*.jpeg;*.rle;*.wmf;*.dib;*.emf;*.cur;*.png"},
    {"Bitmaps (*.bmp; *.dib; *.rle) ", "*.bmp;*.dib;*.rle"},
    {"GIF-Bilder (*.gif) ", "*.gif"},
    {"JPEG-Bilder (*.jpg; *.jpeg) ", "*.jpg;*.jpeg"},
    {"Metafile-Dateien (*.wmf; *.emf) ", "*.wmf;*.emf"},
    {"Symbole (*.ico; *.cur) ", "*.ico;*.cur"},
    {"Portable Networks Graphics (*.png) ", "*.png"},
    {"Alle Dateien (*.*) ", "*.*"},
};

}  // namespace

QString filterString()
{
    QString s;
    for (const Filter &f : Filters)
        s += QString::fromUtf8(f.text) + QLatin1Char('|') + QString::fromUtf8(f.pattern) + QLatin1Char('|');
    return s;
}

QString patternFor(int filterIndex)
{
    if (filterIndex < 1 || filterIndex > int(std::size(Filters)))
        filterIndex = 1;
    return QString::fromUtf8(Filters[filterIndex - 1].pattern);
}

namespace {

// The wildcards of a pattern, compiled once; nothing in the list means every file.
struct Matcher
{
    bool everything = false;
    std::vector<QRegularExpression> wildcards;

    explicit Matcher(const QString &pattern)
    {
        for (const QString &part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = part.trimmed();
            if (p == QLatin1String("*.*") || p == QLatin1String("*"))
                everything = true;
            // A file name holds no "/", so the path form of the wildcard is the same here.
            wildcards.emplace_back(QRegularExpression::wildcardToRegularExpression(p),
                                   QRegularExpression::CaseInsensitiveOption);
        }
    }
    bool operator()(const QString &name) const
    {
        if (everything)
            return true;
        for (const QRegularExpression &re : wildcards) {
            if (re.match(name).hasMatch())
                return true;
        }
        return false;
    }
};

}  // namespace

bool matches(const QString &name, const QString &pattern)
{
    return Matcher(pattern)(name);
}

bool lessThan(const QString &a, const QString &b)
{
    const int c = QString::compare(a, b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : QString::compare(a, b, Qt::CaseSensitive) < 0;
}

void sort(QStringList &names)
{
    std::sort(names.begin(), names.end(), lessThan);
}

int indexOf(const QStringList &sorted, const QString &name)
{
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), name, lessThan);
    return it != sorted.end() && *it == name ? int(it - sorted.begin()) : -1;
}

QStringList list(const QString &folder, const QString &pattern)
{
    QStringList names;
    if (folder.isEmpty())
        return names;
    const Matcher matcher(pattern);
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        const QFileInfo info = it.nextFileInfo();
        if (info.isFile() && matcher(info.fileName()))
            names.append(info.fileName());
    }
    sort(names);
    return names;
}

QList<QByteArray> undecodableNames(const QString &folder, const QString &pattern)
{
    QList<QByteArray> names;
    if (folder.isEmpty())
        return names;
    const QByteArray base = QFile::encodeName(folder);
    DIR *dir = opendir(base.constData());
    if (!dir)
        return names;
    const QByteArray prefix = base.endsWith('/') ? base : base + '/';
    const Matcher matcher(pattern);
    while (const dirent *d = readdir(dir)) {
        const QByteArrayView name(d->d_name);
        if (name.startsWith('.') || std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; }))
            continue;  // hidden, or plain ASCII that every encoding names
        const QString text = QFile::decodeName(name.toByteArray());
        if (QFile::encodeName(text) == name || !matcher(text))
            continue;
        struct stat st;
        if (::stat(QByteArray(prefix + name).constData(), &st) == 0 && S_ISREG(st.st_mode))
            names.append(name.toByteArray());
    }
    closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}

bool hasNormalFile(const QString &folder)
{
    if (folder.isEmpty())
        return false;
    QDirIterator it(folder, QDir::Files);
    while (it.hasNext()) {
        if (it.nextFileInfo().isFile())
            return true;
    }
    return false;
}

}  // namespace FolderListing
