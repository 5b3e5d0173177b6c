// Every enabled menu entry and tool button, run with an empty list, with one entry and
// with several selected entries: none may bring the program down. Boxes are closed
// without an answer, so every command takes its careful way.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "controls/CommandButton.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/ToolButtonRow.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "WindowFixture.h"

using TestSupport::writeBytes;

namespace {

// Entries that end the program or start programs outside it; their own tests run them
// with fakes.
const QStringList Outside = {
    "mnuBeenden", "mnuBackup", "mnuAnzeigen", "mnuAnzeigeIntervall", "mnuGlassfold", "mnuMSfotos",
    "mnuAssoProgShow", "mnuExifTool", "mnuFotoTXT", "mnuPaintprog1", "mnuPaintprog2", "mnuPaintprog3",
    "mnuPaintprog4", "mnuPaintprog5", "mnuPaintprog6", "mnuPaintprog7",
};

QByteArray listOf(int entries)
{
    QByteArray f = QByteArray::number(entries) + "\r\nBildgruppe\r\n1\r\n";
    for (int n = 1; n <= entries; ++n)
        f += "\tbild" + QByteArray::number(n) + ".jpg\tSA08\tAbend " + QByteArray::number(n) + "\t1" +
             QByteArray(27, '\t') + "\r\n";
    return f;
}

// Closes whatever modal window or pop-up a command opens, as a user pressing Escape would.
class Closer
{
public:
    Closer()
    {
        QObject::connect(&m_timer, &QTimer::timeout, [] {
            if (QWidget *popup = QApplication::activePopupWidget())
                popup->close();
            if (QWidget *modal = QApplication::activeModalWidget())
                modal->close();
        });
        m_timer.start(20);
    }

private:
    QTimer m_timer;
};

}  // namespace

class CommandEveryEntry : public WindowFixture
{
protected:
    void runEverything(int entries, bool selectAll)
    {
        if (entries > 0) {
            for (int n = 1; n <= entries; ++n)
                writeBytes(pictures + QStringLiteral("bild%1.jpg").arg(n), "x");
            writeBytes(listFile(), listOf(entries));
        }
        ASSERT_TRUE(start());
        const Closer closer;
        const auto prepare = [&] {
            PictureListView &list = *lvwBilder();
            if (selectAll)
                list.selectAll();
            else if (list.items().count() > 0)
                list.setSelectedItem(1);
        };
        int ran = 0;
        for (QAction *entry : menus()->entries()) {
            if (!entry->isEnabled() || Outside.contains(entry->objectName()))
                continue;
            prepare();
            SCOPED_TRACE(entry->objectName().toStdString());
            entry->trigger();
            QCoreApplication::processEvents();
            ASSERT_FALSE(window->isUnloaded());
            ++ran;
        }
        EXPECT_GT(ran, 20);
        // The tool buttons whose commands stay inside the program.
        const QList<int> outsideButtons = {2, 9, 11, 15, 16, 21};
        for (int index : ToolButtonRow::order()) {
            if (!cmdButton(index)->isEnabled() || outsideButtons.contains(index) ||
                ToolButtonRow::slotOfButton(index) > 0)
                continue;
            prepare();
            SCOPED_TRACE(index);
            window->surface().cmdButton_Click(index);
            QCoreApplication::processEvents();
        }
        for (int item = 1; item <= 7; ++item) {
            prepare();
            window->surface().cmdButton_DropDownClick(12, item, QString());
        }
        for (int i = 0; i < 3; ++i)
            window->surface().cmdCopy_Click(i);
        // Windows a command left open (the tips) go with the test.
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w != window.get() && w->isVisible())
                w->close();
    }
};

TEST_F(CommandEveryEntry, WithAnEmptyList)
{
    runEverything(0, false);
}

TEST_F(CommandEveryEntry, WithOneEntry)
{
    runEverything(1, false);
}

TEST_F(CommandEveryEntry, WithSeveralSelectedEntries)
{
    runEverything(4, true);
}

TEST_F(CommandEveryEntry, NoEntryOrToolButtonIsLeftDisabled)
{
    for (int n = 1; n <= 2; ++n)
        writeBytes(pictures + QStringLiteral("bild%1.jpg").arg(n), "x");
    writeBytes(listFile(), listOf(2));
    setting(QStringLiteral("Bildbearbeitung 1"), QStringLiteral("/usr/bin/malprogramm"));
    ASSERT_TRUE(start());
    // A hidden entry counts as disabled; the empty paint-program slots are hidden, and so
    // are their buttons' entries.
    for (QAction *entry : menus()->entries()) {
        if (entry->isVisible()) {
            EXPECT_TRUE(entry->isEnabled()) << entry->objectName().toStdString();
        }
    }
    for (int index : ToolButtonRow::order()) {
        const int slot = ToolButtonRow::slotOfButton(index);
        if (slot == 0 || mnuPaintprog(slot)->isVisible()) {
            EXPECT_TRUE(cmdButton(index)->isEnabled()) << index;
        }
    }
    EXPECT_TRUE(mnuPaintprog(1)->isVisible());
    for (QAction *item : cmdButton(ToolButtonRow::CopyButton)->menu()->actions())
        EXPECT_TRUE(item->isEnabled()) << item->text().toStdString();
    // Only the entries that have always been hidden stay out of sight.
    QStringList hidden;
    for (QAction *entry : menus()->entries())
        if (!entry->isVisible() && !entry->objectName().startsWith(QLatin1String("mnuPaintprog")))
            hidden.append(entry->objectName());
    EXPECT_EQ(hidden, (QStringList{"mnuUpdateIE", "mnuUpdateCheck", "mnuUpdateCheckAllwaysOff", "mnuFAQ"}));
}

TEST_F(CommandEveryEntry, EveryShortcutReachesItsEntryFromTheKeyboard)
{
    for (int n = 1; n <= 2; ++n)
        writeBytes(pictures + QStringLiteral("bild%1.jpg").arg(n), "x");
    writeBytes(listFile(), listOf(2));
    ASSERT_TRUE(start());
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 30000));
    const Closer closer;
    int reached = 0;
    for (QAction *entry : menus()->entries()) {
        if (entry->shortcut().isEmpty() || !entry->isEnabled() || Outside.contains(entry->objectName()))
            continue;
        SCOPED_TRACE(entry->objectName().toStdString());
        // A dialog the entry before opened has taken the activation with it.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 30000));
        lvwBilder()->setSelectedItem(1);
        QSignalSpy triggered(entry, &QAction::triggered);
        QWidget *focus = QApplication::focusWidget();
        const QKeyCombination key = entry->shortcut()[0];
        QTest::keyClick(focus ? focus : window.get(), key.key(), key.keyboardModifiers());
        EXPECT_EQ(triggered.count(), 1);
        reached += triggered.count();
    }
    EXPECT_GE(reached, 3);  // F2, F3 and F4 at least
}
