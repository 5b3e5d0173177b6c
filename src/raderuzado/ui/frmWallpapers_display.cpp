// The preview of the chosen picture and the status panels around it.
#include "raderuzado/ui/frmWallpapers.h"

#include <QLabel>

#include "controls/TabStrip.h"
#include "raderuzado/core/CurrentPicture.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/InfoLines.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/PreviewBand.h"
#include "raderuzado/ui/WaitCursor.h"

using PictureDisplay::ShowProcedure;

void frmWallpapers::connectPictureHandlers()
{
    // Created before the calls below, because connectCurrentPicture connects to its signals at
    // once. The form is its parent and deletes it.
    m_current = new CurrentPicture(m_state.programFolder, this);
    connectCurrentPicture();
    connectLayoutHandlers();
    connectColumnHandlers();
    connectDisplayHandlers();
    connectExifHandlers();
    connectFolderHandlers();
}

void frmWallpapers::connectDisplayHandlers()
{
    // The captions the panels show before anything is shown.
    const QStringList bar = {QString(), QStringLiteral("Bildgröße"), QStringLiteral("Datum: "), QStringLiteral("Para."),
                             QStringLiteral("Bild"), QStringLiteral("markiert"), QStringLiteral("Bilder"),
                             QStringLiteral("mit Häkchen"), QStringLiteral("Bildgruppe")};
    // Panels count from 1 and the list from 0: "Bild" at index 4 goes to panel 5, and the empty
    // text at index 0 to panel 1.
    for (int i = 0; i < bar.size(); ++i)
        staBar->setPanelText(i + 1, bar[i]);
    const QStringList exif = {QStringLiteral("Online: "), QStringLiteral("Software:"), QStringLiteral("Bhf:"),
                              QStringLiteral("KBS:"), QStringLiteral("geo.Breite"), QStringLiteral("geo. Länge"),
                              QStringLiteral("Foto: Breite x Höhe")};
    for (int i = 0; i < exif.size(); ++i)
        staExif->setPanelText(i + 1, exif[i]);
    staInfo->setPanelText(1, QStringLiteral(" "));
    staExif4->setPanelText(1, QStringLiteral(" "));
}

// Routes the results of m_current to the widgets. The show procedures only hand over a choice;
// preview, panels, camera texts and EXIF rows come back through these signals.
void frmWallpapers::connectCurrentPicture()
{
    // The preview.
    connect(m_current, &CurrentPicture::cleared, m_band->imgBild, &QLabel::clear);
    connect(m_current, &CurrentPicture::previewReady, m_band->imgBild,
            [this](const QString &, const QImage &image) { m_band->imgBild->setPicture(image); });
    // With keepShown set, a failed load leaves the picture that is on screen; otherwise the box is
    // emptied.
    connect(m_current, &CurrentPicture::previewFailed, m_band->imgBild, [this](const QString &, bool keepShown) {
        if (!keepShown)
            m_band->imgBild->clear();
    });
    // The history: what BildWahl showed of a picture that is there.
    connect(m_current, &CurrentPicture::chosen, this, [this](const CurrentPicture::Choice &choice) {
        // The file is tested again when the signal arrives. Without a value from historyEntry no
        // row is added to the history.
        if (const std::optional<QString> history = PictureDisplay::historyEntry(
                choice.procedure, PictureDisplay::pictureFileExists(choice.path), choice.entry.Wallpaper))
            lvwVerlauf->items().addRow({*history});
    });
    // The status bars, the link line and the online icon.
    connect(m_current, &CurrentPicture::panelsReady, this, &frmWallpapers::applyPanels);
    // The camera panel and the EXIF tab (frmWallpapers_exif.cpp).
    connect(m_current, &CurrentPicture::cameraReady, fraKamera,
            [this](const CameraPanel::Texts &texts) { fraKamera->showTexts(texts, m_state.programFolder); });
    connect(m_current, &CurrentPicture::exifReady, this, &frmWallpapers::showExifRows);
    connect(m_current, &CurrentPicture::exifMissing, this, [this](const BoxMessage &message) { showBox(message); });
    // Passed as a function, so tab and selection are read when it is called and not when it is
    // set. The search tab answers from its own list, every other tab from the picture list; no
    // selected row gives an empty path.
    m_current->setExifSubject([this] {
        const PictureListView *list = tabBilder->selectedTab() == 2 ? lvwSuchliste : lvwBilder;
        const int row = list->selectedItem();
        return row == 0 ? QString() : m_state.PfadBildOrdner + list->items().text(row, 1);
    });
}

bool frmWallpapers::previewLoading() const
{
    return m_current->previewLoading();
}

QString frmWallpapers::DATEIGROSS(qint64 size)
{
    return PictureDisplay::DATEIGROSS(size);
}

// Each part is optional, and one without a value leaves its panel as it is, so an update can touch
// a few panels without wiping the rest.
void frmWallpapers::applyPanels(const PictureDisplay::StatusPanels &p)
{
    // The array is indexed by panel number, so slot 0 is not used. Both limits count: filling nine
    // panels takes an array of ten, and a shorter one stops the loop early.
    for (int i = 1; i <= staBar->panelCount() && i < int(p.staBar.size()); ++i)
        if (p.staBar[size_t(i)])
            staBar->setPanelText(i, *p.staBar[size_t(i)]);
    for (int i = 1; i <= staExif->panelCount() && i < int(p.staExif.size()); ++i)
        if (p.staExif[size_t(i)])
            staExif->setPanelText(i, *p.staExif[size_t(i)]);
    if (p.staInfo)
        staInfo->setPanelText(1, *p.staInfo);
    if (p.staExif4)
        staExif4->setPanelText(1, *p.staExif4);
    if (p.lblWeb)
        lblWeb->setText(*p.lblWeb);
    if (p.imgOnline)
        fraKamera->imgOnline->setVisible(*p.imgOnline);
}

void frmWallpapers::StatusleistenLeeren()
{
    m_current->emptyPanels();
}

// --- the preview

QSize frmWallpapers::previewBox() const
{
    // Gives the box in device pixels: 400 x 300 at a ratio of 1.5 becomes 600 x 450. QPixmap::size
    // counts the same way, which lets refreshPreviewSize compare the two.
    return (QSizeF(imgBild->contentsRect().size()) * imgBild->devicePixelRatioF()).toSize();
}

void frmWallpapers::clearPreview()
{
    m_current->clear();
}

void frmWallpapers::refreshPreviewSize()
{
    // A picture decoded for a smaller box is decoded again once the box has outgrown it.
    if (imgBild->isVisible())
        m_current->fitPreview(previewBox(), imgBild->pixmap().size());
}

// --- the show procedures

std::optional<PictureEntry> frmWallpapers::selectedEntry(const PictureListView *list) const
{
    // Rows count from 1, so 0 means that nothing is selected.
    if (const int row = list->selectedItem())
        return list->entry(row);
    return std::nullopt;
}

// Collects all that a display needs into one choice before handing it to m_current. Callers check
// the row and the file beforehand, as nothing is checked here.
void frmWallpapers::showPicture(ShowProcedure procedure, const PictureEntry &entry)
{
    CurrentPicture::Choice choice;
    choice.procedure = procedure;
    choice.entry = entry;
    choice.path = m_state.PfadBildOrdner + entry.Wallpaper;
    // The entry shown then comes from the search list, so the picture list's selected entry
    // travels along separately. It has no value if nothing is selected there.
    if (procedure == ShowProcedure::WallpaperAnzeigenSuchliste)
        choice.pictureListEntry = selectedEntry(lvwBilder);
    choice.cameraEntry = cameraEntry(procedure == ShowProcedure::WallpaperAnzeigenSuchliste);
    m_current->show(choice, previewBox());
}

// Runs after each key release and mouse release on the picture list, and after a click in the
// search list has selected the same picture there.
void frmWallpapers::BildWahl()
{
    const WaitCursor hourglass;
    // ListeBereit is off while Shift is held on a list and while check marks are set in bulk.
    // Returning here also holds back the question about a missing file.
    if (!ListeBereit)
        return;
    const int row = lvwBilder->selectedItem();
    if (row == 0) {
        // An empty list: nothing to show and nothing for the history.
        clearPreview();
        StatusleistenLeeren();
        staBarAktuell();
        return;
    }
    const PictureEntry entry = lvwBilder->entry(row);
    const QString path = m_state.PfadBildOrdner + entry.Wallpaper;
    if (PictureDisplay::pictureFileExists(path)) {
        showPicture(ShowProcedure::BildWahl, entry);
    } else {
        const QString answer = showBox(PictureDisplay::missingPictureQuestion(path));
        if (PictureDisplay::removeMissingEntry(answer))
            removeMissingEntry(row, entry.Wallpaper);
        else if (answer == u"Nein")
            EntfernenOhneFrage = false;
    }
    // Both steps run after a display and after a removal alike. The counts come last, so they
    // include a row that has just gone.
    ExifToolLaden();
    staBarAktuell();
}

void frmWallpapers::removeMissingEntry(int row, const QString &name)
{
    // Only the missing picture's entry leaves the list, whatever else is selected; the
    // picture file itself is not touched.
    const ListViewModel &items = lvwBilder->items();
    // The row was read before the question box opened, and the list may have changed since. If the
    // row no longer holds the name, the first entry with that name is taken: with one entry before
    // row 5 gone, it is found in row 4. No match removes nothing.
    if (row > items.count() || items.text(row, 1) != name) {
        row = 0;
        for (int r = 1; r <= items.count() && row == 0; ++r)
            if (items.text(r, 1) == name)
                row = r;
    }
    if (row == 0)
        return;
    // mnuEntfernen_Click takes no row, so the selection must be narrowed to this one entry, and
    // the flag set, before the call.
    lvwBilder->clearSelection();
    lvwBilder->setSelectedItem(row);
    clearPreview();
    EntfernenOhneFrage = true;
    mnuEntfernen_Click();
}

// Unlike BildWahl it asks nothing: a number outside 1 to the count, as with an empty list, or a
// missing file ends it silently and keeps the present display.
void frmWallpapers::WallpaperAnzeigen(int entryNumber)
{
    if (entryNumber < 1 || entryNumber > lvwBilder->items().count())
        return;
    const PictureEntry entry = lvwBilder->entry(entryNumber);
    if (!PictureDisplay::pictureFileExists(m_state.PfadBildOrdner + entry.Wallpaper))
        return;
    showPicture(ShowProcedure::WallpaperAnzeigen, entry);
}

// The number is a row of the search list, not of the picture list; the two can hold the same
// picture in different rows.
void frmWallpapers::WallpaperAnzeigenSuchliste(int entryNumber)
{
    if (entryNumber < 1 || entryNumber > lvwSuchliste->items().count())
        return;
    const PictureEntry entry = lvwSuchliste->entry(entryNumber);
    if (!PictureDisplay::pictureFileExists(m_state.PfadBildOrdner + entry.Wallpaper))
        return;
    showPicture(ShowProcedure::WallpaperAnzeigenSuchliste, entry);
}

void frmWallpapers::WallpaperAktuell()
{
    const WaitCursor hourglass;
    const int count = lvwBilder->items().count();
    // A number beyond the end counts as 0: 12 with 10 entries is passed on as 0.
    // wallpaperAktuellRow then names the row to show, or none.
    const int number = AktuelleBildNr > count ? 0 : AktuelleBildNr;
    const std::optional<int> row = PictureDisplay::wallpaperAktuellRow(number, count);
    if (!row)
        return;
    // The entry shown is the current one, so that every panel speaks of it.
    if (lvwBilder->selectedItem() != *row) {
        // Done only if another row is current, so a selection of several pictures survives when
        // the right one is current already.
        lvwBilder->clearSelection();
        lvwBilder->setSelectedItem(*row);
    }
    showPicture(ShowProcedure::WallpaperAktuell, lvwBilder->entry(*row));
    lvwBilder->setFocus();
}

// Refreshes the counts for the shown tab's list and then its EXIF data. Ticks are counted by
// walking every row, so bulk work should call this once after its loop, as applyCheckMarks does.
void frmWallpapers::staBarAktuell()
{
    const WaitCursor hourglass;
    const int tab = tabBilder->selectedTab();
    // A tab without a counted list leaves the counts and the focus untouched.
    if (const std::optional<PictureDisplay::CountedList> counted = PictureDisplay::countedList(tab)) {
        ListView *list = *counted == PictureDisplay::CountedList::Bilder      ? static_cast<ListView *>(lvwBilder)
                         : *counted == PictureDisplay::CountedList::Suchliste ? static_cast<ListView *>(lvwSuchliste)
                                                                              : lvwMonat;
        const ListViewModel &items = list->items();
        int checked = 0;
        for (int row = 1; row <= items.count(); ++row)
            if (items.isChecked(row))
                ++checked;
        const int current = list->selectedItem();
        // Row 0 is passed on as no value, so that having no current entry is not taken for a row
        // number.
        m_current->count(current ? std::optional<int>(current) : std::nullopt, list->selectedCount(),
                         items.count(), checked);
        // Every call on a counted tab moves the focus to its list, which matters to callers that
        // want it elsewhere.
        list->setFocus();
    }
    // Only the picture and the search tab have an EXIF step here; the month list gets its counts
    // and nothing more.
    if (tab == 1)
        ExifKamera();
    else if (tab == 2)
        ExifSuchliste();
}
