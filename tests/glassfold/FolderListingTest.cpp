// The folder listing read in one pass and sorted by folded keys gives what the directory
// iterator, the wildcard expressions and the pairwise comparison give.
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <algorithm>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include "glassfold/core/FolderListing.h"

namespace {

// The reference order: every comparison goes straight through FolderListing::lessThan. The list is
// taken by value, so the caller's copy keeps its order and can be sorted the other way. std::sort
// is not stable, so equal results can be counted on only while lessThan ties nothing but identical
// strings.
QStringList sortedPairwise(QStringList names)
{
    std::sort(names.begin(), names.end(), FolderListing::lessThan);
    return names;
}

// The reference for FolderListing::matches. A pattern is a list of wildcards separated by
// semicolons, and one hit is enough; a pattern with no parts matches nothing.
bool wildcardMatch(const QString &name, const QString &pattern)
{
    for (const QString &part : pattern.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        const QString p = part.trimmed();
        // Taken before the expression because "*.*" read literally would demand a dot, and a name
        // such as README has to match it too.
        if (p == QLatin1String("*.*") || p == QLatin1String("*"))
            return true;
        // The converted expression is anchored at both ends, so "*.jpg" does not accept
        // "a.jpg.txt" for the suffix in its middle.
        if (QRegularExpression(QRegularExpression::wildcardToRegularExpression(p), QRegularExpression::CaseInsensitiveOption)
                .match(name)
                .hasMatch())
            return true;
    }
    return false;
}

}  // namespace

// Runs the key sort against the reference on several sets, since the width of the keys depends on
// the characters in the whole list: mixed names with surrogates, a short list, names without
// surrogates, and Latin-1 names.
TEST(FolderListing, KeySortKeepsThePairwiseOrder)
{
    const auto q = [](const char16_t *s) { return QString::fromUtf16(s); };
    // Names that fold alike or nearly so: pairs differing only in case, the Kelvin sign against k,
    // the long s against s. U+FFFD is larger than a surrogate as a 16 bit unit but smaller than
    // U+1F600 as a code point, so the two ways of ordering disagree there. "a.jpg" stands twice
    // and one name is empty.
    QStringList tricky{q(u"b.jpg"), q(u"B.jpg"), q(u"a.jpg"), q(u"A.JPG"), q(u"a.JPG"), q(u"Ärger.jpg"), q(u"ärger.jpg"),
                       q(u"Arger.jpg"), q(u"Zebra.jpg"), q(u"Öl.jpg"), q(u"Straße.jpg"), q(u"STRASSE.jpg"),
                       q(u"Strasse.jpg"), q(u"straẞe.jpg"), q(u"IMG_10.jpg"), q(u"IMG_9.jpg"), q(u"img_010.jpg"),
                       q(u"IMG_010.jpg"), q(u"_x.jpg"), q(u"[x].jpg"), q(u"x y.jpg"), q(u"x.jpg"), q(u"Σίσυφος.jpg"),
                       q(u"σίσυφος.jpg"), q(u"ς.jpg"), q(u"İstanbul.jpg"), q(u"istanbul.jpg"), q(u"ıstanbul.jpg"),
                       q(u"\u212Aelvin.jpg"), q(u"kelvin.jpg"), q(u"Kelvin.jpg"), q(u"ſ.jpg"), q(u"s.jpg"),
                       q(u"\U00010400.jpg"), q(u"\U00010428.jpg"), q(u"\U0001F600.jpg"), q(u"\uFFFD.jpg"),
                       q(u"\uFB00.jpg"), q(u"ff.jpg"), q(u"漢字.jpg"), q(u"ǅ.jpg"), q(u"Ǆ.jpg"), q(u"ǆ.jpg"),
                       q(u"a.jpg"), QString(), q(u"A")};
    // Built unit by unit: a high and a low surrogate without their partners, then the pair that
    // makes U+10FFFF, the last code point.
    tricky << QString(QChar(0xD800)) + QStringLiteral("x") << QString(QChar(0xDC00)) + QStringLiteral("x")
           << QString(QChar(0xDBFF)) + QString(QChar(0xDFFF));
    QStringList names = tricky;
    // Random names over letters whose case folding is special, and surrogate halves alone.
    std::u16string alphabet = u"aAbBzZ09_ .-äÄöÖüÜßẞſsSkK\u212AİıiΣσςǄǅǆ\uFB00\u01F0漢";
    // Neighbouring draws can also form real pairs: D801 with DC00 or DC28 gives the two cases of
    // one letter, U+10400 and U+10428.
    for (const char16_t half : {0xD801, 0xDC00, 0xDC28, 0xD83D, 0xDE00})
        alphabet += half;
    // The seed is fixed, so a failure comes back with the same names.
    QRandomGenerator rng(20240611);
    for (int i = 0; i < 20000; ++i) {
        QString name;
        // Lengths run from 0 to 8, so about one name in nine is empty and short names repeat
        // often.
        const int length = int(rng.bounded(9));
        for (int k = 0; k < length; ++k)
            name += QChar(alphabet[rng.bounded(quint32(alphabet.size()))]);
        names << name;
    }
    QStringList keySorted = names;
    FolderListing::sort(keySorted);
    EXPECT_EQ(keySorted, sortedPairwise(names));
    // The hand-picked names also go through on their own, as a short list.
    QStringList few = tricky;
    FolderListing::sort(few);
    EXPECT_EQ(few, sortedPairwise(tricky));
    // Without a surrogate anywhere the keys take 16 bits a unit.
    QStringList bmp;
    for (const QString &name : std::as_const(names)) {
        if (std::none_of(name.begin(), name.end(), [](QChar c) { return c.isSurrogate(); }))
            bmp << name;
    }
    // Guards the filter: with few or no names left the comparison below would prove little.
    ASSERT_GT(bmp.size(), 1000);
    QStringList bmpSorted = bmp;
    FolderListing::sort(bmpSorted);
    EXPECT_EQ(bmpSorted, sortedPairwise(bmp));
    // Nor beyond Latin-1 (the micro sign folds beyond it): 8 bits a unit.
    QStringList latin1;
    for (const QString &name : std::as_const(names)) {
        if (std::all_of(name.begin(), name.end(), [](QChar c) { return c.unicode() < 0x100; }))
            latin1 << name;
    }
    // Six names at the edges of Latin-1: the micro sign, the case pair U+00DE and U+00FE, and a
    // no-break space beside a plain blank.
    latin1 << QStringLiteral("\u00B5m.jpg") << QStringLiteral("\u00FFx.jpg") << QStringLiteral("\u00DEx.jpg")
           << QStringLiteral("\u00FEx.jpg") << QStringLiteral("x\u00A0.jpg") << QStringLiteral("x .jpg");
    ASSERT_GT(latin1.size(), 500);
    // Once with the six names above and once without them, so that the second set has no name
    // folding beyond Latin-1. The 6 has to follow the number of names appended.
    for (const QStringList &set : {latin1, latin1.mid(0, latin1.size() - 6)}) {
        QStringList latin1Sorted = set;
        FolderListing::sort(latin1Sorted);
        EXPECT_EQ(latin1Sorted, sortedPairwise(set));
    }
}

// Compares matches with the expression for every pair of name and pattern, so a shortcut for plain
// suffixes may not change a single answer.
TEST(FolderListing, SuffixWildcardsMatchAsTheirExpressions)
{
    const auto q = [](const char16_t *s) { return QString::fromUtf16(s); };
    // Near misses for a suffix test: a name that is nothing but the suffix, one without the dot,
    // one with the suffix in the middle, one with a line break, and letters outside ASCII that
    // fold to s and k.
    const QStringList names{q(u"a.JPG"), q(u"a.jpg"), q(u"a.Jpeg"), q(u".jpg"), q(u"jpg"), q(u"a.jpg.txt"), q(u"ä.png"),
                            q(u"x.\u017Fk"), q(u"x.SK"), q(u"x.\u212A"), q(u"x.k"), q(u"x.jpĝ"), q(u"x.j\u0130g"),
                            q(u"line\nbreak.gif"), q(u"a.ico"), q(u"a.CUR"), q(u"README"), QString()};
    QStringList patterns;
    for (int i = 1; i <= 9; ++i)
        patterns << FolderListing::patternFor(i);
    // Beyond the built-in patterns: two parts in mixed case, a suffix without a dot, a star at the
    // end, and a question mark inside, which a plain comparison of endings cannot answer.
    patterns << QStringLiteral("*.sk;*.K") << QStringLiteral("*g") << QStringLiteral("a.*") << QStringLiteral("*.j?g");
    for (const QString &pattern : patterns) {
        for (const QString &name : names)
            EXPECT_EQ(FolderListing::matches(name, pattern), wildcardMatch(name, pattern)) << name.toStdString() << " "
                                                                                          << pattern.toStdString();
    }
}

// Fills a folder with entries of many kinds and compares read with QDirIterator for the filters 1
// to 8, then checks two results against fixed lists.
TEST(FolderListing, OnePassListsWhatTheDirectoryIteratorLists)
{
    QTemporaryDir dir;
    const QString root = dir.path() + QLatin1Char('/');
    // Paths are put together as bytes, because some of the names below are not valid UTF-8 and no
    // QString could carry them to the system.
    const QByteArray base = QFile::encodeName(root);
    // "\xff.jpg" and "\xc3\xa4\xff.png" are broken UTF-8, and "\xed\xa0\x80" encodes a lone
    // surrogate, which UTF-8 forbids. "\xef\xbf\xbd" is valid: it is a real U+FFFD and must not be
    // mistaken for the mark of a failed decoding.
    const char *const files[] = {"b.jpg",     "A.JPG",       "a.jpg",    "Ärger.jpeg",         "x.gif",
                                 "notes.txt", ".hidden.jpg", "\xff.jpg", "\xc3\xa4\xff.png", "\xef\xbf\xbd.jpg",
                                 "\xed\xa0\x80.jpg"};
    for (const char *name : files) {
        const int fd = ::open(QByteArray(base + name).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0) << name;
        ::close(fd);
    }
    // A directory whose name fits the pattern, which must stay out of the list.
    QDir(root).mkdir(QStringLiteral("sub.jpg"));
    // A link counts as what it points to: this one leads to a regular file and is listed, while
    // the next two lead nowhere and to a directory and are not.
    ASSERT_EQ(::symlink("a.jpg", QByteArray(base + "link.jpg").constData()), 0);
    ASSERT_EQ(::symlink("gone.jpg", QByteArray(base + "broken.jpg").constData()), 0);
    ASSERT_EQ(::symlink("sub.jpg", QByteArray(base + "dirlink.jpg").constData()), 0);
    // A pipe has a fitting name but is no regular file.
    ASSERT_EQ(::mkfifo(QByteArray(base + "pipe.jpg").constData(), 0644), 0);
    for (int filter = 1; filter <= 8; ++filter) {
        const QString pattern = FolderListing::patternFor(filter);
        QStringList expected;
        // Without QDir::Hidden the iterator passes over ".hidden.jpg", so the listing has to do
        // the same.
        QDirIterator it(root, QDir::Files);
        while (it.hasNext()) {
            const QFileInfo info = it.nextFileInfo();
            if (info.isFile() && wildcardMatch(info.fileName(), pattern))
                expected << info.fileName();
        }
        const FolderListing::Listing listing = FolderListing::read(root, pattern);
        EXPECT_EQ(listing.names, sortedPairwise(expected)) << filter;
        // The two single calls each return one half of what read collects in one pass, so the
        // halves must agree with it.
        EXPECT_EQ(FolderListing::list(root, pattern), listing.names);
        EXPECT_EQ(FolderListing::undecodableNames(root, pattern), listing.undecodable);
    }
    // These stay raw bytes, in ascending byte order: c3, ed, ff. The valid U+FFFD name is not
    // among them.
    EXPECT_EQ(FolderListing::read(root, QStringLiteral("*.*")).undecodable,
              (QList<QByteArray>{"\xc3\xa4\xff.png", "\xed\xa0\x80.jpg", "\xff.jpg"}));
    // "A.JPG" and "a.jpg" fold alike, and the capital comes first. Ä folds to U+00E4, behind the l
    // of "link.jpg", and U+FFFD comes last.
    EXPECT_EQ(FolderListing::read(root, FolderListing::patternFor(4)).names,
              (QStringList{QStringLiteral("A.JPG"), QStringLiteral("a.jpg"), QStringLiteral("b.jpg"), QStringLiteral("link.jpg"),
                           QStringLiteral("Ärger.jpeg"), QString::fromUtf16(u"\uFFFD.jpg")}));
    // The temporary folder cannot remove names it cannot decode.
    for (const char *name : files)
        ::unlink(QByteArray(base + name).constData());
}
