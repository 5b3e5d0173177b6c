// The copy commands of "&Bearbeiten": picture, info, file name, coordinates, GUID, the
// EXIF summary and the photo-post text.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QLabel>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/ClipboardTexts.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"

namespace {

using ClipboardTexts::Copy;

// Empties the system clipboard first and returns the same object, so a command that stops halfway
// leaves it empty instead of holding an older copy. Qt owns the object, so callers must not delete
// it.
QClipboard *emptyClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    return clipboard;
}

}  // namespace

void frmWallpapers::connectClipboardCommands()
{
    // One table pairs each entry with its handler. connectCommands disables every menu entry, so
    // this has to run after it, or the copy entries would end up greyed out.
    const std::pair<QAction *, void (frmWallpapers::*)()> commands[] = {
        {menus->mnuKopieren, &frmWallpapers::mnuKopieren_Click},
        {menus->mnuKopierenBildInfo, &frmWallpapers::mnuKopierenBildInfo_Click},
        {menus->mnuKopierenBildname, &frmWallpapers::mnuKopierenBildname_Click},
        {menus->mnuKopierenKoordinaten, &frmWallpapers::mnuKopierenKoordinaten_Click},
        {menus->mnuKopierenGUID, &frmWallpapers::mnuKopierenGUID_Click},
        {menus->mnuKopierenExif, &frmWallpapers::mnuKopierenExif_Click},
        {menus->mnuKopierenExifInstagram, &frmWallpapers::mnuKopierenExifInstagram_Click},
    };
    for (const auto &[entry, handler] : commands) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    }
}

// The command name only completes the source text of the box: "mnuKopieren_Click" becomes
// "frmWallpapers_mnuKopieren_Click".
void frmWallpapers::copyError(const QString &command)
{
    modMsgKesp::MsgKesp(this, QStringLiteral("91 Kein Eintrag ausgewählt"), MsgIcon::Exclamation, MsgDefault::Ok,
                        QStringLiteral("frmWallpapers_") + command, 1, DialogColors::ErrorBackOrange,
                        DialogColors::Text);
}

QStringList frmWallpapers::exifCaptions() const
{
    QStringList captions;
    // A null label adds an empty string instead of being skipped, so the text at index i always
    // belongs to the label at index i of lblExif.
    for (QLabel *label : fraKamera->lblExif)
        captions.append(label ? label->text() : QString());
    return captions;
}

void frmWallpapers::mnuKopieren_Click()
{
    // Emptied before the tab and the row are checked: a tab without a picture to copy, a missing
    // selection or an unreadable file all leave the clipboard empty.
    QClipboard *clipboard = emptyClipboard();
    const ClipboardTexts::Route route = ClipboardTexts::route(Copy::Picture, tabBilder->selectedTab());
    if (!route.put)
        return;
    ListView *list = listTabs->list(route.listTab);
    const int row = list->selectedItem();
    if (row <= 0) {
        copyError(QStringLiteral("mnuKopieren_Click"));
        return;
    }
    // Folder and name are joined without a separator, so PfadBildOrdner has to end with one. A
    // file that cannot be loaded gives a null image and no message.
    const QImage picture(m_state.PfadBildOrdner + list->items().text(row, 1));
    if (!picture.isNull())
        clipboard->setImage(picture);
    list->setFocus();
}

// Serves the info, file name and coordinates commands; the route says whether the shown tab takes
// part and which list it reads.
void frmWallpapers::copyColumnText(Copy copy, const QString &command)
{
    const ClipboardTexts::Route route = ClipboardTexts::route(copy, tabBilder->selectedTab());
    // A listTab of 0 means no list. If the route still says put, the row check is passed over and
    // an empty text is copied.
    ListView *list = route.listTab ? listTabs->list(route.listTab) : nullptr;
    const int row = list ? list->selectedItem() : 0;
    // The file name is read before the clipboard is emptied; the others empty it first.
    if (copy != Copy::FileName)
        emptyClipboard();
    // Leaving here or at the row check keeps the old clipboard content for the file name, while
    // the other two commands have already emptied it.
    if (!route.put)
        return;
    if (list && row <= 0) {
        copyError(command);
        return;
    }
    QString text;
    if (list) {
        const ListViewModel &items = list->items();
        if (copy == Copy::Info)
            text = items.text(row, ClipboardTexts::InfoColumn);
        else if (copy == Copy::Coordinates)
            text = ClipboardTexts::coordinates(items.text(row, ClipboardTexts::LatitudeColumn),
                                               items.text(row, ClipboardTexts::LongitudeColumn));
        else
            text = items.text(row, 1);
    }
    QClipboard *clipboard = copy == Copy::FileName ? emptyClipboard() : QGuiApplication::clipboard();
    clipboard->setText(text);
    if (copy == Copy::FileName && list)
        list->setFocus();
}

void frmWallpapers::mnuKopierenBildInfo_Click()
{
    copyColumnText(Copy::Info, QStringLiteral("mnuKopierenBildInfo_Click"));
}

void frmWallpapers::mnuKopierenBildname_Click()
{
    copyColumnText(Copy::FileName, QStringLiteral("mnuKopierenBildname_Click"));
}

void frmWallpapers::mnuKopierenKoordinaten_Click()
{
    copyColumnText(Copy::Coordinates, QStringLiteral("mnuKopierenKoordinaten_Click"));
}

// Reads the picture list whatever tab is shown, as the Copy drop-down's own GUID item does, but
// tells the user when no entry is selected.
void frmWallpapers::mnuKopierenGUID_Click()
{
    QClipboard *clipboard = emptyClipboard();
    const int row = lvwBilder->selectedItem();
    if (row <= 0) {
        copyError(QStringLiteral("mnuKopierenGUID_Click"));
        return;
    }
    clipboard->setText(ClipboardTexts::guidText(lvwBilder->items().text(row, ClipboardTexts::GuidColumn)));
}

void frmWallpapers::mnuKopierenExif_Click()
{
    // No row is needed: the summary is built from the captions the camera panel shows at this
    // moment.
    emptyClipboard()->setText(ClipboardTexts::exifSummary(exifCaptions()));
}

void frmWallpapers::mnuKopierenExifInstagram_Click()
{
    QClipboard *clipboard = emptyClipboard();
    const int tab = tabBilder->selectedTab();
    const int row = lvwBilder->selectedItem();
    // The picture list needs a selected entry on every tab, even on the history tab, because the
    // GUID at the end of the call is read from it.
    if (row <= 0) {
        copyError(QStringLiteral("mnuKopierenExifInstagram_Click"));
        return;
    }
    QString head;
    // These tabs take the heading from the picture list's row, while the focus goes to the list of
    // the shown tab. Any tab not handled here or below leaves the heading empty and the focus
    // where it is.
    if (tab == 1 || tab == 2 || tab == 5) {
        head = lvwBilder->items().text(row, ClipboardTexts::InfoColumn);
        listTabs->list(tab)->setFocus();
    } else if (tab == 3) {
        // The history has no info text: its file name heads the post.
        if (const int shown = lvwVerlauf->selectedItem())
            head = lvwVerlauf->items().text(shown, 1);
        lvwVerlauf->setFocus();
    }
    clipboard->setText(
        ClipboardTexts::photoPost(head, exifCaptions(), lvwBilder->items().text(row, ClipboardTexts::GuidColumn)));
}
