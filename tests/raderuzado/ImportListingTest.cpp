// The import's one listing of the folder: which entries count as pictures, and the order
// of the names after ".JPG" was renamed, as a fresh listing of the folder would give them.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "raderuzado/core/Import.h"
#include "TestSupport.h"

TEST(ImportListing, OnlyFilesAndLinksToFilesThatMatchAreListed)
{
    QTemporaryDir dir;
    const QString f = dir.path() + u'/';
    for (const char *n : {"b.jpg", "A.JPG", "c.png", ".versteckt.jpg", "d.jpgx", "e.jpeg"})
        TestSupport::writeBytes(f + QString::fromLatin1(n), "x");
    // The name is Łódź.Jpg, spelled as UTF-8 bytes because fromLatin1 in the loop above could not
    // carry it. The literal is split so that the "d" is not read as part of the hex escape.
    TestSupport::writeBytes(f + QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA.Jpg"), "x");
    QDir(dir.path()).mkdir(QStringLiteral("ordner.jpg"));
    // Three links with a matching name: one to a file, one to a folder and one to nothing. Only
    // the first may be listed.
    QFile::link(f + QStringLiteral("b.jpg"), f + QStringLiteral("link.jpg"));
    QFile::link(f + QStringLiteral("ordner.jpg"), f + QStringLiteral("linkordner.jpg"));
    QFile::link(f + QStringLiteral("fehlt"), f + QStringLiteral("kaputt.jpg"));
    // A named pipe matches the pattern too but is no regular file. The ASSERT keeps the test from
    // passing when the pipe could not be made.
    ASSERT_EQ(mkfifo(QFile::encodeName(f + QStringLiteral("rohr.jpg")).constData(), 0600), 0);

    const Import::Listing l = Import::listFiles(f, {QStringLiteral("*.jpg")});
    ASSERT_TRUE(l.ok);
    // The order ignores letter case, so A.JPG stands before b.jpg.
    EXPECT_EQ(l.files, (QStringList{QStringLiteral("A.JPG"), QStringLiteral("b.jpg"), QStringLiteral("link.jpg"),
                                    QString::fromUtf8("\xC5\x81\xC3\xB3" "d\xC5\xBA.Jpg")}));
}

TEST(ImportListing, PatternsMatchWithoutCase)
{
    // The dot is a plain character, so "xjpg" does not match "*.jpg", and a pattern has to cover
    // the whole name, which rules out "x.jpgx". The brackets in "a[1].jpg" belong to the name and
    // have no special meaning.
    const struct
    {
        const char *name;
        const char *pattern;
        bool matches;
    } cases[] = {
        {"x.JPG", "*.jpg", true},       {"x.jpg", "*.JPG", true},   {"x.jpgx", "*.jpg", false},
        {"xjpg", "*.jpg", false},       {"x.Heif", "*.heif", true}, {"a.jpg", "?.jpg", true},
        {"ab.jpg", "?.jpg", false},     {"a[1].jpg", "*.jpg", true}, {"Bild.tar.raw", "*.raw", true},
    };
    for (const auto &c : cases)
        EXPECT_EQ(Import::matches(QString::fromLatin1(c.name), {QString::fromLatin1(c.pattern)}), c.matches)
            << c.name << " " << c.pattern;
}

TEST(ImportListing, RenamedNamesTakeTheirPlaceInNameOrder)
{
    QTemporaryDir dir;
    const QString f = dir.path() + u'/';
    // "a.JPG" sorts before "a.Jpg"; once it is "a.jpg" it sorts after it.
    for (const char *n : {"a.JPG", "a.Jpg", "B.jpg", "c.JPG"})
        TestSupport::writeBytes(f + QString::fromLatin1(n), "x");
    // B.jpg is passed as an existing entry: it must appear in listed but not in added.
    const Import::Result r = Import::mnuAutoImport(f, QStringLiteral("*.jpg;"), {QStringLiteral("B.jpg")});
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.renamed, (QStringList{QStringLiteral("a.jpg"), QStringLiteral("c.jpg")}));
    const QStringList fresh = Import::listFiles(f, {QStringLiteral("*.jpg")}).files;
    EXPECT_EQ(fresh, (QStringList{QStringLiteral("a.Jpg"), QStringLiteral("a.jpg"), QStringLiteral("B.jpg"),
                                  QStringLiteral("c.jpg")}));
    // Names equal but for case are ordered by character code, capitals first: "a.JPG" precedes
    // "a.Jpg" at P against p, and "a.Jpg" precedes "a.jpg" at J against j.
    EXPECT_EQ(r.listed, fresh);
    EXPECT_EQ(r.added, (QStringList{QStringLiteral("a.Jpg"), QStringLiteral("a.jpg"), QStringLiteral("c.jpg")}));
}
