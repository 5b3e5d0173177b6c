// The paint-program slots of "&Bildbearbeit.": add, remove and start with the picture.
#include "raderuzado/ui/OutsideProgramCommands.h"

#include <QAction>
#include <QApplication>
#include <QFileDialog>

#include "collection/SettingsTable.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/ListView.h"
#include "controls/PlainText.h"
#include "controls/TabStrip.h"
#include "platform/ProcessRunner.h"
#include "raderuzado/core/CurrentPicture.h"
#include "raderuzado/core/PaintSlots.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

OutsideProgramCommands::OutsideProgramCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void OutsideProgramCommands::connectEntries()
{
    connectProgramCommands();
    connectOutsideCommands();
}

void OutsideProgramCommands::connectProgramCommands()
{
    win.menus->mnuBildProgNeu->setEnabled(true);
    connect(win.menus->mnuBildProgNeu, &QAction::triggered, this, &OutsideProgramCommands::mnuBildProgNeu_Click);
    win.menus->mnuBildProgKill->setEnabled(true);
    connect(win.menus->mnuBildProgKill, &QAction::triggered, this, &OutsideProgramCommands::mnuBildProgKill_Click);
    // The entries are indexed by slot number, starting at 1, so no offset is applied. The lambda
    // copies `n`, which is gone by the time an entry is clicked.
    for (int n = 1; n <= PaintSlots::Count; ++n) {
        QAction *entry = win.menus->mnuPaintprog[size_t(n)];
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, [this, n] { mnuPaintprog_Click(n); });
    }
}

// When `ProgrammDateiWahl` is set, it answers in place of the dialog. An empty string means that
// nothing was chosen.
QString OutsideProgramCommands::chooseProgramFile()
{
    if (ProgrammDateiWahl)
        return ProgrammDateiWahl();
    QFileDialog dialog(win.form, PaintSlots::AddTitle, m_state.EinstellungSpeicherPfad);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setNameFilter(PaintSlots::AddFilter);
    // The program last added or started is preselected when the dialog opens again.
    if (!Programmpfad.isEmpty())
        dialog.selectFile(PaintSlots::programPath(Programmpfad));
    return dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty() ? dialog.selectedFiles().first()
                                                                                     : QString();
}

// Writes the setting only; the entry's caption is up to the caller.
void OutsideProgramCommands::storeSlot(int n, const QString &value)
{
    m_state.settings->setText(SettingsTable::bildbearbeitungKey(n), value);
}

// Rebuilds the captions from the settings, so a changed slot must be stored before this call or
// its old caption comes back. An empty setting reads as `Leer`, and entries with that caption are
// hidden. `EBVaktuell` comes last because it derives the button texts from these captions.
void OutsideProgramCommands::refreshSlots()
{
    for (int n = 1; n <= PaintSlots::Count; ++n) {
        QAction *entry = win.menus->mnuPaintprog[size_t(n)];
        const QString stored = m_state.settings->text(SettingsTable::bildbearbeitungKey(n));
        entry->setText(stored.isEmpty() ? PaintSlots::Leer : stored);
        entry->setVisible(entry->text() != PaintSlots::Leer);
    }
    EBVaktuell();
}

void OutsideProgramCommands::mnuBildProgNeu_Click()
{
    const QString chosen = chooseProgramFile();
    if (chosen.isEmpty())
        return;  // cancelled: nothing changes
    // Remembered even when no slot is free, so the next dialog still starts from this file.
    Programmpfad = PaintSlots::storedPath(chosen);
    QStringList captions;
    for (int n = 1; n <= PaintSlots::Count; ++n)
        captions.append(win.menus->mnuPaintprog[size_t(n)]->text());
    // All seven in use: nothing is stored and nothing said.
    if (const int free = PaintSlots::firstFreeSlot(captions)) {
        // Slot numbers start at 1, which leaves 0 to mean that none is free. Position 0 of
        // `captions` belongs to slot 1.
        win.menus->mnuPaintprog[size_t(free)]->setText(Programmpfad);
        storeSlot(free, Programmpfad);
    }
    refreshSlots();
}

void OutsideProgramCommands::mnuBildProgKill_Click()
{
    const QString answer = modMsgKesp::InputKesp(win.form, PaintSlots::RemovePrompt, PaintSlots::RemoveTitle, QString(),
                                                 DialogColors::Back, DialogColors::Text);
    if (answer.isEmpty())
        return;
    const int n = PaintSlots::slotNumber(answer);
    // An answer that yields 0 or 8 is outside the seven slots and ends in the error box, with no
    // slot changed.
    if (n < 1 || n > PaintSlots::Count) {
        modMsgKesp::ErrorBox(win.form, 340, QStringLiteral("Steuerelement-Array-Element existiert nicht"),
                             PaintSlots::RemoveErrorTitle);
        return;
    }
    QAction *entry = win.menus->mnuPaintprog[size_t(n)];
    entry->setText(PaintSlots::Leer);
    entry->setChecked(false);
    // The slot is not deleted from the settings but stored as `Leer`, which `refreshSlots` then
    // reads back and hides.
    storeSlot(n, PaintSlots::Leer);
    refreshSlots();
}

// Marks the slot, checks that its program exists, finds the selected picture of the current tab
// and starts the program with it. The mark and `Programmpfad` are set first and stay set even if
// no program is started.
void OutsideProgramCommands::mnuPaintprog_Click(int Index)
{
    if (Index < 1 || Index > PaintSlots::Count)
        return;
    QAction *entry = win.menus->mnuPaintprog[size_t(Index)];
    Programmpfad = entry->text();
    // Exactly one slot ends up checked, including when the user clicks the one that was checked
    // already.
    for (int n = 1; n <= PaintSlots::Count; ++n)
        win.menus->mnuPaintprog[size_t(n)]->setChecked(n == Index);
    if (!PaintSlots::programExists(Programmpfad)) {
        const QString answer = modMsgKesp::MsgKesp(win.form, PaintSlots::missingQuestion(Programmpfad),
                                                   MsgButtons::YesNo | MsgIcon::Information, MsgDefault::Yes,
                                                   PaintSlots::MissingTitle, 1, DialogColors::Back, DialogColors::Text);
        // "Ja" empties the slot and ends the command. With any other answer the start is still
        // tried, and a failure there brings the error box at the end.
        if (answer == QStringLiteral("Ja")) {
            entry->setText(PaintSlots::Leer);
            entry->setChecked(false);
            storeSlot(Index, PaintSlots::Leer);
            return;
        }
    }
    // Tabs 4 and 6 list folders and EXIF values, whose first column is no picture name, so the
    // command ends there without a message.
    const int tab = win.tabBilder->selectedTab();
    if (tab != 1 && tab != 2 && tab != 3 && tab != 5)
        return;
    ListView *list = win.listTabs->list(tab);
    const int row = list->selectedItem();
    if (row <= 0) {
        modMsgKesp::MsgKesp(win.form, PaintSlots::NoPictureNotice, MsgIcon::Information, MsgDefault::Ok,
                            PaintSlots::MissingTitle, 1, DialogColors::Back, DialogColors::Text);
        return;
    }
    // Folder and name are joined without a separator, so `PfadBildOrdner` has to end with one.
    const QString picture = m_state.PfadBildOrdner + list->items().text(row, 1);
    // The picture is one argument, blanks and all.
    if (!win.current->processRunner().startDetached(PaintSlots::programPath(Programmpfad), {picture}))
        modMsgKesp::ErrorBox(win.form, 53, QStringLiteral("Datei nicht gefunden: ") + PaintSlots::programPath(Programmpfad),
                             PaintSlots::StartErrorTitle);
}

// "C:\Tools\paint.exe" has its last separator at index 8, so the text from index 9, "paint.exe",
// is kept and becomes "paint". Without a separator both searches give -1 and the whole text is
// used. The removal is case-sensitive: "PAINT.EXE" keeps its ending.
QString OutsideProgramCommands::slotButtonCaption(const QString &slotCaption)
{
    if (slotCaption == QLatin1String("leer"))
        return slotCaption;
    // After the last folder separator ("\" in settings carried over from Windows).
    const qsizetype cut = std::max(slotCaption.lastIndexOf(u'/'), slotCaption.lastIndexOf(u'\\'));
    return slotCaption.mid(cut + 1).remove(QStringLiteral(".exe"));
}

// Once an icon text has been set on a QAction, a new `setText` no longer changes it. Captions
// altered elsewhere therefore reach the buttons only through another call of this method.
void OutsideProgramCommands::EBVaktuell()
{
    // The slot's button shows the entry's button caption and tooltip (ToolButtonRow::carry).
    for (int n = 1; n <= 7; ++n) {
        QAction *entry = win.menus->mnuPaintprog[size_t(n)];
        const QString caption = slotButtonCaption(entry->text());
        entry->setIconText(caption);
        entry->setToolTip(PlainText::toolTip(caption));  // a path from the settings
    }
}
