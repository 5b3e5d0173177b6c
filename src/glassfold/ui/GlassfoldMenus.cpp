/*
 * Builds the complete menu bar in the constructor: menu() adds a titled menu, entry() adds a
 * command to it, and the resulting pointers go into public members. The order of the calls is the
 * order on screen. Nothing is connected to a handler here; other classes, such as
 * GlassfoldFolderCommands, connect to these members and enable the entries they serve. An entry is
 * created disabled unless its call passes true.
 */
#include "glassfold/ui/GlassfoldMenus.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace {

// Takes a bare key as well as one with modifiers, since Qt::Key converts to QKeyCombination:
// Qt::Key_F6 and Ctrl | Qt::Key_L both become a sequence of one stroke.
QKeySequence keys(QKeyCombination k)
{
    return QKeySequence(k);
}

}  // namespace

// The menu belongs to the bar. Its name is also given to its menuAction(), the action the bar
// shows for it, so that a search by object name finds either of them.
QMenu *GlassfoldMenus::menu(QMenuBar *bar, const char *name, const QString &caption)
{
    QMenu *m = bar->addMenu(caption);
    m->setObjectName(QLatin1String(name));
    m->menuAction()->setObjectName(QLatin1String(name));
    return m;
}

// Creates a command owned by the window, not by the menu it appears in. An empty key means no
// shortcut. While the action is disabled its shortcut does nothing either, so enabling the entry
// later brings both to life. Shortcuts must differ across the window, because Qt triggers no
// action for an ambiguous one.
QAction *GlassfoldMenus::entry(QMenu *menu, const QString &name, const QString &caption, const QKeySequence &key,
                               bool enabled)
{
    auto *a = new QAction(caption, m_window);
    a->setObjectName(name);
    a->setShortcut(key);
    a->setShortcutContext(Qt::WindowShortcut);
    a->setEnabled(enabled);
    menu->addAction(a);
    m_window->addAction(a);  // the shortcut works while the menu is closed
    return a;
}

// m_window has to be set in the initialiser list, as entry() uses it from the first command on.
// Being a child of the window, this object is destroyed with it.
GlassfoldMenus::GlassfoldMenus(QMenuBar *bar, QWidget *window)
    : QObject(window)
    , m_window(window)
{
    // Captions hold umlauts and are read as UTF-8; object names are plain ASCII, for which Latin-1
    // is enough.
    const auto s = [](const char *text) { return QString::fromUtf8(text); };
    const auto n = [](const char *text) { return QLatin1String(text); };
    constexpr auto Ctrl = Qt::CTRL;
    constexpr auto Shift = Qt::SHIFT;

    QMenu *datei = menu(bar, "mnuDatei", s("&Datei"));
    mnuLaden = entry(datei, n("mnuLaden"), s("Bilder &laden..."), keys(Ctrl | Qt::Key_L));
    mnuSpeichernBMP = entry(datei, n("mnuSpeichernBMP"), s("Bild &speichern..."), keys(Ctrl | Qt::Key_S));
    mnuVideoAbspielen = entry(datei, n("mnuVideoAbspielen"), s("&Video abspielen..."), keys(Qt::Key_F6));
    mnuLensdeck = entry(datei, n("mnuLensdeck"), s("&Lensdeck starten"), keys(Ctrl | Qt::Key_W));
    datei->addSeparator();
    // Ten slots for remembered folders, named mnuVerzPfadeMerken0 to mnuVerzPfadeMerken9. They
    // start disabled, without caption and with just the first one visible, until
    // GlassfoldFolderCommands enables them and fills in the paths.
    for (int i = 0; i < 10; ++i) {
        mnuVerzPfadeMerken[size_t(i)] = entry(datei, QStringLiteral("mnuVerzPfadeMerken%1").arg(i), QString());
        mnuVerzPfadeMerken[size_t(i)]->setVisible(i == 0);
    }
    datei->addSeparator();
    mnuBeenden = entry(datei, n("mnuBeenden"), s("B&eenden"), keys(Ctrl | Qt::Key_E), true);

    mnuBearbeiten = menu(bar, "mnuBearbeiten", s("&Bearbeiten"));
    mnuBildNameCopy = entry(mnuBearbeiten, n("mnuBildNameCopy"), s("Dateiname kopieren"));
    mnuBearbeiten->addSeparator();
    mnuBildEinfuegen = entry(mnuBearbeiten, n("mnuBildEinfuegen"), s("Bild &einfügen"), keys(Ctrl | Qt::Key_V));
    mnuBildKopieren = entry(mnuBearbeiten, n("mnuBildKopieren"), s("Bild &kopieren"), keys(Ctrl | Qt::Key_C));
    mnuBildDrucken = entry(mnuBearbeiten, n("mnuBildDrucken"), s("Bild &drucken..."), keys(Ctrl | Qt::Key_D));
    mnuBildVergroessern = entry(mnuBearbeiten, n("mnuBildVergroessern"), s("Bild &vergrößern"), keys(Qt::Key_F4));
    mnuBildBearbeiten = entry(mnuBearbeiten, n("mnuBildBearbeiten"), s("Bild &bearbeiten"), keys(Ctrl | Qt::Key_B));
    mnuBilDUmbenennen = entry(mnuBearbeiten, n("mnuBilDUmbenennen"), s("Bild &unbenennen..."), keys(Ctrl | Qt::Key_U));
    mnuBearbeiten->addSeparator();
    mnuBildLoeschen = entry(mnuBearbeiten, n("mnuBildLoeschen"), s("Bild &löschen..."), keys(Qt::Key_Delete));
    mnuBilderlisteLoeschen = entry(mnuBearbeiten, n("mnuBilderlisteLoeschen"), s("Bilderliste l&öschen..."), keys(Qt::Key_F9));

    QMenu *optionen = menu(bar, "mnuOptionen", s("&Optionen"));
    mnuVollbild = entry(optionen, n("mnuVollbild"), s("Voll&bild"), keys(Qt::Key_F5));
    mnuDiashow = entry(optionen, n("mnuDiashow"), s("&Diashow..."), keys(Qt::Key_F7));
    mnuOriginalgroesse = entry(optionen, n("mnuOriginalgroesse"), s("&Originalgröße"), keys(Ctrl | Qt::Key_O));
    optionen->addSeparator();
    mnuProgVerz = entry(optionen, n("mnuProgVerz"), s("E&xplorer"));
    mnuSchrift = entry(optionen, n("mnuSchrift"), s("Schriftart..."), keys(Ctrl | Qt::Key_F), true);
    mnuHintergrundFarbe = entry(optionen, n("mnuHintergrundFarbe"), s("&Hintergrundfarbe..."), keys(Ctrl | Qt::Key_H), true);
    mnuFormStartFix = entry(optionen, n("mnuFormStartFix"), s("&Fenstergröße beim Start festlegen"), {}, true);
    optionen->addSeparator();
    mnuBildRahmen = entry(optionen, n("mnuBildRahmen"), s("Bilder&rahmen"), keys(Ctrl | Qt::Key_R), true);
    mnuBildRahmen3d = entry(optionen, n("mnuBildRahmen3d"), s("Bilderrahmen &3D"), {}, true);
    for (QAction *a : {mnuFormStartFix, mnuBildRahmen, mnuBildRahmen3d})
        a->setCheckable(true);
    // The starting ticks are set while nothing can be connected to these new actions yet, so no
    // handler runs because of them.
    mnuBildRahmen->setChecked(true);
    mnuBildRahmen3d->setChecked(true);

    QMenu *suchen = menu(bar, "mnuSuchen1", s("&Suchen"));
    mnuSuchen = entry(suchen, n("mnuSuchen"), s("&Suchen..."), keys(Qt::Key_F2));
    mnuWeiterSuchen = entry(suchen, n("mnuWeiterSuchen"), s("&Weitersuchen"), keys(Qt::Key_F3));

    QMenu *extras = menu(bar, "mnuExtras", s("E&xtras"));
    mnuExiftool = entry(extras, n("mnuExiftool"), s("Exif &Tool"));
    mnuExif = entry(extras, n("mnuExif"), s("&Exif Reader"), {}, true);
    mnuWebsiteErstellen = entry(extras, n("mnuWebsiteErstellen"), s("Website erstellen..."));
    mnuClipboardClear = entry(extras, n("mnuClipboardClear"), s("&Zwischenablage leeren"));
    mnuDesktopHintergrundbild = entry(extras, n("mnuDesktopHintergrundbild"), s("Des&ktop-Hintergrundbild..."),
                                      keys(Ctrl | Qt::Key_K));
    extras->addSeparator();
    mnuDateityp = entry(extras, n("mnuDateityp"), s("&Dateityp mit Glassfold verknüpfen..."));

    QMenu *ansicht = menu(bar, "mnuAnsicht", s("&Ansicht"));
    mnuAktualisieren = entry(ansicht, n("mnuAktualisieren"), s("&Aktualisieren"), keys(Shift | Ctrl | Qt::Key_F12));
    mnuFensterZentrieren = entry(ansicht, n("mnuFensterZentrieren"), s("Fenster &zentrieren"), keys(Ctrl | Qt::Key_Z), true);
    mnuAlleBilderGleichGross = entry(ansicht, n("mnuAlleBilderGleichGross"), s("Alle &Bilder gleich groß"), {}, true);
    mnuFensterZentrieren->setCheckable(true);
    mnuAlleBilderGleichGross->setCheckable(true);
    ansicht->addSeparator();
    // Runs parallel to PicturesPerPage, so both need the same length and order. F10 is left out:
    // index 8 is F9 with 150 pictures, index 9 is F11 with 216.
    const std::array<Qt::Key, 10> pageKeys{Qt::Key_F1, Qt::Key_F2, Qt::Key_F3, Qt::Key_F4, Qt::Key_F5,
                                           Qt::Key_F6, Qt::Key_F7, Qt::Key_F8, Qt::Key_F9, Qt::Key_F11};
    for (size_t i = 0; i < PicturesPerPage.size(); ++i) {
        const int count = PicturesPerPage[i];
        // The object name carries the number of pictures, not the index: mnuBilder[3] is named
        // "mnuBilder12".
        mnuBilder[i] = entry(ansicht, QStringLiteral("mnuBilder%1").arg(count),
                             count == 1 ? s("1 Bild") : QStringLiteral("%1 Bilder").arg(count), keys(Shift | Ctrl | pageKeys[i]));
        mnuBilder[i]->setCheckable(true);
        // Twelve pictures are the ticked choice at the start. No QActionGroup joins these entries,
        // so code that ticks another one has to clear the old tick itself.
        mnuBilder[i]->setChecked(count == 12);
    }
    ansicht->addSeparator();
    mnuBildProgLoeschen = entry(ansicht, n("mnuBildProgLoeschen"), s("Zeichenprogramm &entfernen..."));
    mnuBildProgPfad = entry(ansicht, n("mnuBildProgPfad"), s("Zeichenprogramm &hinzufügen..."));
    ansicht->addSeparator();
    mnuAssoProgShow = entry(ansicht, n("mnuAssoProgShow"), s("Bild im assoziiertem &Programm anzeigen"), keys(Qt::Key_F8));
    // One key for each drawing program, again without F10: eleven with Ctrl, then nine with Shift.
    const std::array<QKeyCombination, 20> paintKeys{
        Ctrl | Qt::Key_F1, Ctrl | Qt::Key_F2, Ctrl | Qt::Key_F3, Ctrl | Qt::Key_F4, Ctrl | Qt::Key_F5,
        Ctrl | Qt::Key_F6, Ctrl | Qt::Key_F7, Ctrl | Qt::Key_F8, Ctrl | Qt::Key_F9, Ctrl | Qt::Key_F11,
        Ctrl | Qt::Key_F12, Shift | Qt::Key_F1, Shift | Qt::Key_F2, Shift | Qt::Key_F3, Shift | Qt::Key_F4,
        Shift | Qt::Key_F5, Shift | Qt::Key_F6, Shift | Qt::Key_F7, Shift | Qt::Key_F8, Shift | Qt::Key_F9};
    // The programs count from 1, the keys from 0: entry 12 takes paintKeys[11], Shift+F1.
    // mnuPaintprog[0] stays null, so a loop over the array must start at 1. The caption "leer"
    // marks a slot without a program.
    for (int i = 1; i <= 20; ++i)
        mnuPaintprog[size_t(i)] = entry(ansicht, QStringLiteral("mnuPaintprog%1").arg(i), s("leer"), keys(paintKeys[size_t(i - 1)]));

    QMenu *hilfe = menu(bar, "mnuFragezeichen", s("&?"));
    mnuHilfe = entry(hilfe, n("mnuHilfe"), s("&Hilfe"), keys(Qt::Key_F1));
    mnuProblembericht = entry(hilfe, n("mnuProblembericht"), s("Problembericht senden"));

    // Top-level entries without a menu: a spacer and the two paging arrows.
    const auto top = [&](const char *name, const QString &caption) {
        // The action is added to the bar itself and bypasses entry(), so it belongs to the bar and
        // has neither a drop-down nor a shortcut.
        QAction *a = bar->addAction(caption);
        a->setObjectName(QLatin1String(name));
        a->setEnabled(false);
        return a;
    };
    // Eleven blanks in a disabled entry hold the arrows apart from the menus before them.
    mnuleer = top("mnuleer", QString(11, u' '));
    mnuPfeilBack = top("mnuPfeilBack", s(" <<<<< "));
    mnuPfeilVor = top("mnuPfeilVor", s(" >>>>> "));

    // Pops up in the single view; never in the bar.
    mnuZoom = new QMenu(s("Zoom"), window);
    // Made directly instead of through menu(), which would add it to the bar; the window is its
    // parent and deletes it.
    mnuZoom->setObjectName(n("mnuZoom"));
    // "Back", "Enter" and "Space" are just part of the captions. No shortcut is set for the three
    // zoom entries, so these keys do not trigger them through the actions.
    mnuZoomMinus = entry(mnuZoom, n("mnuZoomMinus"), s("Zoom -") + QString(17, u' ') + s("Back"));
    mnuZoom0 = entry(mnuZoom, n("mnuZoom0"), s("Zoom 0") + QString(16, u' ') + s("Enter"));
    mnuZoomPlus = entry(mnuZoom, n("mnuZoomPlus"), s("Zoom +") + QString(15, u' ') + s("Space"));
}
