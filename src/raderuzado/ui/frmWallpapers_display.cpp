// The preview of the chosen picture and the status panels around it.
#include "raderuzado/ui/frmWallpapers.h"

#include <QFileInfo>

#include "controls/TabStrip.h"
#include "raderuzado/core/ExifSummary.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/InfoLines.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureBox.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/PreviewBand.h"
#include "raderuzado/ui/PreviewLoader.h"
#include "raderuzado/ui/WaitCursor.h"

using PictureDisplay::ShowProcedure;

void frmWallpapers::connectPictureHandlers()
{
    connectLayoutHandlers();
    connectColumnHandlers();
    connectDisplayHandlers();
    connectExifHandlers();
    connectFolderHandlers();
}

void frmWallpapers::connectDisplayHandlers()
{
    m_previewLoader = new PreviewLoader(this);
    connect(m_previewLoader, &PreviewLoader::loaded, this, &frmWallpapers::previewLoaded);
    // The captions the panels show before anything is shown.
    const QStringList bar = {QString(), QStringLiteral("Bildgröße"), QStringLiteral("Datum: "), QStringLiteral("Para."),
                             QStringLiteral("Bild"), QStringLiteral("markiert"), QStringLiteral("Bilder"),
                             QStringLiteral("mit Häkchen"), QStringLiteral("Bildgruppe")};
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

bool frmWallpapers::previewLoading() const
{
    return m_previewLoader->busy();
}

QString frmWallpapers::DATEIGROSS(qint64 size)
{
    return PictureDisplay::DATEIGROSS(size);
}

void frmWallpapers::applyPanels(const PictureDisplay::StatusPanels &p)
{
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
    applyPanels(PictureDisplay::StatusleistenLeeren());
}

// --- the preview

QSize frmWallpapers::previewBox() const
{
    return (QSizeF(imgBild->contentsRect().size()) * imgBild->devicePixelRatioF()).toSize();
}

void frmWallpapers::clearPreview()
{
    m_previewLoader->cancel();
    m_previewPath.clear();
    m_previewReduced = false;
    imgBild->clear();
}

QSize frmWallpapers::startPreview(const QString &path, bool keepOnFailure)
{
    m_previewPath = path;
    m_previewKeepOnFailure = keepOnFailure;
    m_previewReduced = false;
    return m_previewLoader->load(path, previewBox());
}

void frmWallpapers::previewLoaded(const QString &path, const QImage &image, bool reduced)
{
    if (path != m_previewPath)
        return;
    if (image.isNull()) {
        m_previewReduced = false;
        if (!m_previewKeepOnFailure)
            imgBild->clear();
        // What could not be decoded has no size to show.
        staExif->setPanelText(7, PictureDisplay::fotoText(QSize(0, 0)));
        return;
    }
    m_previewReduced = reduced;
    m_band->imgBild->setPicture(image);
}

void frmWallpapers::refreshPreviewSize()
{
    // A picture decoded for a smaller box is decoded again once the box has outgrown it.
    if (m_previewPath.isEmpty() || !m_previewReduced || m_previewLoader->busy() || !imgBild->isVisible())
        return;
    const QSize box = previewBox();
    const QSize shown = imgBild->pixmap().size();
    if (box.width() * 10 > shown.width() * 11 || box.height() * 10 > shown.height() * 11)
        startPreview(m_previewPath, true);
}

// --- the show procedures

void frmWallpapers::showPicture(ShowProcedure procedure, const PictureEntry &entry)
{
    const QString path = m_state.PfadBildOrdner + entry.Wallpaper;
    if (procedure != ShowProcedure::WallpaperAktuell)
        clearPreview();
    const QSize pixels = startPreview(path, procedure == ShowProcedure::WallpaperAktuell);
    if (const std::optional<QString> history =
            PictureDisplay::historyEntry(procedure, PictureDisplay::pictureFileExists(path), entry.Wallpaper))
        lvwVerlauf->items().addRow({*history});
    std::optional<qint64> size;
    const QFileInfo file(path);
    if (file.isFile())
        size = file.size();
    PictureEntry linkEntry;
    const PictureEntry *pictureListEntry = nullptr;
    if (procedure == ShowProcedure::WallpaperAnzeigenSuchliste) {
        if (const int row = lvwBilder->selectedItem()) {
            linkEntry = lvwBilder->entry(row);
            pictureListEntry = &linkEntry;
        }
    }
    applyPanels(PictureDisplay::showPanels(procedure, entry, path, size, pixels, pictureListEntry));
    summaryCamera(procedure == ShowProcedure::WallpaperAnzeigenSuchliste, entry);
}

void frmWallpapers::BildWahl()
{
    const WaitCursor hourglass;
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
    ExifToolLaden();
    staBarAktuell();
}

void frmWallpapers::removeMissingEntry(int row, const QString &name)
{
    // Only the missing picture's entry leaves the list, whatever else is selected; the
    // picture file itself is not touched.
    const ListViewModel &items = lvwBilder->items();
    if (row > items.count() || items.text(row, 1) != name) {
        row = 0;
        for (int r = 1; r <= items.count() && row == 0; ++r)
            if (items.text(r, 1) == name)
                row = r;
    }
    if (row == 0)
        return;
    lvwBilder->clearSelection();
    lvwBilder->setSelectedItem(row);
    clearPreview();
    EntfernenOhneFrage = true;
    mnuEntfernen_Click();
}

void frmWallpapers::WallpaperAnzeigen(int entryNumber)
{
    if (entryNumber < 1 || entryNumber > lvwBilder->items().count())
        return;
    const PictureEntry entry = lvwBilder->entry(entryNumber);
    if (!PictureDisplay::pictureFileExists(m_state.PfadBildOrdner + entry.Wallpaper))
        return;
    showPicture(ShowProcedure::WallpaperAnzeigen, entry);
}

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
    const int number = AktuelleBildNr > count ? 0 : AktuelleBildNr;
    const std::optional<int> row = PictureDisplay::wallpaperAktuellRow(number, count);
    if (!row)
        return;
    // The entry shown is the current one, so that every panel speaks of it.
    if (lvwBilder->selectedItem() != *row) {
        lvwBilder->clearSelection();
        lvwBilder->setSelectedItem(*row);
    }
    showPicture(ShowProcedure::WallpaperAktuell, lvwBilder->entry(*row));
    lvwBilder->setFocus();
}

void frmWallpapers::staBarAktuell()
{
    const WaitCursor hourglass;
    const int tab = tabBilder->selectedTab();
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
        applyPanels(PictureDisplay::countPanels(current ? std::optional<int>(current) : std::nullopt,
                                                list->selectedCount(), items.count(), checked));
        list->setFocus();
    }
    if (tab == 1)
        ExifKamera();
    else if (tab == 2)
        ExifSuchliste();
}
