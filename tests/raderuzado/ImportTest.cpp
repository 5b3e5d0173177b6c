/*
 * Checks the picture import from the ticked file extensions to the new list entries. The ticks are
 * joined to a pattern string, mnuAutoImport lists the folder with it, renames ".JPG" files and
 * returns the names that are not entries yet, and further functions turn that result into
 * messages, entry texts and the decision to rewrite a group. Apart from a few pure checks, the
 * tests run on real files in a temporary folder, because renaming and odd file names depend on the
 * file system. The last test covers how the ticks are stored and read back.
 */
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "collection/PictureGroup.h"
#include "platform/SettingsStore.h"
#include "raderuzado/core/Import.h"
#include "raderuzado/core/ImportExtensions.h"
#include "raderuzado/core/RaderuzadoSettings.h"
#include "TestSupport.h"
#include "fakes/MemorySettingsStore.h"

namespace {

// Owns its temporary directory, so the files vanish with the object at the end of each test.
struct Folder
{
    QTemporaryDir dir;
    QString path() const { return dir.path() + u'/'; }
    void add(const QString &name, const QByteArray &bytes = "x") const { TestSupport::writeBytes(path() + name, bytes); }
    // Hidden files are included, so that a leftover of a rename could not go unnoticed.
    QStringList names() const { return QDir(dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name); }
};

// The braces start all ticks as off; only the given indexes are set. In these tests 0 stands for
// *.jpg, 1 for *.jpeg and 2 for *.png.
ImportExtensions::Checks checks(std::initializer_list<int> indexes)
{
    ImportExtensions::Checks c{};
    for (int i : indexes)
        c[size_t(i)] = true;
    return c;
}

}  // namespace

TEST(Import, TwiceAddsOnlyTheFirstTime)
{
    Folder f;
    f.add(QStringLiteral("alt.jpg"));
    f.add(QStringLiteral("neu.jpg"));
    const QString joined = ImportExtensions::joinedPatterns(checks({0}));
    QStringList entries{QStringLiteral("alt.jpg")};

    Import::Result r = Import::mnuAutoImport(f.path(), joined, entries);
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.added, QStringList{QStringLiteral("neu.jpg")});
    EXPECT_EQ(Import::countMessage(r.count()), QStringLiteral("1 Wallpaper hinzugefügt."));
    EXPECT_EQ(Import::parameterQuestion(r.count()),
              QStringLiteral("Wollen Sie die Anzeigeparameter für die neuen Wallpaper (1) jetzt eingeben?"));

    // The import does not change the entries itself; the caller has to add the names, and only
    // then does the second run find nothing new.
    entries += r.added;
    r = Import::mnuAutoImport(f.path(), joined, entries);
    EXPECT_TRUE(r.added.isEmpty());
    EXPECT_EQ(Import::countMessage(r.count()), QStringLiteral("0 Wallpaper hinzugefügt."));

    const PictureEntry e = Import::newEntry(QStringLiteral("neu.jpg"));
    EXPECT_TRUE(e.checked);
    EXPECT_EQ(e.X(), QStringLiteral("1"));
    const QStringList t = Import::newEntryTexts(QStringLiteral("neu.jpg"));
    EXPECT_EQ(t.size(), PictureEntry::ColumnCount);
    // The name, two empty texts and the "1" are followed by 27 more empty ones: 30 separators,
    // hence 31 columns.
    EXPECT_EQ(t.join(u'|'), QStringLiteral("neu.jpg|||1") + QString(27, u'|'));
}

// A name the list cannot hold would be stored as another name and dropped at the next
// start with everything entered for it: such a file is named in the count message instead.
TEST(Import, NamesTheListCannotHoldAreReportedNotAdded)
{
    Folder f;
    f.add(QStringLiteral("gut.jpg"));
    f.add(QStringLiteral("Abend\tTAB.jpg"));
    f.add(QStringLiteral("Zeile\nNeu.jpg"));
    f.add(QStringLiteral("\"Zitat\" .jpg"));  // quotes and blanks the list holds
    // Latin-1 bytes, not the system's UTF-8: no text names this file again.
    const QByteArray latin1 = QFile::encodeName(f.path()) + "Gr\xfc\xdf.jpg";
    // Opened with the system call because the name has to reach the disk as these raw bytes; going
    // through a QString would encode it anew.
    const int fd = ::open(latin1.constData(), O_WRONLY | O_CREAT | O_EXCL, 0600);
    ASSERT_GE(fd, 0);
    ::close(fd);

    const Import::Result r =
        Import::mnuAutoImport(f.path(), ImportExtensions::joinedPatterns(checks({0})), {QStringLiteral("gut.jpg")});
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    EXPECT_EQ(r.added, QStringList{QStringLiteral("\"Zitat\" .jpg")});
    // The tab, the line break and the Latin-1 name. The file with quotes and a blank is not among
    // them.
    ASSERT_EQ(r.unlistable.size(), 3) << r.unlistable.join(u'|').toStdString();
    const QString message = Import::countMessage(r.count(), r.keptUpperCase, r.unlistable);
    EXPECT_TRUE(message.startsWith(QStringLiteral("1 Wallpaper hinzugefügt.\r\n\r\nNicht aufgenommen")))
        << message.toStdString();
    // Control characters are replaced by their visible symbols, U+2409 for the tab and U+240A for
    // the line feed, so the name stays readable on one line.
    EXPECT_TRUE(message.contains(QStringLiteral("\r\nAbend\u2409TAB.jpg"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\r\nZeile\u240aNeu.jpg"))) << message.toStdString();
    // Only the start is compared, since the bytes after "Gr" are not valid UTF-8 and have no
    // dependable text form.
    EXPECT_TRUE(message.contains(QStringLiteral("\r\nGr"))) << message.toStdString();
    EXPECT_FALSE(message.contains(u'\t'));
    // Every line feed must belong to a CR LF pair; a single one would come from a file name and
    // break the message apart.
    EXPECT_EQ(message.count(u'\n'), message.count(QStringLiteral("\r\n")));
}

TEST(Import, PatternsFromTheTicksMatchedWithoutCase)
{
    EXPECT_EQ(ImportExtensions::joinedPatterns(checks({0, 1})), QStringLiteral("*.jpg;*.jpeg;"));
    EXPECT_EQ(ImportExtensions::joinedPatterns(checks({})), QString());
    // The caption puts the folder in front and drops the semicolon at the end, which
    // joinedPatterns keeps.
    EXPECT_EQ(ImportExtensions::frameCaption(QStringLiteral("/b/"), checks({0, 2})), QStringLiteral("/b/*.jpg;*.png"));
    EXPECT_EQ(ImportExtensions::frameCaption(QStringLiteral("/b/"), checks({})), QStringLiteral("/b/"));

    Folder f;
    for (const char *n : {"a.PNG", "b.Jpeg", "c.jpg", "d.gif", "e.jpgx", ".hidden.png", "F.png"})
        f.add(QString::fromLatin1(n));
    QDir(f.dir.path()).mkdir(QStringLiteral("ordner.png"));
    const Import::Listing l =
        Import::listFiles(f.path(), Import::patterns(ImportExtensions::joinedPatterns(checks({1, 2}))));
    ASSERT_TRUE(l.ok);
    // c.jpg is missing because only 1 and 2 are ticked; the hidden file and the folder
    // "ordner.png" are left out although their names match.
    EXPECT_EQ(l.files, (QStringList{"a.PNG", "b.Jpeg", "F.png"}));  // name order, case ignored

    // A folder that cannot be listed is a failure, not an empty result, so it cannot be mistaken
    // for "nothing new".
    const Import::Listing missing = Import::listFiles(f.path() + QStringLiteral("fehlt/"), {QStringLiteral("*.jpg")});
    EXPECT_FALSE(missing.ok);
    EXPECT_FALSE(Import::mnuAutoImport(f.path() + QStringLiteral("fehlt/"), QStringLiteral("*.jpg;"), {}).ok());
}

TEST(Import, UpperCaseJpgIsRenamedButNeverOverAnExistingFile)
{
    Folder f;
    // Each file has its own content, so the byte checks below would show if the rename had
    // overwritten one x file with the other.
    f.add(QStringLiteral("a.JPG"), "upper a");
    f.add(QStringLiteral("x.JPG"), "upper x");
    f.add(QStringLiteral("x.jpg"), "lower x");
    f.add(QStringLiteral("m.Jpg"), "mixed");
    const Import::Result r = Import::mnuAutoImport(f.path(), QStringLiteral("*.jpg;"), {});
    ASSERT_TRUE(r.ok()) << r.error.toStdString();
    // Only the ending written fully in capitals is renamed: m.Jpg stays as it is, and x.JPG is
    // kept and reported because x.jpg is already there.
    EXPECT_EQ(r.renamed, QStringList{QStringLiteral("a.jpg")});
    EXPECT_EQ(r.keptUpperCase, QStringList{QStringLiteral("x.JPG")});
    EXPECT_EQ(f.names(), (QStringList{"a.jpg", "m.Jpg", "x.JPG", "x.jpg"}));
    EXPECT_EQ(TestSupport::readBytes(f.path() + QStringLiteral("x.jpg")), QByteArray("lower x"));
    EXPECT_EQ(TestSupport::readBytes(f.path() + QStringLiteral("x.JPG")), QByteArray("upper x"));
    // Both x files become entries; an entry differing only in case is no match.
    EXPECT_EQ(r.added, (QStringList{"a.jpg", "m.Jpg", "x.JPG", "x.jpg"}));
    // "A.jpg" does not cover a.jpg, and x.jpg covers just itself, so x.JPG still counts as new.
    EXPECT_EQ(Import::newFiles(r.listed, {QStringLiteral("A.jpg"), QStringLiteral("x.jpg")}),
              (QStringList{"a.jpg", "m.Jpg", "x.JPG"}));
    EXPECT_TRUE(Import::countMessage(4, r.keptUpperCase).startsWith(QStringLiteral("4 Wallpaper hinzugefügt.\r\n")));
}

TEST(Import, GroupRewriteOnlyWithALoadedGroupAndNewPictures)
{
    // "Bildgruppe" is treated like an empty name: no group is loaded, so there is no file to
    // rewrite however many pictures came in.
    EXPECT_FALSE(Import::rewritesGroup(QStringLiteral("Bildgruppe"), 3));
    EXPECT_FALSE(Import::rewritesGroup(QString(), 3));
    EXPECT_FALSE(Import::rewritesGroup(QStringLiteral("Sommer"), 0));
    EXPECT_TRUE(Import::rewritesGroup(QStringLiteral("Sommer"), 1));
    // Rewritten where it was loaded from; without a known file, in the program folder.
    EXPECT_EQ(PictureGroup::fileFor(QStringLiteral("Sommer"), QStringLiteral("/g/Sommer.grp"), QStringLiteral("/p/")),
              QStringLiteral("/g/Sommer.grp"));
    // The known file bears another group's name, so it is not used; otherwise Sommer would be
    // written over Winter.
    EXPECT_EQ(PictureGroup::fileFor(QStringLiteral("Sommer"), QStringLiteral("/g/Winter.grp"), QStringLiteral("/p/")),
              QStringLiteral("/p/Sommer.grp"));
}

TEST(ImportExtensions, SettingsWithDefaults)
{
    // The stored values belong to the class and not to one object, so what an earlier test left
    // behind would spoil the check of the defaults.
    MemorySettingsStore::clearAll();
    MemorySettingsStore store(SettingsTable::Title);
    RaderuzadoSettings settings(store, QStringLiteral("/p/"));
    for (ImportExtensions::State s : ImportExtensions::RegistryLesen(settings))
        EXPECT_EQ(s, ImportExtensions::Unchecked);

    // Unticked extensions are written as "0" too, so an old "1" cannot survive.
    ImportExtensions::storeChecks(settings, checks({0, 1}));
    for (int i = 0; i < ImportExtensions::Count; ++i)
        EXPECT_EQ(store.value(ImportExtensions::key(i), QString()), i < 2 ? QStringLiteral("1") : QStringLiteral("0"));

    store.setValue(QStringLiteral("Extensions2"), QStringLiteral("2"));  // greyed
    // A value that is none of the known states reads as unticked.
    store.setValue(QStringLiteral("Extensions3"), QStringLiteral("7"));
    const auto states = ImportExtensions::RegistryLesen(settings);
    EXPECT_EQ(states[2], ImportExtensions::Greyed);
    EXPECT_EQ(states[3], ImportExtensions::Unchecked);
    // The greyed extension is not counted as ticked, so *.png stays out of the patterns.
    EXPECT_EQ(ImportExtensions::joinedPatterns(ImportExtensions::checkedOf(states)), QStringLiteral("*.jpg;*.jpeg;"));
}
