// The main window's command surface: tool buttons, menus, the Copy drop-down, the copy
// buttons and what opening a menu or clicking a tab does to the tab strip.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include "controls/CommandButton.h"
#include "controls/TabStrip.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/ToolButtonRow.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "WindowFixture.h"

using TestSupport::writeBytes;

namespace {

// A list file of entries given as their first fields; the rest stay empty.
QByteArray listFileOf(const QList<QStringList> &entries)
{
    // The head is three lines ended by CRLF: the number of entries, a group name and a 1. Two
    // entries give "2", "Bildgruppe", "1", and the entry lines follow.
    QByteArray f = QByteArray::number(entries.size()) + "\r\nBildgruppe\r\n1\r\n";
    // Taken by value, since the padding below changes the list; the caller's entries stay as they
    // were.
    for (QStringList fields : entries) {
        // Short entries are filled up to 31 fields. An entry given with four fields gets 27 empty
        // ones, so its line still has a place for the last column; an entry that already has 31 is
        // left alone.
        while (fields.size() < 31)
            fields.append(QString());
        // The tab in front comes before the first field, so 31 fields make 31 tabs in a line. The
        // text is written as Latin-1, so test data should keep to characters that encoding has.
        f += "\t" + fields.join(u'\t').toLatin1() + "\r\n";
    }
    return f;
}

// Reads the entries in menu order with their "&" marks still in the text. Hidden entries are in
// the result too, because a menu's actions include them; visibility has to be checked separately.
QStringList captionsOf(const QMenu *menu)
{
    QStringList captions;
    for (const QAction *a : menu->actions())
        captions.append(a->isSeparator() ? QStringLiteral("-") : a->text());
    return captions;
}

}  // namespace

// Adds the preparations that several tests share. twoPictures() writes files and is called before
// start(), while activate() needs the window that start() makes.
class CommandSurface : public WindowFixture
{
protected:
    void twoPictures()
    {
        // All 31 fields exist from the start, so single positions can be set by index: 0 holds the
        // file name, 20 the GUID that the copy test expects back, and the others stay empty.
        QStringList guid(31);
        guid[0] = QStringLiteral("a.jpg");
        guid[3] = QStringLiteral("1");
        guid[20] = QStringLiteral("GUID-A");
        for (const char *name : {"a.jpg", "b.jpg"})
            writeBytes(pictures + QString::fromLatin1(name), "x");
        // The second entry is given with four fields and relies on listFileOf() for the rest. It
        // has no GUID, so a GUID on the clipboard can only have come from the first entry.
        writeBytes(listFile(), listFileOf({guid, {QStringLiteral("b.jpg"), QString(), QString(), QStringLiteral("1")}}));
    }
    void activate()
    {
        // hasFocus() is true only for a widget in the active window, so focus tests have to wait
        // here before they look at it.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), 30000));
    }
};

// The table is in bar order, while index is the number a button is known by. The two differ: the
// seventh place, i = 6, holds button 12.
TEST_F(CommandSurface, ToolButtonsStandInTheirOrderWithCaptionsTooltipsAndPictures)
{
    ASSERT_TRUE(start());
    struct Button
    {
        int index;
        const char *caption;
        const char *tooltip;
    };
    const Button expected[] = {
        {0, "Öffnen...", " Ordnerpfad auswählen..."}, {1, "Neue", " Wallpaper laden bzw. aktualisieren..."},
        {2, "Wallpaper", " Wallpaper anzeigen "},      {3, "Parameter", " Parameter eingeben "},
        {4, "Bildgr. open", " Bildgruppe laden...  "}, {5, "Bildgr. save", " Bildgruppe speichern... "},
        {12, "Copy", " Bildname kopieren "},           {15, "Exif", " Tagscope aufrufen "},
        {13, "Suchliste", " Weitersuchen "},           {6, "Suchen...", " Suchen... "},
        {7, "Weiter", " Weitersuchen "},               {9, "Glassfold", " Glassfold "},
        {16, "Fotos", " MS Fotos "},                   {8, "leer", "leer"},
        {14, "leer", "leer"},                          {17, "leer", "leer"},
        {18, "leer", "leer"},                          {19, "leer", "leer"},
        {20, "leer", "leer"},                          {10, "leer", "leer"},
        {21, "Backup", " Backup "},                    {11, "Beenden", " Beenden "},
    };
    const QList<QAction *> places = toolBar()->actions();
    // Ends the test on a wrong number, since the loop below uses the same i for the table and for
    // places.
    ASSERT_EQ(places.size(), 22);
    int lastRight = -1;
    for (int i = 0; i < 22; ++i) {
        CommandButton *button = cmdButton(expected[i].index);
        EXPECT_EQ(toolBar()->widgetForAction(places[i]), button) << i;
        EXPECT_EQ(button->text(), QString::fromUtf8(expected[i].caption)) << i;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(expected[i].tooltip)) << i;
        EXPECT_FALSE(button->icon().isNull()) << i;
        EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonTextUnderIcon) << i;
        // Side by side, left to right, as far as the window is wide.
        if (button->isVisible()) {
            // Neighbours may overlap by a few pixels. If the button before ends at 99, this one
            // has to start at 90 or later. Buttons that don't fit into the window are not visible
            // and leave lastRight as it is.
            EXPECT_GT(button->geometry().left(), lastRight - 10) << i;
            lastRight = button->geometry().right();
        }
    }
    EXPECT_EQ(cmdButton(12)->dropDownCount(), 7);
    for (int i = 0; i < 3; ++i)
        EXPECT_FALSE(cmdCopy(i)->icon().isNull()) << i;
}

// Tests and the window reach each control by its name; a name given twice would let them
// reach the wrong one.
TEST_F(CommandSurface, EveryControlCarriesItsNameAndNoOtherWidgetDoes)
{
    ASSERT_TRUE(start());
    // "cmdButton" stands here as a name of its own, beside the numbered cmdButton0 to cmdButton21
    // added below.
    QStringList names{QStringLiteral("tabBilder"), QStringLiteral("lvwBilder"), QStringLiteral("lvwSuchliste"),
                      QStringLiteral("lvwVerlauf"), QStringLiteral("lvwOrdner"), QStringLiteral("lvwMonat"),
                      QStringLiteral("lvwExifTool"), QStringLiteral("fraKamera"), QStringLiteral("lblScrollHorizontal"),
                      QStringLiteral("imgBild"), QStringLiteral("staInfo"), QStringLiteral("staExif4"),
                      QStringLiteral("lblWeb"), QStringLiteral("staExif"), QStringLiteral("staBar"),
                      QStringLiteral("txtFotoErstellDatum"), QStringLiteral("cmdButton")};
    for (int i = 0; i < 22; ++i)
        names << QStringLiteral("cmdButton%1").arg(i);
    for (int i = 0; i < 3; ++i)
        names << QStringLiteral("cmdCopy%1").arg(i);
    // findChildren looks through the whole tree below the window for the exact name. A size of 0
    // means that the control is missing or renamed, 2 that its name was given twice; both fail.
    for (const QString &name : names)
        EXPECT_EQ(window->findChildren<QWidget *>(name).size(), 1) << name.toStdString();
}

TEST_F(CommandSurface, MenusHoldEveryEntryWithItsCaptionAndShortcut)
{
    ASSERT_TRUE(start());
    const WallpaperMenus &m = *menus();
    QStringList titles;
    for (QMenu *menu : m.mainMenus())
        titles.append(menu->title());
    // The captions are compared with their "&" marks, so moving a mnemonic to another letter fails
    // here just as a changed word does.
    EXPECT_EQ(titles, (QStringList{"&Datei", "&Bearbeiten", "&Wallpaper", "&Bildbearbeit.", "&Suchen", "&Optionen",
                                   "&Extras", "&?"}));
    EXPECT_EQ(captionsOf(m.mnuDatei), (QStringList{"&Ordnerpfad öffnen...", "-", "Bildgruppe &laden...",
                                                   "Bildgruppe &speichern...", "-", "Drucken...", "-", "B&eenden"}));
    EXPECT_EQ(captionsOf(m.mnuBearbeiten),
              (QStringList{"&kopiere Bild", "kopiere Bild-Info", "kopiere &Bild-Name", "kopiere Geodaten", "kopiere GUID",
                           "kopiere EXIF", "kopiere Daten für Instagram", "-", "kopiere markierte Namen",
                           "kopiere markierte Bilder nach...", "kopiere markierte Listeneinträge"}));
    EXPECT_EQ(captionsOf(m.mnuBild),
              (QStringList{"&laden bzw. aktualisieren...", "um&benennen...", "speichern unter...", "&entfernen...",
                           "l&öschen...", "-", "Bildausgabegröße...", "&auf Desktop anzeigen", "-", "&Intervall...",
                           "&Zufallsgenerator an/aus", "-", "&Parameter...", "Parameterdirekteingabe...", "-",
                           "Alle &mit Häcken", "markierte mit H&äkchen", "Alle &ohne &Häkchen",
                           "markierte &ohne Häkchen", "Häkchenauswahl &umkehren",
                           "markierte Häkchenaus&wahl umkehren"}));
    // The seven "leer" entries at the end are the image-editor slots. They are listed here
    // although an empty slot's entry is hidden.
    EXPECT_EQ(captionsOf(m.mnuBildbearbeitung),
              (QStringList{"Programmpfad &hinzufügen...", "Programmpfad &entfernen...", "-", "Glassfold", "MS Fotos",
                           "Bild im assoziiertem &Prog. anzeigen", "leer", "leer", "leer", "leer", "leer", "leer",
                           "leer"}));
    EXPECT_EQ(captionsOf(m.mnuSuch), (QStringList{"&Suchen...", "&Weitersuchen", "Such&liste erstellen...",
                                                  "&Alle suchen und markieren...", "-", "GUID allen vergeben...",
                                                  "Dawnshift Bild-Nr."}));
    EXPECT_EQ(captionsOf(m.mnuOptionen),
              (QStringList{"Vollbildanzeige", "Bildver&hältnis", "&Backup...", "&Exif Tool aufrufen", "-",
                           "Speicherort...", "Ordnerliste auslagern...", "-", "&Programmschrift...",
                           "&Gitterlinien ein/aus", "Mit Autostartordner &verknüpfen",
                           "Register Monat Parameterabfrage", "Prog. minimieren vor Wallpaper-Anzeige", "-",
                           "Update mit IE einspielen", "Update-Prüfung beim Programmstart",
                           "Update-Prüfung komplett deaktivieren"}));
    EXPECT_EQ(captionsOf(m.mnuBildgroesse), (QStringList{"1 : 1,&25", "1 : 1,&33", "1 : 1,&60", "1 : 1,&78"}));
    EXPECT_EQ(captionsOf(m.mnuExtras),
              (QStringList{"Bilderliste in anderen Ordner speichern...", "Spalteninhalte &bearbeiten...",
                           "Fotos Exif-TXT erstellen...", "Wallpaper.ini sichern", "Tabelle fixen..."}));
    // A doubled "&" in a caption shows as one plain ampersand; the single one before "Tipps" marks
    // the mnemonic.
    EXPECT_EQ(captionsOf(m.mnuFragezeichen),
              (QStringList{"&Info", "&Hilfe", "FA&Q", "Spende", "Read&Me", "S&chnellstart", "&Tipps && Tricks", "-",
                           "&Nutzungslizenz", "&Update suchen...", "&Website aufrufen", "&Problembericht senden"}));
    EXPECT_EQ(captionsOf(m.mnuSuchlisteNeu), QStringList{"Neue Suchliste..."});
    EXPECT_EQ(captionsOf(m.mnuVerlauf),
              (QStringList{"Verlaufliste leeren", "Verlauf kopieren", "Sucherg. in Verlauf mit aufnehmen"}));
    EXPECT_EQ(captionsOf(m.mnuOrdnerliste), (QStringList{"Ordnerliste leeren", "Ordnerpfad entfernen"}));

    // Hidden entries and the check-mark entries.
    for (QAction *hidden : {m.mnuFAQ, m.mnuUpdateIE, m.mnuUpdateCheck, m.mnuUpdateCheckAllwaysOff})
        EXPECT_FALSE(hidden->isVisible()) << hidden->objectName().toStdString();
    // The position counts from zero over all entries of the menu, separators included. An entry
    // added or removed further up moves it, and this number has to move along with the caption
    // list above.
    EXPECT_FALSE(m.mnuOptionen->actions().at(13)->isVisible());  // the separator before them
    for (QAction *check : {m.mnuVerlaufSuche, m.mnuRegisterMonatParameter, m.mnuMinimierenVorWallpaper})
        EXPECT_TRUE(check->isCheckable()) << check->objectName().toStdString();
    EXPECT_TRUE(m.mnuVerlaufSuche->isChecked());

    struct Key
    {
        QAction *entry;
        QKeySequence key;
    };
    // Of the image-editor slots only the first and the last are checked, Ctrl+F1 and Ctrl+F7. The
    // array is used with the slot number itself, from 1 to 7.
    const Key keys[] = {
        {m.mnuBildgruppeLaden, QKeySequence(Qt::CTRL | Qt::Key_O)},
        {m.mnuBildgruppeSpeichern, QKeySequence(Qt::CTRL | Qt::Key_S)},
        {m.mnuKopieren, QKeySequence(Qt::CTRL | Qt::Key_B)},
        {m.mnuKopierenBildInfo, QKeySequence(Qt::CTRL | Qt::Key_I)},
        {m.mnuKopierenBildname, QKeySequence(Qt::CTRL | Qt::Key_N)},
        {m.mnuKopierenKoordinaten, QKeySequence(Qt::CTRL | Qt::Key_G)},
        {m.mnuKopierenExif, QKeySequence(Qt::CTRL | Qt::Key_X)},
        {m.mnuKopierenExifInstagram, QKeySequence(Qt::Key_F6)},
        {m.mnuUmbenennen, QKeySequence(Qt::CTRL | Qt::Key_R)},
        {m.mnuBildSpeichernUnter, QKeySequence(Qt::CTRL | Qt::Key_U)},
        {m.mnuParameter, QKeySequence(Qt::Key_F7)},
        {m.mnuParameterDirekteingabe, QKeySequence(Qt::Key_F9)},
        {m.mnuBildProgNeu, QKeySequence(Qt::CTRL | Qt::Key_H)},
        {m.mnuBildProgKill, QKeySequence(Qt::CTRL | Qt::Key_L)},
        {m.mnuAssoProgShow, QKeySequence(Qt::Key_F8)},
        {m.mnuPaintprog[1], QKeySequence(Qt::CTRL | Qt::Key_F1)},
        {m.mnuPaintprog[7], QKeySequence(Qt::CTRL | Qt::Key_F7)},
        {m.mnuSuchen, QKeySequence(Qt::Key_F2)},
        {m.mnuWeiterSuchen, QKeySequence(Qt::Key_F3)},
        {m.mnuSuchenAlle, QKeySequence(Qt::Key_F4)},
        {m.mnuDawnshiftBildNr, QKeySequence(Qt::Key_F5)},
        {m.mnuVollbildanzeige, QKeySequence(Qt::Key_F11)},
        {m.mnuHilfe, QKeySequence(Qt::Key_F1)},
    };
    for (const Key &k : keys)
        EXPECT_EQ(k.entry->shortcut(), k.key) << k.entry->objectName().toStdString();
}

TEST_F(CommandSurface, SlotButtonsNameTheProgramAndAnEmptySlotRunsNothing)
{
    // Each pair is a stored path and the caption expected from it. The folder goes, with either
    // kind of slash, and a lower-case ".exe" goes even in the middle: "krita.exe.sh" becomes
    // "krita.sh". "Paint.EXE" keeps its ending because the case differs.
    const std::pair<const char *, const char *> slots[] = {
        {"/usr/bin/gimp", "gimp"},
        {"C:\\Programme\\Paint.NET\\PaintDotNet.exe", "PaintDotNet"},
        {"/opt/Paint.EXE", "Paint.EXE"},
        {"/opt/tools/Paint", "Paint"},
        {"/opt/krita.exe.sh", "krita.sh"},
        {"leer", "leer"},
        {"", "leer"},
    };
    // An empty path writes no setting at all, so slot 7 covers the missing value and slot 6 the
    // stored word "leer". The settings have to be written before start() for the first captions to
    // show them.
    for (int n = 1; n <= 7; ++n)
        if (*slots[n - 1].first)
            setting(QStringLiteral("Bildbearbeitung %1").arg(n), QString::fromUtf8(slots[n - 1].first));
    ASSERT_TRUE(start());
    for (int n = 1; n <= 7; ++n) {
        // Slots count from 1 but the array from 0. Slot 1 belongs to button 8 and slot 6 to button
        // 20, the two used further down.
        const int index = ToolButtonRow::SlotButtons[size_t(n - 1)];
        EXPECT_EQ(cmdButton(index)->text(), QString::fromUtf8(slots[n - 1].second)) << n;
        // A slot's entry is visible exactly when its button names a program.
        EXPECT_EQ(mnuPaintprog(n)->isVisible(), QString::fromUtf8(slots[n - 1].second) != "leer")
            << n;
    }

    // The click reads the button's caption: "leer" runs nothing; a name runs its slot.
    QAction *slot6 = mnuPaintprog(6);
    QAction *slot1 = mnuPaintprog(1);
    slot6->setEnabled(true);
    // A disabled action ignores trigger(), so slot 1 has to be enabled for its count to show
    // whether the click arrived.
    slot1->setEnabled(true);
    QSignalSpy ran6(slot6, &QAction::triggered);
    QSignalSpy ran1(slot1, &QAction::triggered);
    window->surface().cmdButton_Click(20);
    EXPECT_EQ(ran6.count(), 0);
    // The slot's entry no longer names a program, but the button still does: it runs.
    mnuPaintprog(1)->setText(QStringLiteral("leer"));
    window->surface().cmdButton_Click(8);
    EXPECT_EQ(ran1.count(), 1);
    // Pointing at the button names the slot's program as it is now; EBVaktuell renames it.
    window->surface().cmdButton_MouseEnter(8);
    EXPECT_EQ(cmdButton(8)->toolTip(), QStringLiteral("leer"));
    // A program added to the slot (its entry shows again).
    mnuPaintprog(6)->setText(QStringLiteral("/usr/bin/pinta.exe"));
    mnuPaintprog(6)->setVisible(true);
    // Takes the buttons' captions from the entries again, here "pinta" from "/usr/bin/pinta.exe".
    // It has to come before the click: button 20 would otherwise still read "leer" and run
    // nothing.
    window->programs().EBVaktuell();
    EXPECT_EQ(cmdButton(20)->text(), QStringLiteral("pinta"));
    window->surface().cmdButton_Click(20);
    EXPECT_EQ(ran6.count(), 1);
}

// Each menu is opened from the state that differs most from the expected one, so that the list
// coming forward, the bold caption and the Exif tab are all seen to change.
TEST_F(CommandSurface, OpeningAMainMenuBringsThePictureListForwardButBearbeitenDoesNot)
{
    ASSERT_TRUE(start());
    TabStrip &tabs = *tabBilder();
    WallpaperMenus &m = *menus();
    const auto onTab = [&](int tab) {
        // Tabs are numbered from 1 in the checks, but the strip's current index counts from 0:
        // onTab(5) selects index 4.
        tabs.setCurrentIndex(tab - 1);  // as the user's click does
        Q_EMIT tabs.tabClick();
    };
    for (QMenu *menu : {m.mnuDatei, m.mnuBild, m.mnuBildbearbeitung, m.mnuSuch, m.mnuOptionen, m.mnuExtras,
                        m.mnuFragezeichen}) {
        onTab(5);
        // Makes sure that tab 6 really is off before the menu opens; otherwise the later check
        // that it is on would prove nothing.
        ASSERT_FALSE(tabs.isTabOn(6));
        // popup() returns at once, unlike exec(), so the checks run while the menu is still open.
        // The menu announces itself before it shows, which is the moment the tabs can react to.
        menu->popup(window->mapToGlobal(QPoint(10, 10)));
        EXPECT_EQ(tabs.selectedTab(), 1) << menu->objectName().toStdString();
        EXPECT_TRUE(tabs.isBold(1));
        for (int tab = 2; tab <= 6; ++tab)
            EXPECT_FALSE(tabs.isBold(tab)) << tab;
        EXPECT_TRUE(tabs.isTabOn(6));
        // Closed before the next round, so that no pop-up is left open when the following menu
        // comes up.
        menu->close();
    }
    // A tab other than 1 is needed here, since staying on the picture list would look the same as
    // being sent back to it.
    onTab(2);
    m.mnuBearbeiten->popup(window->mapToGlobal(QPoint(10, 10)));
    EXPECT_EQ(tabs.selectedTab(), 2);
    EXPECT_TRUE(tabs.isBold(2));
    m.mnuBearbeiten->close();
}

TEST_F(CommandSurface, ClickingTabFiveSwitchesTheExifTabOffAndAnyOtherTabOn)
{
    ASSERT_TRUE(start());
    TabStrip &tabs = *tabBilder();
    // A real mouse click on the strip, not a call to its slot. tabRect() counts from 0, so 4 is
    // the tab called 5 in the checks, and 2 further down is tab 3.
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(4).center());
    EXPECT_EQ(tabs.selectedTab(), 5);
    EXPECT_TRUE(tabs.isBold(5));
    EXPECT_FALSE(tabs.isBold(1));
    EXPECT_FALSE(tabs.isTabOn(6));
    QTest::mouseClick(&tabs, Qt::LeftButton, {}, tabs.tabRect(2).center());
    EXPECT_EQ(tabs.selectedTab(), 3);
    EXPECT_TRUE(tabs.isTabOn(6));
    EXPECT_FALSE(tabs.isBold(5));
}

TEST_F(CommandSurface, AToolButtonGivesTheShownListTheFocusExceptOnTheExifTab)
{
    twoPictures();
    ASSERT_TRUE(start());
    activate();
    // An empty slot's button: the focus step alone.
    const int emptySlot = ToolButtonRow::SlotButtons[0];
    // With tab 4 shown the focus has to go to lvwOrdner, and with tab 5 to lvwMonat.
    tabBilder()->setSelectedTab(4);
    window->surface().cmdButton_Click(emptySlot);
    EXPECT_TRUE(lvwOrdner()->hasFocus());
    tabBilder()->setSelectedTab(6);
    // The strip gets the focus first so that "nothing moved it" can be seen. Without this line the
    // focus could still be on the list from the step before.
    tabBilder()->setFocus();
    window->surface().cmdButton_Click(emptySlot);
    EXPECT_TRUE(tabBilder()->hasFocus());
    tabBilder()->setSelectedTab(5);
    window->surface().cmdButton_Click(emptySlot);
    EXPECT_TRUE(lvwMonat()->hasFocus());
}

TEST_F(CommandSurface, TheGuidItemCopiesThePictureListsEntryWhateverTabIsShown)
{
    twoPictures();
    ASSERT_TRUE(start());
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Starts from an empty selection, so that entry 1, the one with the GUID, is the only one
    // selected.
    lvwBilder()->clearSelection();
    lvwBilder()->setSelectedItem(1);
    // Another tab is brought forward on purpose: the text still has to come from the picture
    // list's selection. Item 4 of button 12 then copies "GUID: " followed by the entry's field 20.
    tabBilder()->setSelectedTab(3);
    window->surface().cmdButton_DropDownClick(12, 4, QStringLiteral("GUID"));
    EXPECT_EQ(clipboard->text(), QStringLiteral("GUID: GUID-A"));
    // Nothing selected: the clipboard is left empty and no message comes up.
    lvwBilder()->clearSelection();
    // The number of titles is kept before the call and compared afterwards, so boxes from earlier
    // steps don't matter.
    const qsizetype shown = titles().size();
    window->surface().cmdButton_DropDownClick(12, 4, QStringLiteral("GUID"));
    // The text of the first copy must be gone: with nothing selected the clipboard is emptied and
    // does not keep "GUID: GUID-A".
    EXPECT_EQ(clipboard->text(), QString());
    EXPECT_EQ(titles().size(), shown);
}

TEST_F(CommandSurface, CopyButtonsCopyTheirLineAndKeepWhatElseIsOnTheClipboard)
{
    ASSERT_TRUE(start());
    QClipboard *clipboard = QGuiApplication::clipboard();
    // Made with new and never deleted here, because the clipboard takes ownership in
    // setMimeData().
    auto *data = new QMimeData;
    data->setData(QStringLiteral("application/x-raderuzado-test"), "kept");
    clipboard->setMimeData(data);
    staInfo()->setPanelText(1, QStringLiteral("Abendstimmung"));
    staExif4()->setPanelText(1, QStringLiteral("abend.jpg"));
    lblWeb()->setText(QStringLiteral("Web:"));
    // In the order of the button numbers: 0 copies from staInfo, 1 from staExif4 and 2 from
    // lblWeb.
    const QString expected[] = {QStringLiteral("Abendstimmung"), QStringLiteral("abend.jpg"), QStringLiteral("Web:")};
    for (int i = 0; i < 3; ++i) {
        cmdCopy(i)->click();
        EXPECT_EQ(clipboard->text(), expected[i]) << i;
        // Checked after every click, so the foreign format has to survive three copies in a row,
        // each made from what the one before left.
        EXPECT_EQ(clipboard->mimeData()->data(QStringLiteral("application/x-raderuzado-test")), QByteArray("kept")) << i;
    }
}

TEST_F(CommandSurface, ToolButtonsFollowTheirMenuEntries)
{
    ASSERT_TRUE(start());
    WallpaperMenus &m = *menus();
    // Each button's number with the entry whose state it follows. The image-editor slots and
    // buttons 4 and 5 are not in this table.
    const std::pair<int, QAction *> pairs[] = {{0, m.mnuBildPfad},   {1, m.mnuAutoImport},  {2, m.mnuAnzeigen},
                                               {3, m.mnuParameter},  {6, m.mnuSuchen},      {7, m.mnuWeiterSuchen},
                                               {9, m.mnuGlassfold},  {11, m.mnuBeenden},    {13, m.mnuSuchliste},
                                               {15, m.mnuExifTool},  {16, m.mnuMSfotos},    {21, m.mnuBackup},
                                               {12, m.mnuKopierenBildname}};
    for (const auto &[index, entry] : pairs) {
        EXPECT_EQ(cmdButton(index)->isEnabled(), entry->isEnabled()) << index;
        const bool was = entry->isEnabled();
        // Turned to the opposite and back again, so both directions are covered whatever the
        // entry's state was at the start. The state is restored because the click on button 6
        // below needs an enabled entry.
        entry->setEnabled(!was);
        EXPECT_EQ(cmdButton(index)->isEnabled(), !was) << index;
        entry->setEnabled(was);
    }
    // A button runs its entry.
    QSignalSpy searched(m.mnuSuchen, &QAction::triggered);
    cmdButton(6)->click();
    EXPECT_EQ(searched.count(), 1);
    // The whole list is compared, so the click has to bring up one box titled "Suchen" and no
    // other.
    EXPECT_EQ(titles(), QStringList{QStringLiteral("Suchen")});
}

TEST_F(CommandSurface, EveryButtonHasAPictureOfItsOwn)
{
    // Each picture is drawn (not blank), and no two commands share one but the seven
    // image-editor slots.
    QList<QImage> seen;
    // One column of 72 pixels for each of the 22 buttons: a picture of 64 with a margin of 4 on
    // either side. The second picture starts at x = 72 + 4 = 76.
    QImage sheet(22 * 72, 72, QImage::Format_ARGB32);
    sheet.fill(Qt::white);
    QPainter onSheet(&sheet);
    int column = 0;
    for (int index : ToolButtonRow::order()) {
        const QImage picture = ToolButtonRow::picture(index).pixmap(64, 64).toImage();
        onSheet.drawImage(column++ * 72 + 4, 4, picture);
        int opaque = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                opaque += qAlpha(picture.pixel(x, y)) > 0;
        // More than a fifth of the area has to be painted: 64 * 64 / 5 is 819, so at least 820
        // pixels. Half-transparent pixels count as well, since an alpha above 0 is enough.
        EXPECT_GT(opaque, 64 * 64 / 5) << index;
        // Slots 2 to 7 share the picture of slot 1 and are left out of the comparison. Slot 1
        // stays in, so the shared picture still has to differ from those of the other commands.
        if (ToolButtonRow::slotOfButton(index) > 1)
            continue;
        // QImage compares by content, so two equal drawings are found even when they were made
        // separately.
        EXPECT_FALSE(seen.contains(picture)) << index;
        seen.append(picture);
    }
    // The painter has to let go of the image before it is saved.
    onSheet.end();
    const QString folder = qEnvironmentVariable("RADERUZADO_SCREENSHOTS");
    // The images are written only when the variable names a folder. Otherwise the test ends here
    // without starting the window, as the pictures come from ToolButtonRow alone.
    if (!folder.isEmpty()) {
        EXPECT_TRUE(sheet.save(folder + QStringLiteral("/toolbar-pictures.png")));
        ASSERT_TRUE(start());
        EXPECT_TRUE(toolBar()->grab().save(folder + QStringLiteral("/toolbar.png")));
    }
}
