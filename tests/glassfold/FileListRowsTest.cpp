// The file list with one row size for all lays its names out as a list that measures
// every row: the same row places, and it scrolls as far; also when a long folder is
// opened and its list filled in parts.
#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "glassfold/ui/FileListRows.h"
#include "GlassfoldWindowFixture.h"

namespace {

struct Lists
{
    QListWidget measuring;  // every row measured, as Qt does by default
    QListWidget shared;
    FileListRows *rows;

    Lists()
        : rows(new FileListRows(&shared))
    {
        for (QListWidget *list : {&measuring, &shared}) {
            QFont font(QStringLiteral("Segoe UI"));
            font.setPointSizeF(9.75);
            list->setFont(font);
            list->resize(160, 200);
            list->show();
        }
    }

    void add(const QStringList &names)
    {
        measuring.addItems(names);
        shared.addItems(names);
    }

    // The row places and the scroll range of both lists, once the names are measured.
    void expectSameLayout(const char *when)
    {
        ASSERT_TRUE(QTest::qWaitFor([this] { return rows->measured(); }, 20000)) << when;
        // The lists lay themselves out once back in the event loop.
        static_cast<void>(QTest::qWaitFor([this] {
            return measuring.horizontalScrollBar()->maximum() == shared.horizontalScrollBar()->maximum()
                   && measuring.verticalScrollBar()->maximum() == shared.verticalScrollBar()->maximum();
        }, 5000));
        ASSERT_EQ(measuring.count(), shared.count());
        for (int i = 0; i < measuring.count(); ++i)
            EXPECT_EQ(measuring.visualItemRect(measuring.item(i)), shared.visualItemRect(shared.item(i)))
                << when << " row " << i << " " << shared.item(i)->text().toStdString();
        EXPECT_EQ(measuring.horizontalScrollBar()->maximum(), shared.horizontalScrollBar()->maximum()) << when;
        EXPECT_EQ(measuring.verticalScrollBar()->maximum(), shared.verticalScrollBar()->maximum()) << when;
    }
};

}  // namespace

TEST(FileListRows, RowsAndScrollingAsWhenEveryNameIsMeasured)
{
    Lists lists;
    QStringList names;
    for (int i = 0; i < 300; ++i)
        names << QStringLiteral("IMG_%1.jpg").arg(i, 4, 10, QLatin1Char('0'));
    names[120] = QStringLiteral("Urlaub an der Ostsee mit der ganzen Familie, Sommer 2023.jpg");
    lists.add(names);
    EXPECT_TRUE(lists.shared.uniformItemSizes());
    // At once, before every name is measured, the list is as wide and scrolls to a row
    // as the measuring one does.
    lists.measuring.setCurrentRow(250);
    lists.shared.setCurrentRow(250);
    EXPECT_EQ(lists.measuring.horizontalScrollBar()->maximum(), lists.shared.horizontalScrollBar()->maximum());
    EXPECT_EQ(lists.measuring.verticalScrollBar()->value(), lists.shared.verticalScrollBar()->value());
    lists.expectSameLayout("filled");

    // The widest name goes, a wider one comes by renaming, the font changes.
    delete lists.measuring.takeItem(120);
    delete lists.shared.takeItem(120);
    lists.expectSameLayout("widest removed");
    lists.measuring.item(7)->setText(QStringLiteral("Eine sehr lange Bildunterschrift als Dateiname.jpeg"));
    lists.shared.item(7)->setText(QStringLiteral("Eine sehr lange Bildunterschrift als Dateiname.jpeg"));
    lists.expectSameLayout("renamed");
    QFont larger = lists.shared.font();
    larger.setPointSizeF(14);
    lists.measuring.setFont(larger);
    lists.shared.setFont(larger);
    lists.expectSameLayout("larger font");

    // A name over two lines makes rows of different heights: every row is measured again.
    lists.add({QStringLiteral("zwei\nZeilen.jpg")});
    lists.expectSameLayout("two lines");
    EXPECT_FALSE(lists.shared.uniformItemSizes());
    lists.measuring.clear();
    lists.shared.clear();
    lists.add(names);
    lists.expectSameLayout("refilled");
    EXPECT_TRUE(lists.shared.uniformItemSizes());
}

namespace {

class LongFolder : public GlassfoldWindowFixture
{
};

}  // namespace

TEST_F(LongFolder, OpensInPartsAsWideAsWhenEveryNameIsMeasured)
{
    // More names than go into the list at once; the widest in the middle.
    QStringList names;
    for (int i = 0; i < 20100; ++i)
        names << QStringLiteral("IMG_%1.jpg").arg(i, 5, 10, QLatin1Char('0'));
    names[9000] = QStringLiteral("IMG_09000 Urlaub an der Ostsee mit der ganzen Familie, Sommer 2023.jpg");
    const QByteArray base = QFile::encodeName(pictures);
    for (const QString &name : std::as_const(names)) {
        const int fd = ::open(QByteArray(base + QFile::encodeName(name)).constData(), O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        ::close(fd);
    }
    auto w = newWindow();
    w->folders().openDialog = [this](const QString &) {
        return GlassfoldFolderCommands::OpenChoice{pictures + QStringLiteral("IMG_20000.jpg"), 1};
    };
    w->folders().mnuLaden_Click();
    auto *list = w->findChild<QListWidget *>(QStringLiteral("filBilder"));
    ASSERT_EQ(list->count(), names.size());
    EXPECT_TRUE(list->uniformItemSizes());

    QListWidget measuring;
    measuring.setFont(list->font());
    measuring.resize(list->size());
    measuring.show();
    measuring.addItems(w->folders().File1());
    measuring.setCurrentRow(list->currentRow());
    // As the list stands right after the opening, before every name is measured.
    EXPECT_EQ(list->horizontalScrollBar()->maximum(), measuring.horizontalScrollBar()->maximum());
    EXPECT_EQ(list->visualItemRect(list->item(0)).size(), measuring.visualItemRect(measuring.item(0)).size());
    EXPECT_TRUE(filled(*w));
}
