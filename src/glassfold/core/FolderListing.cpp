#include "glassfold/core/FolderListing.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <limits>
#include <string_view>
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
    // A wildcard "*.ext": names whose end is plain ASCII are matched without the regular
    // expression, which only tells ASCII letters apart by case there.
    struct Wildcard
    {
        QRegularExpression re;
        QString suffix;  // empty: no such form
    };
    bool everything = false;
    std::vector<Wildcard> wildcards;

    static bool asciiOnly(QStringView s)
    {
        return std::all_of(s.begin(), s.end(), [](QChar c) { return c.unicode() < 0x80; });
    }

    explicit Matcher(const QString &pattern)
    {
        for (const QString &part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QString p = part.trimmed();
            if (p == QLatin1String("*.*") || p == QLatin1String("*"))
                everything = true;
            // A file name holds no "/", so the path form of the wildcard is the same here.
            Wildcard w{QRegularExpression(QRegularExpression::wildcardToRegularExpression(p),
                                          QRegularExpression::CaseInsensitiveOption),
                       QString()};
            const QStringView rest = QStringView(p).mid(1);
            if (p.startsWith(QLatin1Char('*')) && !rest.isEmpty() && asciiOnly(rest)
                && std::none_of(rest.begin(), rest.end(), [](QChar c) {
                       return c == u'*' || c == u'?' || c == u'[' || c == u']' || c == u'\\' || c == u'/';
                   }))
                w.suffix = rest.toString();
            wildcards.push_back(std::move(w));
        }
    }
    bool operator()(const QString &name) const
    {
        if (everything)
            return true;
        for (const Wildcard &w : wildcards) {
            if (!w.suffix.isEmpty()) {
                if (name.size() < w.suffix.size())
                    continue;
                const QStringView end = QStringView(name).last(w.suffix.size());
                if (asciiOnly(end)) {
                    if (end.compare(w.suffix, Qt::CaseInsensitive) == 0)
                        return true;
                    continue;
                }
            }
            if (w.re.match(name).hasMatch())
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

namespace {

// A name as the case-insensitive comparison above sees it: each UTF-16 unit case-folded,
// the low half of a surrogate pair standing for the folded code point of the pair. Its
// keys in unit order are that comparison's order. Without surrogates every folded unit
// stays within 16 bits.
template<typename Unit>
void appendFoldKey(QStringView name, std::vector<Unit> &out)
{
    char16_t last = 0;
    for (const QChar c : name) {
        const char16_t u = c.unicode();
        if (u < 0x80) {
            out.push_back(Unit(u >= u'A' && u <= u'Z' ? u + 32 : u));
        } else {
            char32_t ucs4 = u;
            if (QChar::isLowSurrogate(u) && QChar::isHighSurrogate(last))
                ucs4 = QChar::surrogateToUcs4(last, u);
            out.push_back(Unit(QChar::toCaseFolded(ucs4)));
        }
        last = u;
    }
}

template<typename Unit>
void sortByKeys(QStringList &names, qsizetype units)
{
    // Each name is folded once, not at each of its comparisons; its first units ride
    // along in one number, which settles most comparisons without the key itself.
    struct Entry
    {
        quint64 head;
        quint32 offset;
        quint32 length;
        quint32 index;
    };
    constexpr size_t HeadUnits = sizeof(quint64) / sizeof(Unit);
    std::vector<Unit> keys;
    keys.reserve(size_t(units));
    std::vector<Entry> order;
    order.reserve(size_t(names.size()));
    for (qsizetype i = 0; i < names.size(); ++i) {
        const size_t offset = keys.size();
        appendFoldKey(names[i], keys);
        const size_t length = keys.size() - offset;
        quint64 head = 0;
        for (size_t k = 0; k < HeadUnits; ++k)
            head = (head << (8 * sizeof(Unit))) | (k < length ? quint64(keys[offset + k]) : 0);
        order.push_back({head, quint32(offset), quint32(length), quint32(i)});
    }
    const Unit *base = keys.data();
    std::sort(order.begin(), order.end(), [&](const Entry &a, const Entry &b) {
        if (a.head != b.head)
            return a.head < b.head;
        const int c = std::basic_string_view<Unit>(base + a.offset, a.length)
                          .compare(std::basic_string_view<Unit>(base + b.offset, b.length));
        return c != 0 ? c < 0 : QString::compare(names[a.index], names[b.index], Qt::CaseSensitive) < 0;
    });
    QStringList sorted;
    sorted.reserve(names.size());
    for (const Entry &e : order)
        sorted.append(std::move(names[e.index]));
    names = std::move(sorted);
}

}  // namespace

void sort(QStringList &names)
{
    // The narrowest unit that holds every folded unit: Latin-1 folds within Latin-1,
    // except the micro sign.
    qsizetype units = 0;
    bool surrogates = false;
    bool latin1 = true;
    for (const QString &name : names) {
        units += name.size();
        for (const QChar c : name) {
            surrogates = surrogates || c.isSurrogate();
            latin1 = latin1 && c.unicode() < 0x100 && c.unicode() != 0xB5;
        }
    }
    if (units >= std::numeric_limits<quint32>::max())
        std::sort(names.begin(), names.end(), lessThan);
    else if (surrogates)
        sortByKeys<char32_t>(names, units);
    else if (latin1)
        sortByKeys<char8_t>(names, units);
    else
        sortByKeys<char16_t>(names, units);
}

int indexOf(const QStringList &sorted, const QString &name)
{
    const auto it = std::lower_bound(sorted.begin(), sorted.end(), name, lessThan);
    return it != sorted.end() && *it == name ? int(it - sorted.begin()) : -1;
}

Listing read(const QString &folder, const QString &pattern)
{
    // One pass over the folder's entries: the names as the system gives them, a file's
    // type from the entry where the file system tells it, stat only where it does not.
    Listing result;
    if (folder.isEmpty())
        return result;
    const QByteArray base = QFile::encodeName(folder);
    DIR *dir = opendir(base.constData());
    if (!dir)
        return result;
    const QByteArray prefix = base.endsWith('/') ? base : base + '/';
    const Matcher matcher(pattern);
    QByteArray path = prefix;
    while (const dirent *d = readdir(dir)) {
        const QByteArrayView name(d->d_name);
        if (name.startsWith('.'))
            continue;  // hidden, and the folder itself and its parent
        const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return uchar(c) < 0x80; });
        const QString text = ascii ? QString::fromLatin1(name) : QFile::decodeName(name.toByteArray());
        if (!matcher(text))
            continue;
        bool regular = d->d_type == DT_REG;
        if (d->d_type == DT_UNKNOWN || d->d_type == DT_LNK) {
            // A link counts as what it points to.
            path.truncate(prefix.size());
            path += name;
            struct stat st;
            regular = ::stat(path.constData(), &st) == 0 && S_ISREG(st.st_mode);
        }
        if (!regular)
            continue;
        if (ascii || QFile::encodeName(text) == name)
            result.names.append(text);
        else
            result.undecodable.append(name.toByteArray());
    }
    closedir(dir);
    sort(result.names);
    std::sort(result.undecodable.begin(), result.undecodable.end());
    return result;
}

QStringList list(const QString &folder, const QString &pattern)
{
    return read(folder, pattern).names;
}

QList<QByteArray> undecodableNames(const QString &folder, const QString &pattern)
{
    return read(folder, pattern).undecodable;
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
