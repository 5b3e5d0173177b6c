// Names that rename gives and refuses.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "glassfold/core/FileNameRules.h"

// An answer without the extension gets it from the current name in lower case: Foto.JPG and Urlaub
// give Urlaub.jpg. An answer that already ends with it, in whatever case, stays as typed.
TEST(FileNameRules, RenameKeepsTheExtensionAfterTheLastDot)
{
    struct Case
    {
        const char *current, *answer, *expected;
    };
    const Case cases[] = {
        {"Foto.JPG", "Urlaub", "Urlaub.jpg"},
        {"Foto.JPG", "Urlaub.JPG", "Urlaub.JPG"},
        {"Foto.JPG", "Urlaub.Jpg", "Urlaub.Jpg"},
        {"Bild.jpeg", "Urlaub", "Urlaub.jpeg"},
        {"Bild.jpeg", "Urlaub.JPEG", "Urlaub.JPEG"},
        {"noname 12", "Urlaub", "Urlaub"},  // no dot: no extension
        {"a.b.png", "c", "c.png"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileNameRules::renamed(QString::fromUtf8(c.current), QString::fromUtf8(c.answer)),
                  QString::fromUtf8(c.expected))
            << c.current << " " << c.answer;
}

TEST(FileNameRules, HiddenFilesAndDanglingLinksAreTaken)
{
    QTemporaryDir dir;
    const QString hidden = dir.filePath(QStringLiteral(".a.png"));
    QFile f(hidden);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // The target is never created. QFile::exists follows links and would call this name free, so
    // the link itself has to be looked at.
    ASSERT_TRUE(QFile::link(dir.filePath(QStringLiteral("gone")), dir.filePath(QStringLiteral("link.png"))));
    EXPECT_TRUE(FileNameRules::taken(hidden));
    EXPECT_TRUE(FileNameRules::taken(dir.filePath(QStringLiteral("link.png"))));
    EXPECT_FALSE(FileNameRules::taken(dir.filePath(QStringLiteral("b.png"))));
}

TEST(FileNameRules, SaveAsReplacesTheSuffixAfterTheLastDot)
{
    struct Case
    {
        const char *file;
        // The number picks the suffix: 1 is bmp, 2 jpg, 3 gif and 4 png. A dot that begins the
        // name, as in .versteckt, starts no suffix, so .png is appended.
        int filter;
        const char *expected;
    };
    const Case cases[] = {
        {"/b/Abend.png", 2, "/b/Abend.jpg"},
        {"/b/noname 12", 1, "/b/noname 12.bmp"},
        {"/b/Bild.jpeg", 4, "/b/Bild.png"},
        {"/b.x/Bild", 3, "/b.x/Bild.gif"},  // a dot in the folder is no suffix
        {"/b/.versteckt", 4, "/b/.versteckt.png"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(FileNameRules::savedAs(QString::fromUtf8(c.file), c.filter), QString::fromUtf8(c.expected)) << c.file;
    // Type 2 is the jpg row from above.
    EXPECT_EQ(FileNameRules::saveType(2).quality, 70);
    // An existing suffix is replaced; a name without one gets .bmp appended.
    EXPECT_EQ(FileNameRules::bitmapName(QStringLiteral("Abend.jpg")), QStringLiteral("Abend.bmp"));
    EXPECT_EQ(FileNameRules::bitmapName(QStringLiteral("Abend")), QStringLiteral("Abend.bmp"));
}
