/*
 * Builds the window's whole menu tree in one pass of the constructor: first the menus in the bar,
 * then the context menus that belong to the owner widget. Every command goes through add(), which
 * names the action, sets its shortcut if there is one and appends it to the entry list, so the
 * order of the calls fixes both the menu order and the order of entries(). Nothing is connected
 * here; other code reaches the actions through the public pointers or by object name.
 */
#include "raderuzado/ui/WallpaperMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// The bar creates the menu and owns it. The order of these calls is the order of the menus from
// left to right.
QMenu *mainMenu(QMenuBar *bar, const QString &caption, const char *name)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

// The owner is only the parent that deletes the menu. It is not added to the bar, so it stays out
// of sight until other code pops it up.
QMenu *contextMenu(QWidget *owner, const QString &caption, const char *name)
{
    auto *m = new QMenu(caption, owner);
    m->setObjectName(QString::fromLatin1(name));
    return m;
}

}  // namespace

// The menu owns the new action. Separators and submenus are made without this function, which
// keeps them out of m_entries.
QAction *WallpaperMenus::add(QMenu *menu, const QString &caption, const char *name, const QKeySequence &shortcut)
{
    QAction *a = menu->addAction(caption);
    // fromLatin1 copies the characters, so the caller may pass a name from a temporary buffer, as
    // the numbered entries do.
    a->setObjectName(QString::fromLatin1(name));
    if (!shortcut.isEmpty()) {
        a->setShortcut(shortcut);
        // The shortcuts work wherever the focus is in the window, also with the menu closed.
        a->setShortcutContext(Qt::WindowShortcut);
        // A widget does not take ownership of an action added to it, so the action still belongs
        // to its menu and is deleted once.
        m_owner->addAction(a);
    }
    m_entries.append(a);
    return a;
}

// Takes no shortcut; a checkable entry that needs one is made with add() and then set checkable,
// as the program slots are. The entry starts unchecked.
QAction *WallpaperMenus::addCheck(QMenu *menu, const QString &caption, const char *name)
{
    QAction *a = add(menu, caption, name);
    a->setCheckable(true);
    return a;
}

// The owner is the parent of this object, of the context menus and the holder of the shortcuts. A
// call moved to another place moves its entry in the menu and in entries() alike.
WallpaperMenus::WallpaperMenus(QMenuBar *bar, QWidget *owner) : QObject(owner), m_owner(owner)
{
    // Joins Ctrl with one key: ctrl(Qt::Key_O) gives Ctrl+O. Keys without Ctrl are passed as a
    // plain QKeySequence.
    const auto ctrl = [](Qt::Key key) { return QKeySequence(Qt::CTRL | key); };

    // In a caption the & marks the letter that opens the menu or entry from the keyboard, here
    // Alt+D.
    mnuDatei = mainMenu(bar, QStringLiteral("&Datei"), "mnuDatei");
    mnuBildPfad = add(mnuDatei, QStringLiteral("&Ordnerpfad öffnen..."), "mnuBildPfad");
    mnuDatei->addSeparator();
    mnuBildgruppeLaden = add(mnuDatei, QStringLiteral("Bildgruppe &laden..."), "mnuBildgruppeLaden", ctrl(Qt::Key_O));
    mnuBildgruppeSpeichern = add(mnuDatei, QStringLiteral("Bildgruppe &speichern..."), "mnuBildgruppeSpeichern", ctrl(Qt::Key_S));
    mnuDatei->addSeparator();
    mnuDrucken = add(mnuDatei, QStringLiteral("Drucken..."), "mnuDrucken");
    mnuDatei->addSeparator();
    mnuBeenden = add(mnuDatei, QStringLiteral("B&eenden"), "mnuBeenden");

    mnuBearbeiten = mainMenu(bar, QStringLiteral("&Bearbeiten"), "mnuBearbeiten");
    mnuKopieren = add(mnuBearbeiten, QStringLiteral("&kopiere Bild"), "mnuKopieren", ctrl(Qt::Key_B));
    mnuKopierenBildInfo = add(mnuBearbeiten, QStringLiteral("kopiere Bild-Info"), "mnuKopierenBildInfo", ctrl(Qt::Key_I));
    mnuKopierenBildname = add(mnuBearbeiten, QStringLiteral("kopiere &Bild-Name"), "mnuKopierenBildname", ctrl(Qt::Key_N));
    mnuKopierenKoordinaten = add(mnuBearbeiten, QStringLiteral("kopiere Geodaten"), "mnuKopierenKoordinaten", ctrl(Qt::Key_G));
    mnuKopierenGUID = add(mnuBearbeiten, QStringLiteral("kopiere GUID"), "mnuKopierenGUID");
    mnuKopierenExif = add(mnuBearbeiten, QStringLiteral("kopiere EXIF"), "mnuKopierenExif", ctrl(Qt::Key_X));
    // Plain F6 does not collide with program slot 6, which listens to Ctrl+F6. A sequence given to
    // two entries would be ambiguous, and Qt would then trigger neither.
    mnuKopierenExifInstagram = add(mnuBearbeiten, QStringLiteral("kopiere Daten für Instagram"), "mnuKopierenExifInstagram",
                                   QKeySequence(Qt::Key_F6));
    mnuBearbeiten->addSeparator();
    mnuCopyMarkNamen = add(mnuBearbeiten, QStringLiteral("kopiere markierte Namen"), "mnuCopyMarkNamen");
    mnuCopyMarkBilder = add(mnuBearbeiten, QStringLiteral("kopiere markierte Bilder nach..."), "mnuCopyMarkBilder");
    mnuCopyMarkListenEintraege = add(mnuBearbeiten, QStringLiteral("kopiere markierte Listeneinträge"), "mnuCopyMarkListenEintraege");

    mnuBild = mainMenu(bar, QStringLiteral("&Wallpaper"), "mnuBild");
    mnuAutoImport = add(mnuBild, QStringLiteral("&laden bzw. aktualisieren..."), "mnuAutoImport");
    mnuUmbenennen = add(mnuBild, QStringLiteral("um&benennen..."), "mnuUmbenennen", ctrl(Qt::Key_R));
    mnuBildSpeichernUnter = add(mnuBild, QStringLiteral("speichern unter..."), "mnuBildSpeichernUnter", ctrl(Qt::Key_U));
    mnuEntfernen = add(mnuBild, QStringLiteral("&entfernen..."), "mnuEntfernen");
    mnuLoeschen = add(mnuBild, QStringLiteral("l&öschen..."), "mnuLoeschen");
    mnuBild->addSeparator();
    mnuBildSkalierung = add(mnuBild, QStringLiteral("Bildausgabegröße..."), "mnuBildSkalierung");
    mnuAnzeigen = add(mnuBild, QStringLiteral("&auf Desktop anzeigen"), "mnuAnzeigen");
    mnuBild->addSeparator();
    mnuAnzeigeIntervall = add(mnuBild, QStringLiteral("&Intervall..."), "mnuAnzeigeIntervall");
    // Only the ability to carry a check mark is set up here; a stored setting has to be put on the
    // entry by other code.
    mnuBildZufaellig = addCheck(mnuBild, QStringLiteral("&Zufallsgenerator an/aus"), "mnuBildZufaellig");
    mnuBild->addSeparator();
    mnuParameter = add(mnuBild, QStringLiteral("&Parameter..."), "mnuParameter", QKeySequence(Qt::Key_F7));
    mnuParameterDirekteingabe = add(mnuBild, QStringLiteral("Parameterdirekteingabe..."), "mnuParameterDirekteingabe",
                                    QKeySequence(Qt::Key_F9));
    mnuBild->addSeparator();
    mnuHaekchenAlle = add(mnuBild, QStringLiteral("Alle &mit Häcken"), "mnuHaekchenAlle");
    mnuHaekchenMarkiertAlle = add(mnuBild, QStringLiteral("markierte mit H&äkchen"), "mnuHaekchenMarkiertAlle");
    mnuHaekchenOhne = add(mnuBild, QStringLiteral("Alle &ohne &Häkchen"), "mnuHaekchenOhne");
    mnuHaekchenMarkiertOhne = add(mnuBild, QStringLiteral("markierte &ohne Häkchen"), "mnuHaekchenMarkiertOhne");
    mnuHaekchenUmkehren = add(mnuBild, QStringLiteral("Häkchenauswahl &umkehren"), "mnuHaekchenUmkehren");
    mnuHaekchenMarkiertUmkehren = add(mnuBild, QStringLiteral("markierte Häkchenaus&wahl umkehren"), "mnuHaekchenMarkiertUmkehren");

    mnuBildbearbeitung = mainMenu(bar, QStringLiteral("&Bildbearbeit."), "mnuBildbearbeitung");
    mnuBildProgNeu = add(mnuBildbearbeitung, QStringLiteral("Programmpfad &hinzufügen..."), "mnuBildProgNeu", ctrl(Qt::Key_H));
    mnuBildProgKill = add(mnuBildbearbeitung, QStringLiteral("Programmpfad &entfernen..."), "mnuBildProgKill", ctrl(Qt::Key_L));
    mnuBildbearbeitung->addSeparator();
    mnuGlassfold = add(mnuBildbearbeitung, QStringLiteral("Glassfold"), "mnuGlassfold");
    mnuMSfotos = add(mnuBildbearbeitung, QStringLiteral("MS Fotos"), "mnuMSfotos");
    mnuAssoProgShow = add(mnuBildbearbeitung, QStringLiteral("Bild im assoziiertem &Prog. anzeigen"), "mnuAssoProgShow",
                          QKeySequence(Qt::Key_F8));
    // The array counts from 0 and the slots from 1, hence n - 1 below: slot 1 gets Ctrl+F1 and
    // slot 7 gets Ctrl+F7.
    constexpr Qt::Key slotKeys[] = {Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5, Qt::Key_F6, Qt::Key_F7};
    // The slots exist from the start but stay hidden under a placeholder caption. Qt keeps the
    // shortcut of an invisible action inactive, so Ctrl+F1 to Ctrl+F7 do nothing until a slot is
    // made visible.
    for (int n = 1; n <= 7; ++n) {
        // Slot 3 is named "mnuPaintprog3". The byte array lives until the end of the loop pass,
        // long enough for add() to copy it.
        const QByteArray name = "mnuPaintprog" + QByteArray::number(n);
        mnuPaintprog[size_t(n)] = add(mnuBildbearbeitung, QStringLiteral("leer"), name.constData(), ctrl(slotKeys[n - 1]));
        mnuPaintprog[size_t(n)]->setCheckable(true);
        mnuPaintprog[size_t(n)]->setVisible(false);
    }

    mnuSuch = mainMenu(bar, QStringLiteral("&Suchen"), "mnuSuch");
    mnuSuchen = add(mnuSuch, QStringLiteral("&Suchen..."), "mnuSuchen", QKeySequence(Qt::Key_F2));
    mnuWeiterSuchen = add(mnuSuch, QStringLiteral("&Weitersuchen"), "mnuWeiterSuchen", QKeySequence(Qt::Key_F3));
    mnuSuchliste = add(mnuSuch, QStringLiteral("Such&liste erstellen..."), "mnuSuchliste");
    mnuSuchenAlle = add(mnuSuch, QStringLiteral("&Alle suchen und markieren..."), "mnuSuchenAlle", QKeySequence(Qt::Key_F4));
    mnuSuch->addSeparator();
    mnuGUIDanalle = add(mnuSuch, QStringLiteral("GUID allen vergeben..."), "mnuGUIDanalle");
    mnuDawnshiftBildNr = add(mnuSuch, QStringLiteral("Dawnshift Bild-Nr."), "mnuDawnshiftBildNr", QKeySequence(Qt::Key_F5));

    mnuOptionen = mainMenu(bar, QStringLiteral("&Optionen"), "mnuOptionen");
    mnuVollbildanzeige = add(mnuOptionen, QStringLiteral("Vollbildanzeige"), "mnuVollbildanzeige", QKeySequence(Qt::Key_F11));
    // A submenu made directly on its parent menu, so it appears neither in entries() nor in
    // mainMenus(); its four choices do appear in entries().
    mnuBildgroesse = mnuOptionen->addMenu(QStringLiteral("Bildver&hältnis"));
    mnuBildgroesse->setObjectName(QStringLiteral("mnuBildgroesse"));
    const QString ratios[] = {QStringLiteral("1 : 1,&25"), QStringLiteral("1 : 1,&33"), QStringLiteral("1 : 1,&60"),
                              QStringLiteral("1 : 1,&78")};
    // Here array, name and caption all count from 0: i = 2 makes "mnuBildverhaeltnis2" with the
    // ratio 1 : 1,60. No action group is set up, so checking one ratio does not uncheck the others
    // by itself.
    for (int i = 0; i < 4; ++i) {
        const QByteArray name = "mnuBildverhaeltnis" + QByteArray::number(i);
        mnuBildverhaeltnis[size_t(i)] = addCheck(mnuBildgroesse, ratios[i], name.constData());
    }
    mnuBackup = add(mnuOptionen, QStringLiteral("&Backup..."), "mnuBackup");
    mnuExifTool = add(mnuOptionen, QStringLiteral("&Exif Tool aufrufen"), "mnuExifTool");
    mnuOptionen->addSeparator();
    mnuEinstellungen = add(mnuOptionen, QStringLiteral("Speicherort..."), "mnuEinstellungen");
    mnuOrdnerAuslagern = add(mnuOptionen, QStringLiteral("Ordnerliste auslagern..."), "mnuOrdnerAuslagern");
    mnuOptionen->addSeparator();
    mnuProgSchrift = add(mnuOptionen, QStringLiteral("&Programmschrift..."), "mnuProgSchrift");
    mnuGitterlinien = addCheck(mnuOptionen, QStringLiteral("&Gitterlinien ein/aus"), "mnuGitterlinien");
    mnuVerknuepfung = add(mnuOptionen, QStringLiteral("Mit Autostartordner &verknüpfen"), "mnuVerknuepfung");
    mnuRegisterMonatParameter = addCheck(mnuOptionen, QStringLiteral("Register Monat Parameterabfrage"), "mnuRegisterMonatParameter");
    mnuMinimierenVorWallpaper = addCheck(mnuOptionen, QStringLiteral("Prog. minimieren vor Wallpaper-Anzeige"),
                                         "mnuMinimierenVorWallpaper");
    // addSeparator() returns the line as an action, which is hidden together with the three
    // entries that follow it.
    mnuOptionen->addSeparator()->setVisible(false);
    mnuUpdateIE = addCheck(mnuOptionen, QStringLiteral("Update mit IE einspielen"), "mnuUpdateIE");
    // The check state holds even while the entry is hidden, so code can still read it.
    // setChecked() does not emit triggered, so no command runs.
    mnuUpdateIE->setChecked(true);
    mnuUpdateCheck = add(mnuOptionen, QStringLiteral("Update-Prüfung beim Programmstart"), "mnuUpdateCheck");
    mnuUpdateCheckAllwaysOff = add(mnuOptionen, QStringLiteral("Update-Prüfung komplett deaktivieren"), "mnuUpdateCheckAllwaysOff");
    // Hidden entries still exist and stay in entries(), so code that walks that list meets them
    // too.
    for (QAction *hidden : {mnuUpdateIE, mnuUpdateCheck, mnuUpdateCheckAllwaysOff})
        hidden->setVisible(false);

    mnuExtras = mainMenu(bar, QStringLiteral("&Extras"), "mnuExtras");
    mnuListToOtherFolder = add(mnuExtras, QStringLiteral("Bilderliste in anderen Ordner speichern..."), "mnuListToOtherFolder");
    mnuSpalteninhaltKill = add(mnuExtras, QStringLiteral("Spalteninhalte &bearbeiten..."), "mnuSpalteninhaltKill");
    mnuFotoTXT = add(mnuExtras, QStringLiteral("Fotos Exif-TXT erstellen..."), "mnuFotoTXT");
    mnuWallpaperIniSave = add(mnuExtras, QStringLiteral("Wallpaper.ini sichern"), "mnuWallpaperIniSave");
    mnuTabelleFixen = add(mnuExtras, QStringLiteral("Tabelle fixen..."), "mnuTabelleFixen");

    mnuFragezeichen = mainMenu(bar, QStringLiteral("&?"), "mnuFragezeichen");
    mnuInfo = add(mnuFragezeichen, QStringLiteral("&Info"), "mnuInfo");
    mnuHilfe = add(mnuFragezeichen, QStringLiteral("&Hilfe"), "mnuHilfe", QKeySequence(Qt::Key_F1));
    mnuFAQ = add(mnuFragezeichen, QStringLiteral("FA&Q"), "mnuFAQ");
    // Hidden like the update entries above, but still created, so the pointer is valid.
    mnuFAQ->setVisible(false);
    mnuSpende = add(mnuFragezeichen, QStringLiteral("Spende"), "mnuSpende");
    mnuReadMe = add(mnuFragezeichen, QStringLiteral("Read&Me"), "mnuReadMe");
    mnuSchnellstart = add(mnuFragezeichen, QStringLiteral("S&chnellstart"), "mnuSchnellstart");
    // A doubled && shows one plain &, so the entry reads "Tipps & Tricks" with T as its key.
    mnuTips = add(mnuFragezeichen, QStringLiteral("&Tipps && Tricks"), "mnuTips");
    mnuFragezeichen->addSeparator();
    mnuNutzungslizenz = add(mnuFragezeichen, QStringLiteral("&Nutzungslizenz"), "mnuNutzungslizenz");
    mnuUpdateSuchen = add(mnuFragezeichen, QStringLiteral("&Update suchen..."), "mnuUpdateSuchen");
    mnuWebsite = add(mnuFragezeichen, QStringLiteral("&Website aufrufen"), "mnuWebsite");
    mnuProblembericht = add(mnuFragezeichen, QStringLiteral("&Problembericht senden"), "mnuProblembericht");

    // The context menus come last, so their entries stand at the end of entries(), after those of
    // the bar.
    mnuSuchlisteNeu = contextMenu(owner, QStringLiteral("Neue Suchliste erstellen..."), "mnuSuchlisteNeu");
    mnuSuchlisteNeu1 = add(mnuSuchlisteNeu, QStringLiteral("Neue Suchliste..."), "mnuSuchlisteNeu1");
    mnuVerlauf = contextMenu(owner, QStringLiteral("Verlaufliste"), "mnuVerlauf");
    mnuVerlaufLeeren = add(mnuVerlauf, QStringLiteral("Verlaufliste leeren"), "mnuVerlaufLeeren");
    mnuVerlaufCopy = add(mnuVerlauf, QStringLiteral("Verlauf kopieren"), "mnuVerlaufCopy");
    mnuVerlaufSuche = addCheck(mnuVerlauf, QStringLiteral("Sucherg. in Verlauf mit aufnehmen"), "mnuVerlaufSuche");
    // On from the start, unlike the other checkable entries that can be seen.
    mnuVerlaufSuche->setChecked(true);
    mnuOrdnerliste = contextMenu(owner, QStringLiteral("Ordnerliste"), "mnuOrdnerliste");
    mnuOrdnerListeKill = add(mnuOrdnerliste, QStringLiteral("Ordnerliste leeren"), "mnuOrdnerListeKill");
    mnuOrdnerPfadKill = add(mnuOrdnerliste, QStringLiteral("Ordnerpfad entfernen"), "mnuOrdnerPfadKill");
}

// Written out by hand in the order the constructor adds them to the bar. A new main menu has to be
// entered here as well, at the same place, or callers will not see it. Submenus and context menus
// are left out.
QList<QMenu *> WallpaperMenus::mainMenus() const
{
    return {mnuDatei, mnuBearbeiten, mnuBild, mnuBildbearbeitung, mnuSuch, mnuOptionen, mnuExtras, mnuFragezeichen};
}
