// The copy commands of "&Bearbeiten": picture, info, file name, coordinates, GUID, the
// EXIF summary and the photo-post text.
#include "raderuzado/ui/PictureCommands.h"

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
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

using ClipboardTexts::Copy;

// Empties the clipboard and hands it back for filling. A command that gives up after this call
// leaves it empty instead of holding an older copy that could pass for the new one.
QClipboard *emptyClipboard()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    return clipboard;
}

}  // namespace

void PictureCommands::connectClipboardCommands()
{
    const std::pair<QAction *, void (PictureCommands::*)()> commands[] = {
        {win.menus->mnuKopieren, &PictureCommands::mnuKopieren_Click},
        {win.menus->mnuKopierenBildInfo, &PictureCommands::mnuKopierenBildInfo_Click},
        {win.menus->mnuKopierenBildname, &PictureCommands::mnuKopierenBildname_Click},
        {win.menus->mnuKopierenKoordinaten, &PictureCommands::mnuKopierenKoordinaten_Click},
        {win.menus->mnuKopierenGUID, &PictureCommands::mnuKopierenGUID_Click},
        {win.menus->mnuKopierenExif, &PictureCommands::mnuKopierenExif_Click},
        {win.menus->mnuKopierenExifInstagram, &PictureCommands::mnuKopierenExifInstagram_Click},
    };
    for (const auto &[entry, handler] : commands) {
        entry->setEnabled(true);
        connect(entry, &QAction::triggered, this, handler);
    }
}

// The title is put together from the command's name: "mnuKopieren_Click" gives
// "frmWallpapers_mnuKopieren_Click".
void PictureCommands::copyError(const QString &command)
{
    modMsgKesp::MsgKesp(win.form, QStringLiteral("91 Kein Eintrag ausgewählt"), MsgIcon::Exclamation, MsgDefault::Ok,
                        QStringLiteral("frmWallpapers_") + command, 1, DialogColors::ErrorBackOrange,
                        DialogColors::Text);
}

QStringList PictureCommands::exifCaptions() const
{
    QStringList captions;
    // A null label still adds an empty text, so each caption keeps the position of its label.
    for (QLabel *label : win.fraKamera->lblExif)
        captions.append(label ? label->text() : QString());
    return captions;
}

// Copies the picture itself, read from its file in the picture folder. The clipboard is emptied
// before anything is checked, so it stays empty when the tab has no route, no row is selected or
// the file can't be read as an image.
void PictureCommands::mnuKopieren_Click()
{
    QClipboard *clipboard = emptyClipboard();
    const ClipboardTexts::Route route = ClipboardTexts::route(Copy::Picture, win.tabBilder->selectedTab());
    if (!route.put)
        return;
    ListView *list = win.listTabs->list(route.listTab);
    const int row = list->selectedItem();
    if (row <= 0) {
        copyError(QStringLiteral("mnuKopieren_Click"));
        return;
    }
    const QImage picture(m_state.PfadBildOrdner + list->items().text(row, 1));
    if (!picture.isNull())
        clipboard->setImage(picture);
    list->setFocus();
}

// Shared by the info, file name and coordinates commands. The route for the shown tab tells
// whether anything is copied and from which list; `command` serves only the error title.
void PictureCommands::copyColumnText(Copy copy, const QString &command)
{
    const ClipboardTexts::Route route = ClipboardTexts::route(copy, win.tabBilder->selectedTab());
    // A list tab of 0 means no list takes part. The row then stays 0, which is no error in that
    // case.
    ListView *list = route.listTab ? win.listTabs->list(route.listTab) : nullptr;
    const int row = list ? list->selectedItem() : 0;
    // The file name is read before the clipboard is emptied; the others empty it first.
    if (copy != Copy::FileName)
        emptyClipboard();
    // A file name copy that ends here or at the missing selection below leaves the old clipboard
    // content in place; the other two have already emptied it.
    if (!route.put)
        return;
    if (list && row <= 0) {
        copyError(command);
        return;
    }
    // Stays empty when the route has no list, and that empty text is what gets copied.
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
    // Only the file name copy still has to empty the clipboard here.
    QClipboard *clipboard = copy == Copy::FileName ? emptyClipboard() : QGuiApplication::clipboard();
    clipboard->setText(text);
    if (copy == Copy::FileName && list)
        list->setFocus();
}

void PictureCommands::mnuKopierenBildInfo_Click()
{
    copyColumnText(Copy::Info, QStringLiteral("mnuKopierenBildInfo_Click"));
}

void PictureCommands::mnuKopierenBildname_Click()
{
    copyColumnText(Copy::FileName, QStringLiteral("mnuKopierenBildname_Click"));
}

void PictureCommands::mnuKopierenKoordinaten_Click()
{
    copyColumnText(Copy::Coordinates, QStringLiteral("mnuKopierenKoordinaten_Click"));
}

// Reads the picture list whatever tab is shown, and so needs no route.
void PictureCommands::mnuKopierenGUID_Click()
{
    QClipboard *clipboard = emptyClipboard();
    const int row = win.lvwBilder->selectedItem();
    if (row <= 0) {
        copyError(QStringLiteral("mnuKopierenGUID_Click"));
        return;
    }
    clipboard->setText(ClipboardTexts::guidText(win.lvwBilder->items().text(row, ClipboardTexts::GuidColumn)));
}

// Needs no selected row: the summary is built from the camera labels as they stand.
void PictureCommands::mnuKopierenExif_Click()
{
    emptyClipboard()->setText(ClipboardTexts::exifSummary(exifCaptions()));
}

// Joins a heading, the camera captions and the GUID into one text. The picture list must have a
// selected row even when the history tab is shown, because the GUID comes from there.
void PictureCommands::mnuKopierenExifInstagram_Click()
{
    QClipboard *clipboard = emptyClipboard();
    const int tab = win.tabBilder->selectedTab();
    const int row = win.lvwBilder->selectedItem();
    if (row <= 0) {
        copyError(QStringLiteral("mnuKopierenExifInstagram_Click"));
        return;
    }
    // Stays empty on a tab not named below, and on tab 3 when no history row is selected; the post
    // is still copied.
    QString head;
    if (tab == 1 || tab == 2 || tab == 5) {
        head = win.lvwBilder->items().text(row, ClipboardTexts::InfoColumn);
        // The heading comes from the picture list, but the focus goes to the list of the shown
        // tab.
        win.listTabs->list(tab)->setFocus();
    } else if (tab == 3) {
        // The history has no info text: its file name heads the post.
        if (const int shown = win.lvwVerlauf->selectedItem())
            head = win.lvwVerlauf->items().text(shown, 1);
        win.lvwVerlauf->setFocus();
    }
    clipboard->setText(
        ClipboardTexts::photoPost(head, exifCaptions(), win.lvwBilder->items().text(row, ClipboardTexts::GuidColumn)));
}
