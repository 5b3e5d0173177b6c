// The main window keeps every entry of its list files through start, edit and Exit: names
// outside Windows-1252, a line feed inside a field, a list that arrives after the start,
// a folder that was missing at the start, a FIFO where the list should be and a settings
// file that cannot be read.
#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <sys/stat.h>

#include "raderuzado/ui/PictureListView.h"
#include "WindowFixture.h"

using TestSupport::readBytes;
using TestSupport::writeBytes;

namespace {

QByteArray entryLine(const QString &name, const QByteArray &info, const QByteArray &x, const QByteArray &guid)
{
    QByteArray l = "\t" + name.toUtf8() + "\tSM06\t" + info + "\t" + x;
    for (int column = 5; column <= 31; ++column)
        l += '\t' + (column == 21 ? guid : QByteArray());
    return l + "\r\n";
}

}  // namespace

class ListFilesWindow : public WindowFixture
{
};

TEST_F(ListFilesWindow, ACollectionWithUnicodeNamesAndALineFeedSurvivesStartEditAndExit)
{
    const QString lodz = QStringLiteral("Łódź.jpg");
    for (const QString &name : {lodz, QStringLiteral("Köln.jpg"), QStringLiteral("Zug.jpg")})
        writeBytes(pictures + name, "x");
    // A list kept on Linux: UTF-8 after its mark, CR LF, one Info field holding an LF.
    const QByteArray file = "\xEF\xBB\xBF" "3\r\nBildgruppe\r\n1\r\n" +
                            entryLine(QStringLiteral("Köln.jpg"), "Dom", "1", "GUID-K") +
                            entryLine(lodz, "Altstadt\nMarktplatz", "0", "GUID-L") +
                            entryLine(QStringLiteral("Zug.jpg"), "Bahnhof", "1", "GUID-Z");
    writeBytes(listFile(), file);

    ASSERT_TRUE(start());
    EXPECT_TRUE(seam->requests().isEmpty());
    PictureListView &list = *lvwBilder();
    ASSERT_EQ(list.items().count(), 3);
    int lodzRow = 0;
    for (int row = 1; row <= 3; ++row)
        if (list.items().text(row, 1) == lodz)
            lodzRow = row;
    ASSERT_NE(lodzRow, 0);
    EXPECT_EQ(list.items().text(lodzRow, 3), QStringLiteral("Altstadt Marktplatz"));

    list.setEntryChecked(lodzRow, true);  // the edit
    exitCommand();
    EXPECT_TRUE(seam->requests().isEmpty());

    // Every entry and field is back; the LF became a blank and nothing became "?".
    const QByteArray written = readBytes(listFile());
    EXPECT_TRUE(written.startsWith("\xEF\xBB\xBF" "3\r\n"));
    EXPECT_TRUE(written.contains(entryLine(lodz, "Altstadt Marktplatz", "1", "GUID-L")));
    EXPECT_TRUE(written.contains(entryLine(QStringLiteral("Köln.jpg"), "Dom", "1", "GUID-K")));
    EXPECT_TRUE(written.contains(entryLine(QStringLiteral("Zug.jpg"), "Bahnhof", "1", "GUID-Z")));
    EXPECT_FALSE(written.contains('?'));
}

TEST_F(ListFilesWindow, AListThatArrivesAfterTheStartIsNotOverwrittenAtExit)
{
    writeBytes(pictures + QStringLiteral("Zug.jpg"), "x");
    ASSERT_TRUE(start());  // no list yet: the share is still syncing
    EXPECT_EQ(lvwBilder()->items().count(), 0);
    const QByteArray arrived = "1\r\nBildgruppe\r\n1\r\n" + entryLine(QStringLiteral("Zug.jpg"), "Bahnhof", "1", "GUID-Z");
    writeBytes(listFile(), arrived);

    exitCommand();
    EXPECT_EQ(readBytes(listFile()), arrived);
    const QString beside = pictures + QStringLiteral("Wallpaper (1).ini");
    EXPECT_TRUE(QFileInfo(beside).isFile());
    ASSERT_EQ(seam->requests().size(), 1);
    EXPECT_TRUE(seam->requests().first().prompt.contains(beside));
}

TEST_F(ListFilesWindow, APictureFolderMissingAtTheStartIsNeverWrittenInto)
{
    const QString share = pictures + QStringLiteral("share/");
    setting(QStringLiteral("PfadBildOrdner"), share);
    ASSERT_TRUE(start());
    ASSERT_TRUE(QDir().mkpath(share));  // mounted while the program runs
    exitCommand();
    EXPECT_TRUE(QDir(share).isEmpty());
    EXPECT_TRUE(seam->requests().isEmpty());  // an empty list: nothing was lost
}

TEST_F(ListFilesWindow, AFifoWhereTheListShouldBeIsRefusedAndLeftAlone)
{
    ASSERT_EQ(::mkfifo(QFile::encodeName(listFile()).constData(), 0600), 0);
    ASSERT_TRUE(start());
    EXPECT_FALSE(window->parts().listLoadedCompletely);
    ASSERT_FALSE(titles().isEmpty());
    EXPECT_EQ(titles().first(), QStringLiteral("lvw_ReadData_Error"));
    exitCommand();
    struct stat st {};
    ASSERT_EQ(::lstat(QFile::encodeName(listFile()).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
}

TEST_F(ListFilesWindow, ASettingsFileThatCannotBeReadIsSaidOnceAndNeverOverwritten)
{
    QFile::remove(settingsFile);
    ASSERT_TRUE(QFile::link(settingsFile, settingsFile));  // a link loop
    // Without its settings this is a first start: close the storage dialog as a user would.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (QWidget *dialog = QApplication::activeModalWidget())
            dialog->close();
    });
    poll.start(10);
    ASSERT_TRUE(start());
    poll.stop();
    ASSERT_EQ(titles(), QStringList{QStringLiteral("Raderuzado")});
    EXPECT_TRUE(seam->requests().first().prompt.contains(settingsFile));
    exitCommand();
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Raderuzado")});  // once, not again at Exit
    EXPECT_TRUE(QFileInfo(settingsFile).isSymLink());
}
