#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "collection/PictureGroup.h"
#include "TestSupport.h"

namespace {

StringRows named(const QStringList &names)
{
    std::vector<QStringList> rows;
    for (const QString &n : names)
        rows.push_back({n});
    return StringRows(std::move(rows));
}

}  // namespace

TEST(PictureGroup, SaveAndLoadRoundTripByteExact)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Sommer.grp"));
    // Windows-1252, CR LF: "Brücke" is one byte 0xFC.
    const QByteArray bytes("Br\xFC" "cke.jpg\r\nSee.jpg\r\nSee.jpg\r\nfehlt.jpg\r\n");
    TestSupport::writeBytes(path, bytes);

    const PictureGroup::ReadResult r = PictureGroup::read(path);
    ASSERT_TRUE(r.ok) << r.error.toStdString();
    EXPECT_EQ(r.names.size(), 4);
    EXPECT_EQ(r.names[0], QStringLiteral("Brücke.jpg"));
    EXPECT_EQ(PictureGroup::groupName(path), QStringLiteral("Sommer"));

    // Exact, case-sensitive; both rows of one name ticked; unknown lines do nothing.
    const StringRows rows = named({"See.jpg", "Brücke.jpg", "see.jpg", "Wald.jpg", "See.jpg"});
    EXPECT_EQ(PictureGroup::ticksFor(rows, r.names), (QList<bool>{true, true, false, false, true}));

    // Saving the names read writes the same bytes again.
    const QString copy = dir.filePath(QStringLiteral("Kopie.grp"));
    ASSERT_TRUE(PictureGroup::write(copy, r.names).ok);
    EXPECT_EQ(TestSupport::readBytes(copy), bytes);

    // No ticked entry: an empty file.
    ASSERT_TRUE(PictureGroup::write(copy, {}).ok);
    EXPECT_EQ(TestSupport::readBytes(copy), QByteArray());
    EXPECT_EQ(PictureGroup::ticksFor(rows, PictureGroup::read(copy).names), QList<bool>(5, false));
}

TEST(PictureGroup, NamesAndTheOverwriteQuestion)
{
    struct Case { const char *chosen; const char *file; const char *group; };
    const Case cases[] = {
        {"/g/Sommer.grp", "/g/Sommer.grp", "Sommer"},
        {"/g/Sommer", "/g/Sommer.grp", "Sommer"},
        {"/g/x.GRP", "/g/x.GRP.grp", "x.GRP"},  // the panel shows the name as typed
        {"/g/Bildgruppe.grp", "/g/Bildgruppe.grp", "Bildgruppe"},
    };
    for (const Case &c : cases) {
        const QString file = PictureGroup::savePath(QString::fromUtf8(c.chosen));
        EXPECT_EQ(file, QString::fromUtf8(c.file));
        EXPECT_EQ(PictureGroup::groupName(file), QString::fromUtf8(c.group));
    }
    EXPECT_EQ(PictureGroup::proposedFileName(QStringLiteral("Bildgruppe")), QStringLiteral("Bildgruppe.grp"));
    EXPECT_EQ(PictureGroup::groupName(QStringLiteral("/g/abc")), QString());  // too short: refused

    EXPECT_TRUE(PictureGroup::mayOverwrite(QStringLiteral("Ja")));
    for (const char *answer : {"Nein", "", "Exit", "Ok"})
        EXPECT_FALSE(PictureGroup::mayOverwrite(QString::fromLatin1(answer))) << answer;
}

TEST(PictureGroup, AFileThatCannotBeReadChangesNothing)
{
    QTemporaryDir dir;
    const PictureGroup::ReadResult r = PictureGroup::read(dir.filePath(QStringLiteral("fehlt.grp")));
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(r.error.isEmpty());
    EXPECT_TRUE(r.names.isEmpty());

    // A save into a folder that is not there leaves nothing behind.
    EXPECT_FALSE(PictureGroup::write(dir.filePath(QStringLiteral("nicht/da.grp")), {QStringLiteral("a.jpg")}).ok);
}
