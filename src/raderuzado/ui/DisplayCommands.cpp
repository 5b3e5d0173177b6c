// The preview of the chosen picture and the status panels around it.
#include "raderuzado/ui/DisplayCommands.h"

#include <QLabel>

#include "controls/TabStrip.h"
#include "raderuzado/core/CurrentPicture.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/ExifCommands.h"
#include "raderuzado/ui/FolderCommands.h"
#include "raderuzado/ui/InfoLines.h"
#include "raderuzado/ui/LayoutCommands.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureCommands.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/PreviewBand.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpapersParts.h"

using PictureDisplay::ShowProcedure;

DisplayCommands::DisplayCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void DisplayCommands::connectEntries()
{
    connectCurrentPicture();
    connectDisplayHandlers();
    connectWebCommands();
}

void DisplayCommands::connectDisplayHandlers()
{
    // The captions the panels show before anything is shown.
    const QStringList bar = {QString(), QStringLiteral("Bildgröße"), QStringLiteral("Datum: "), QStringLiteral("Para."),
                             QStringLiteral("Bild"), QStringLiteral("markiert"), QStringLiteral("Bilder"),
                             QStringLiteral("mit Häkchen"), QStringLiteral("Bildgruppe")};
    // The list counts from 0 and the panels from 1, so the empty first text goes to panel 1 and
    // "Bildgröße" to panel 2.
    for (int i = 0; i < bar.size(); ++i)
        win.staBar->setPanelText(i + 1, bar[i]);
    const QStringList exif = {QStringLiteral("Online: "), QStringLiteral("Software:"), QStringLiteral("Bhf:"),
                              QStringLiteral("KBS:"), QStringLiteral("geo.Breite"), QStringLiteral("geo. Länge"),
                              QStringLiteral("Foto: Breite x Höhe")};
    for (int i = 0; i < exif.size(); ++i)
        win.staExif->setPanelText(i + 1, exif[i]);
    win.staInfo->setPanelText(1, QStringLiteral(" "));
    win.staExif4->setPanelText(1, QStringLiteral(" "));
}

// Joins win.current to the widgets. The show procedures only hand over a choice; pictures, panel
// texts, camera values and the history entry come back through these signals.
void DisplayCommands::connectCurrentPicture()
{
    // The preview.
    connect(win.current, &CurrentPicture::cleared, win.band->imgBild, &QLabel::clear);
    connect(win.current, &CurrentPicture::previewReady, win.band->imgBild,
            [this](const QString &, const QImage &image) { win.band->imgBild->setPicture(image); });
    // A failed preview empties the box unless the signal asks to keep the picture that is already
    // shown.
    connect(win.current, &CurrentPicture::previewFailed, win.band->imgBild, [this](const QString &, bool keepShown) {
        if (!keepShown)
            win.band->imgBild->clear();
    });
    // The history: what BildWahl showed of a picture that is there.
    connect(win.current, &CurrentPicture::chosen, this, [this](const CurrentPicture::Choice &choice) {
        // The file is looked up again when the signal arrives, and historyEntry() may return
        // nothing, in which case no row is added.
        if (const std::optional<QString> history = PictureDisplay::historyEntry(
                choice.procedure, PictureDisplay::pictureFileExists(choice.path), choice.entry.Wallpaper))
            win.lvwVerlauf->items().addRow({*history});
    });
    // The status bars, the link line and the online icon.
    connect(win.current, &CurrentPicture::panelsReady, this, &DisplayCommands::applyPanels);
    // The camera panel; the EXIF tab is ExifCommands' own.
    connect(win.current, &CurrentPicture::cameraReady, win.fraKamera,
            [this](const CameraPanel::Texts &texts) { win.fraKamera->showTexts(texts, m_state.programFolder); });
    connect(win.current, &CurrentPicture::exifMissing, this, [this](const BoxMessage &message) { win.showBox(message); });
    // This runs each time the EXIF subject is asked for, so it follows the tab and selection of
    // that moment. Tab 2 reads the search list, all others the picture list; column 1 holds the
    // file name, and row 0 means that nothing is selected and gives an empty path.
    win.current->setExifSubject([this] {
        const PictureListView *list = win.tabBilder->selectedTab() == 2 ? win.lvwSuchliste : win.lvwBilder;
        const int row = list->selectedItem();
        return row == 0 ? QString() : m_state.PfadBildOrdner + list->items().text(row, 1);
    });
}

bool DisplayCommands::previewLoading() const
{
    return win.current->previewLoading();
}

QString DisplayCommands::DATEIGROSS(qint64 size)
{
    return PictureDisplay::DATEIGROSS(size);
}

// Each text is optional: one that is not set leaves its panel as it stands, while an empty string
// does clear it. The arrays are indexed by panel number, so slot 0 is not used, and the loops stop
// at the shorter of array and bar.
void DisplayCommands::applyPanels(const PictureDisplay::StatusPanels &p)
{
    for (int i = 1; i <= win.staBar->panelCount() && i < int(p.staBar.size()); ++i)
        if (p.staBar[size_t(i)])
            win.staBar->setPanelText(i, *p.staBar[size_t(i)]);
    for (int i = 1; i <= win.staExif->panelCount() && i < int(p.staExif.size()); ++i)
        if (p.staExif[size_t(i)])
            win.staExif->setPanelText(i, *p.staExif[size_t(i)]);
    if (p.staInfo)
        win.staInfo->setPanelText(1, *p.staInfo);
    if (p.staExif4)
        win.staExif4->setPanelText(1, *p.staExif4);
    if (p.lblWeb)
        win.lblWeb->setText(*p.lblWeb);
    if (p.imgOnline)
        win.fraKamera->imgOnline->setVisible(*p.imgOnline);
}

void DisplayCommands::StatusleistenLeeren()
{
    win.current->emptyPanels();
}

// --- the preview

QSize DisplayCommands::previewBox() const
{
    // The result is in device pixels: a content area of 400 x 300 at a ratio of 1.5 gives 600 x
    // 450.
    return (QSizeF(win.imgBild->contentsRect().size()) * win.imgBild->devicePixelRatioF()).toSize();
}

void DisplayCommands::clearPreview()
{
    win.current->clear();
}

// Both sizes passed on are in device pixels, since QPixmap::size() does not divide by the pixel
// ratio, so they can be compared directly. A hidden box is skipped.
void DisplayCommands::refreshPreviewSize()
{
    // A picture decoded for a smaller box is decoded again once the box has outgrown it.
    if (win.imgBild->isVisible())
        win.current->fitPreview(previewBox(), win.imgBild->pixmap().size());
}

// --- the show procedures

std::optional<PictureEntry> DisplayCommands::selectedEntry(const PictureListView *list) const
{
    // Row numbers start at 1, so 0 means no selection and ends in an empty optional.
    if (const int row = list->selectedItem())
        return list->entry(row);
    return std::nullopt;
}

// All show procedures meet here once they have settled on an entry. The folder and the file name
// are simply joined, so PfadBildOrdner has to end with its separator.
void DisplayCommands::showPicture(ShowProcedure procedure, const PictureEntry &entry)
{
    CurrentPicture::Choice choice;
    choice.procedure = procedure;
    choice.entry = entry;
    choice.path = m_state.PfadBildOrdner + entry.Wallpaper;
    // The entry shown comes from the search list in this case, so the entry selected in the
    // picture list is sent along separately.
    if (procedure == ShowProcedure::WallpaperAnzeigenSuchliste)
        choice.pictureListEntry = selectedEntry(win.lvwBilder);
    choice.cameraEntry = win.exif->cameraEntry(procedure == ShowProcedure::WallpaperAnzeigenSuchliste);
    win.current->show(choice, previewBox());
}

void DisplayCommands::BildWahl()
{
    const WaitCursor hourglass;
    // Until the list is ready a selection does nothing at all; even the status bar and the EXIF
    // values stay as they are.
    if (!win.ListeBereit)
        return;
    const int row = win.lvwBilder->selectedItem();
    if (row == 0) {
        // An empty list: nothing to show and nothing for the history.
        clearPreview();
        StatusleistenLeeren();
        staBarAktuell();
        return;
    }
    const PictureEntry entry = win.lvwBilder->entry(row);
    const QString path = m_state.PfadBildOrdner + entry.Wallpaper;
    if (PictureDisplay::pictureFileExists(path)) {
        showPicture(ShowProcedure::BildWahl, entry);
    } else {
        // The row was read before the question, so it goes to removeMissingEntry() together with
        // the name and is checked again there.
        const QString answer = win.showBox(PictureDisplay::missingPictureQuestion(path));
        // Agreement removes the entry and "Nein" lowers the flag; any other answer changes neither
        // the list nor the flag.
        if (PictureDisplay::removeMissingEntry(answer))
            removeMissingEntry(row, entry.Wallpaper);
        else if (answer == u"Nein")
            win.EntfernenOhneFrage = false;
    }
    // Runs after both branches, whether the picture was shown or its file was missing.
    win.exif->ExifToolLaden();
    staBarAktuell();
}

void DisplayCommands::removeMissingEntry(int row, const QString &name)
{
    // Only the missing picture's entry leaves the list, whatever else is selected; the
    // picture file itself is not touched.
    const ListViewModel &items = win.lvwBilder->items();
    // The row counts only if it still holds this name. If the entry has moved from row 5 to row 3,
    // the search from row 1 finds it there and stops at the first match. A name that is no longer
    // in the list leaves row at 0 and nothing is removed. The range test comes first so that
    // text() is not asked for a row past the end.
    if (row > items.count() || items.text(row, 1) != name) {
        row = 0;
        for (int r = 1; r <= items.count() && row == 0; ++r)
            if (items.text(r, 1) == name)
                row = r;
    }
    if (row == 0)
        return;
    // mnuEntfernen_Click() gets no row, so the selection has to be narrowed to this single entry
    // before the call.
    win.lvwBilder->clearSelection();
    win.lvwBilder->setSelectedItem(row);
    clearPreview();
    // Set ahead of the call so that it already holds while the removal runs; it is not lowered
    // again here.
    win.EntfernenOhneFrage = true;
    win.pictures->mnuEntfernen_Click();
}

// Shows an entry by its number, counted from 1, without touching the selection. A number out of
// range or a missing file ends quietly, whereas BildWahl() asks about a missing file.
void DisplayCommands::WallpaperAnzeigen(int entryNumber)
{
    if (entryNumber < 1 || entryNumber > win.lvwBilder->items().count())
        return;
    const PictureEntry entry = win.lvwBilder->entry(entryNumber);
    if (!PictureDisplay::pictureFileExists(m_state.PfadBildOrdner + entry.Wallpaper))
        return;
    showPicture(ShowProcedure::WallpaperAnzeigen, entry);
}

void DisplayCommands::WallpaperAnzeigenSuchliste(int entryNumber)
{
    if (entryNumber < 1 || entryNumber > win.lvwSuchliste->items().count())
        return;
    const PictureEntry entry = win.lvwSuchliste->entry(entryNumber);
    if (!PictureDisplay::pictureFileExists(m_state.PfadBildOrdner + entry.Wallpaper))
        return;
    showPicture(ShowProcedure::WallpaperAnzeigenSuchliste, entry);
}

void DisplayCommands::WallpaperAktuell()
{
    const WaitCursor hourglass;
    const int count = win.lvwBilder->items().count();
    // A remembered number can be larger than the list has become: 12 with 8 entries left is passed
    // on as 0. wallpaperAktuellRow() then decides which row to show, or none.
    const int number = win.AktuelleBildNr > count ? 0 : win.AktuelleBildNr;
    const std::optional<int> row = PictureDisplay::wallpaperAktuellRow(number, count);
    if (!row)
        return;
    // The entry shown is the current one, so that every panel speaks of it.
    if (win.lvwBilder->selectedItem() != *row) {
        win.lvwBilder->clearSelection();
        win.lvwBilder->setSelectedItem(*row);
    }
    showPicture(ShowProcedure::WallpaperAktuell, win.lvwBilder->entry(*row));
    win.lvwBilder->setFocus();
}

// Counts the list of the front tab, passes the figures to win.current and refreshes the EXIF
// values. The counted list also receives the keyboard focus, so a caller that wants the focus
// elsewhere must set it afterwards.
void DisplayCommands::staBarAktuell()
{
    const WaitCursor hourglass;
    const int tab = win.tabBilder->selectedTab();
    // A tab without a counted list skips both the counting and the change of focus.
    if (const std::optional<PictureDisplay::CountedList> counted = PictureDisplay::countedList(tab)) {
        // The casts give the branches one common pointer type, which the conditional operator
        // needs.
        ListView *list = *counted == PictureDisplay::CountedList::Bilder      ? static_cast<ListView *>(win.lvwBilder)
                         : *counted == PictureDisplay::CountedList::Suchliste ? static_cast<ListView *>(win.lvwSuchliste)
                                                                              : win.lvwMonat;
        const ListViewModel &items = list->items();
        int checked = 0;
        for (int row = 1; row <= items.count(); ++row)
            if (items.isChecked(row))
                ++checked;
        const int current = list->selectedItem();
        // Row 0 becomes an empty optional. With row 3 current, 2 rows selected, 10 in the list and
        // 4 ticked, the call is count(3, 2, 10, 4).
        win.current->count(current ? std::optional<int>(current) : std::nullopt, list->selectedCount(),
                         items.count(), checked);
        list->setFocus();
    }
    // Comes after the counting; only tabs 1 and 2 have EXIF values to refresh.
    if (tab == 1)
        win.exif->ExifKamera();
    else if (tab == 2)
        win.exif->ExifSuchliste();
}
