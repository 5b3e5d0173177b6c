// The table repair of a long list in the window: every entry is worked on although the
// window is brought up to date only now and then, and a stop still ends it at once.
#include <QProgressDialog>
#include <QRegularExpression>

#include "CollectionCommandsFixture.h"

using TestSupport::writeBytes;

namespace {

// Repairs a list of 3000 entries in the main window, once to the end and once with a stop.
// longList() writes the list file, the pictures and their text files and must run before start(),
// which reads them; repair() answers the question and runs the whole command before it returns.
// The months in the text files go round with the index, so an entry that got its neighbour's date
// is noticed.
constexpr int kEntries = 3000;

QString name(int i)
{
    return QStringLiteral("Bild %1.jpg").arg(i, 5, 10, QLatin1Char('0'));
}

}  // namespace

class RepairWindowLongList : public CollectionCommandsFixture
{
protected:
    // Pictures whose text files carry a date taken: no ExifTool is needed.
    void longList()
    {
        // The first head line holds the number of entries and has to agree with the lines written
        // below.
        QByteArray file = QByteArray::number(kEntries) + "\r\nBildgruppe\r\n1\r\n";
        for (int i = 0; i < kEntries; ++i) {
            QStringList t;
            for (int c = 0; c < PictureEntry::ColumnCount; ++c)
                t.append(QString());
            t[0] = name(i);
            t[int(PictureEntry::Column::X)] = QStringLiteral("1");
            file += ("\t" + t.join(u'\t') + "\r\n").toUtf8();
            writeBytes(pictures + name(i), "jpeg");
            writeBytes(pictures + QStringLiteral("Bild %1.txt").arg(i, 5, 10, QLatin1Char('0')),
                       QStringLiteral("---- ExifIFD ----\r\nErstellungsdatum/-uhrzeit       : 2020:%1:03 04:05:06\r\n")
                           .arg(1 + i % 12, 2, 10, QLatin1Char('0'))
                           .toUtf8());
        }
        writeBytes(listFile(), file);
    }
    void repair()
    {
        seam->answer(QStringLiteral("Ja"));
        window->importer().mnuTabelleFixen_Click();
    }
};

TEST_F(RepairWindowLongList, EveryEntryIsRepairedAndTheFirstIsSelectedAfterwards)
{
    longList();
    ASSERT_TRUE(start());
    repair();
    // The sixth line of the report holds the counts: every entry got a GUID, and none was without
    // a date taken.
    EXPECT_EQ(lastRequest().prompt.split(QStringLiteral("\r\n")).value(5),
              QStringLiteral("| GUID:  %1 | Foto:  0 | | Datum:  0 |").arg(kEntries));
    ASSERT_EQ(lvwBilder()->items().count(), kEntries);
    for (int row : {1, 2, kEntries / 2, kEntries - 1, kEntries}) {
        const PictureEntry e = lvwBilder()->entry(row);
        // The files were numbered from 0 and rows count from 1, hence row - 1: row 1500 is index
        // 1499, 1499 % 12 is 11, and the month is "12".
        const QString month = QStringLiteral("%1").arg(1 + (row - 1) % 12, 2, 10, QLatin1Char('0'));
        EXPECT_EQ(e.Datum, QStringLiteral("2020.") + month + QStringLiteral(".03 04.05.06")) << row;
        EXPECT_EQ(e.Monat, month) << row;
        EXPECT_EQ(e.GUID.size(), 36) << row;
    }
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{1});
    const auto *progress = window->findChild<QProgressDialog *>(QStringLiteral("prgTabelleFixen"));
    // The dialog may be deleted or just hidden after the run; both count as gone.
    EXPECT_TRUE(progress == nullptr || !progress->isVisible());
}

TEST_F(RepairWindowLongList, AStopEndsTheRepairAndLeavesTheRestAsItWas)
{
    longList();
    ASSERT_TRUE(start());
    // Set before repair(), which does not return while the dialog is up. The cancel comes as soon
    // as the dialog is seen, so the number worked on can be anything from 0 up to 2999.
    whenModal<QProgressDialog>([](QProgressDialog *p) { p->cancel(); });
    repair();
    const QRegularExpressionMatch stop =
        QRegularExpression(QStringLiteral("Abgebrochen: (\\d+) von %1 Einträgen bearbeitet\\.").arg(kEntries))
            .match(lastRequest().prompt);
    ASSERT_TRUE(stop.hasMatch()) << lastRequest().prompt.toStdString();
    const int worked = stop.captured(1).toInt();
    ASSERT_LT(worked, kEntries);
    // The entries worked on are the first ones without a gap: with 40 done, row 40 has a GUID and
    // row 41 has none. ASSERT ends at the first mismatch instead of reporting thousands.
    for (int row = 1; row <= kEntries; ++row)
        ASSERT_EQ(lvwBilder()->entry(row).GUID.isEmpty(), row > worked) << row;
    EXPECT_EQ(lvwBilder()->selectedRows(), QList<int>{1});
}
