// Stopping the table repair part-way.
#include <gtest/gtest.h>

#include "raderuzado/core/TableRepair.h"
#include "TestSupport.h"

namespace {

PictureEntry dated(const QString &name)
{
    PictureEntry e;
    e.Wallpaper = name;
    e.Datum = QStringLiteral("2020.02.03 04.05.06");
    return e;
}

// Gives NoDate for whatever path it gets, so a Datum can come only from the entry itself: neither
// "/nirgends/" nor a name such as "a.jpg" holds a date.
TableRepair::ExifDate noDate(const QString &)
{
    TableRepair::ExifDate d;
    d.status = TableRepair::ExifDate::NoDate;
    return d;
}

}  // namespace

TEST(TableRepairCancel, StopsBeforeTheNextEntryAndKeepsWhatWasDone)
{
    QList<PictureEntry> entries{dated("a.jpg"), dated("b.jpg"), dated("c.jpg")};
    int seen = 0;
    // The progress callback raises seen once per entry and the cancel callback reads it, so
    // cancelling comes true after the second entry and the third must not be begun.
    const TableRepair::Report r = TableRepair::TabelleFixen(
        entries, QStringLiteral("/nirgends/"), noDate, [&](int) { ++seen; }, false,
        [] { return QStringLiteral("G"); }, [&] { return seen == 2; });

    EXPECT_EQ(seen, 2);
    EXPECT_TRUE(r.cancelled);
    EXPECT_EQ(r.worked, 2);
    EXPECT_EQ(r.total, 3);
    EXPECT_EQ(entries[0].GUID, QStringLiteral("G"));
    EXPECT_EQ(entries[1].Jahr, QStringLiteral("2020"));
    EXPECT_EQ(entries[2], dated("c.jpg"));  // untouched
    // Both finished entries lacked a GUID and had a date to split, and no entry has a web link,
    // hence 2, 0 and 2.
    EXPECT_EQ(r.countLine(), QStringLiteral("| GUID:  2 | Foto:  0 | | Datum:  2 |"));
    EXPECT_TRUE(r.message().contains(QStringLiteral("Abgebrochen: 2 von 3 Einträgen bearbeitet.")))
        << r.message().toStdString();
}

TEST(TableRepairCancel, WithoutCancelEveryEntryIsWorkedOn)
{
    QList<PictureEntry> entries{dated("a.jpg"), dated("b.jpg")};
    // The empty progress callback is allowed even though there are entries to report.
    const TableRepair::Report r = TableRepair::TabelleFixen(entries, QStringLiteral("/nirgends/"), noDate, {}, false,
                                                            [] { return QStringLiteral("G"); }, [] { return false; });
    EXPECT_FALSE(r.cancelled);
    EXPECT_EQ(r.worked, 2);
    EXPECT_FALSE(r.message().contains(QStringLiteral("Abgebrochen")));
}
