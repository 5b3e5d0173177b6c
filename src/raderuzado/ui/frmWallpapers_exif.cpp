// The EXIF summary around the preview, the camera panel, ExifTool's text file in the EXIF
// tab, and Tagscope.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QProgressDialog>
#include <QTimer>

#include "controls/TabStrip.h"
#include "raderuzado/core/CameraPanel.h"
#include "raderuzado/core/ExifSummary.h"
#include "raderuzado/core/ExifTab.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"

namespace {

// A camera or lens picture at its own size; the default when the picture cannot be
// loaded; nothing changes when neither can.
void showCameraPicture(QLabel *box, const QString &path, const QString &fallback)
{
    for (const QString &file : {path, fallback}) {
        QPixmap pm;
        // The cache is keyed by the file path, so a picture replaced on disk under the same name
        // keeps its old look for as long as its entry stays in the cache.
        if (!QPixmapCache::find(file, &pm)) {
            if (!pm.load(file))
                continue;
            // A failed load leaves no entry behind, so a missing file is tried again on the next
            // call and shows up once it exists.
            QPixmapCache::insert(file, pm);
        }
        box->setPixmap(pm);
        return;
    }
}

}  // namespace

void frmWallpapers::connectExifHandlers()
{
    menus->mnuFotoTXT->setEnabled(true);
    connect(menus->mnuFotoTXT, &QAction::triggered, this, &frmWallpapers::mnuFotoTXT_Click);
    // Tagscope is offered only where it is installed (tool button "Exif" follows the entry).
    menus->mnuExifTool->setEnabled(!ExifTab::tagscopeProgram().isEmpty());
    connect(menus->mnuExifTool, &QAction::triggered, this, &frmWallpapers::mnuExifTool_Click);
}

void frmWallpapers::setProcessRunner(ProcessRunner *runner)
{
    m_runner = runner;
    // The loader was built with the previous runner. Dropping it makes the next exifLoader() call
    // build one with the new runner.
    m_exifLoader.reset();
}

ProcessRunner &frmWallpapers::processRunner()
{
    // Without a runner from setProcessRunner(), one is created on first use. m_ownRunner owns it,
    // while m_runner is a plain pointer that may also refer to a runner owned by the caller.
    if (!m_runner) {
        m_ownRunner = ProcessRunner::create();
        m_runner = m_ownRunner.get();
    }
    return *m_runner;
}

ExifToolLoader &frmWallpapers::exifLoader()
{
    if (!m_exifLoader)
        m_exifLoader = std::make_unique<ExifToolLoader>(processRunner(), m_state.programFolder);
    return *m_exifLoader;
}

// --- the summary and the camera panel

void frmWallpapers::summaryCamera(bool searchListVariant, const PictureEntry &entry)
{
    fraKamera->lblExif[CameraPanel::Messmodus]->setText(QStringLiteral("Messmodus: ")
                                                        + ExifSummary::messmodus(entry.Messmodus));
    // The selected tab and the calling variant together decide which list fills the camera panel.
    // With None the panel keeps what it shows, apart from the Messmodus text set above.
    switch (ExifSummary::cameraSourceAfterSummary(tabBilder->selectedTab(), searchListVariant)) {
    case ExifSummary::CameraSource::PictureList:
        ExifKamera();
        break;
    case ExifSummary::CameraSource::SearchList:
        ExifSuchliste();
        break;
    case ExifSummary::CameraSource::None:
        break;
    }
}

void frmWallpapers::IsoBlendeVerschluss(const QString &)
{
    const int row = lvwBilder->selectedItem();
    // Rows count from 1 and 0 means no selection; the summary then stays as it is.
    if (row == 0)
        return;
    const PictureEntry entry = lvwBilder->entry(row);
    applyPanels(ExifSummary::IsoBlendeVerschluss(entry).panels);
    summaryCamera(false, entry);
}

void frmWallpapers::IsoBlendeVerschlussSuchliste(const QString &)
{
    const int row = lvwSuchliste->selectedItem();
    if (row == 0)
        return;
    const PictureEntry entry = lvwSuchliste->entry(row);
    // Declared outside the if because pictureListEntry points to it until the summary call below.
    // A null pointer tells that call that the picture list has no selected entry.
    PictureEntry linkEntry;
    const PictureEntry *pictureListEntry = nullptr;
    if (const int selected = lvwBilder->selectedItem()) {
        linkEntry = lvwBilder->entry(selected);
        pictureListEntry = &linkEntry;
    }
    applyPanels(ExifSummary::IsoBlendeVerschlussSuchliste(entry, pictureListEntry).panels);
    summaryCamera(true, entry);
}

void frmWallpapers::fillCameraPanel(const PictureListView *list)
{
    const int row = list->selectedItem();
    if (row == 0)
        return;
    const CameraPanel::Texts t = CameraPanel::ExifKamera(list->entry(row), m_state.programFolder);
    // A label without a value in the result keeps its present text, so texts of the previous
    // picture can remain there.
    for (int i = 0; i < CameraPanel::LabelCount; ++i)
        if (t.lblExif[size_t(i)])
            fraKamera->lblExif[size_t(i)]->setText(*t.lblExif[size_t(i)]);
    showCameraPicture(fraKamera->picObjektiv, t.lensPicture, m_state.programFolder + CameraPanel::LensDefault);
    showCameraPicture(fraKamera->picKamera, t.cameraPicture, m_state.programFolder + CameraPanel::CameraDefault);
}

void frmWallpapers::ExifKamera()
{
    fillCameraPanel(lvwBilder);
}

void frmWallpapers::ExifSuchliste()
{
    fillCameraPanel(lvwSuchliste);
}

// --- the EXIF tab

QList<ExifToolText::Row> frmWallpapers::exifTabRows() const
{
    QList<ExifToolText::Row> rows;
    const ListViewModel &items = lvwExifTool->items();
    rows.reserve(items.count());
    for (int row = 1; row <= items.count(); ++row) {
        const QString label = items.text(row, 1);
        // The third field is derived from the empty label, as the bold flag given to fillExifTab()
        // is not read back. List row 1 becomes element 0 of the result.
        rows.append({label, items.text(row, 2), label.isEmpty()});
    }
    return rows;
}

void frmWallpapers::fillExifTab(const QList<ExifTab::TabRow> &rows)
{
    std::vector<ListRow> list;
    list.reserve(size_t(rows.size()));
    for (const ExifTab::TabRow &r : rows) {
        ListRow row;
        row.texts = {r.label, r.value};
        row.bold = r.bold;
        list.push_back(std::move(row));
    }
    lvwExifTool->items().clear();
    lvwExifTool->items().appendRows(std::move(list));
}

void frmWallpapers::ExiftoolDatenabgleich()
{
    // The rows are read back from the tab itself, so fillExifTab() has to run before this method.
    const QList<ExifToolText::Row> rows = exifTabRows();
    CameraPanel::ExifTargets t;
    // The present texts go in, the comparison works on them, and all are written back afterwards.
    // A text it leaves alone therefore returns unchanged.
    for (int i = 0; i < CameraPanel::LabelCount; ++i)
        t.lblExif[size_t(i)] = fraKamera->lblExif[size_t(i)]->text();
    t.software = staExif->panelText(2);
    t.fotoErstellDatum = txtFotoErstellDatum->text();
    CameraPanel::ExiftoolDatenabgleich(rows, t);
    for (int i = 0; i < CameraPanel::LabelCount; ++i)
        fraKamera->lblExif[size_t(i)]->setText(t.lblExif[size_t(i)]);
    staExif->setPanelText(2, t.software);
    txtFotoErstellDatum->setText(t.fotoErstellDatum);
    // The main image's group at the top of the tab.
    if (rows.isEmpty())
        return;
    // If no row for the main image is found, the view stays at the end of the list.
    lvwExifTool->scrollToBottom();
    const int ifd0 = CameraPanel::ifd0Row(rows);
    // ifd0 counts from 0 like the model index, unlike text(), which counts from 1: a value of 5
    // scrolls to the entry that text() calls row 6.
    if (ifd0 >= 0)
        lvwExifTool->scrollTo(lvwExifTool->items().index(ifd0, 0), QAbstractItemView::PositionAtTop);
}

void frmWallpapers::ExifToolLaden()
{
    const WaitCursor hourglass;
    // A picture chosen while ExifTool ran for another one is loaded right after it.
    for (int round = 0; round < 16; ++round) {
        // Tab and selection are read anew in each round, which is how a picture chosen during the
        // run gets its turn.
        const PictureListView *list = tabBilder->selectedTab() == 2 ? lvwSuchliste : lvwBilder;
        const int row = list->selectedItem();
        if (row == 0)
            return;  // no entry: no run, and the tab keeps its rows
        const QString picture = m_state.PfadBildOrdner + list->items().text(row, 1);
        const ExifToolLoader::Result r = exifLoader().ExifToolLaden(picture);
        switch (r.status) {
        case ExifToolLoader::Result::Status::Busy:
            // The load that runs takes this picture over when it ends; a wait of another
            // command is waited out.
            if (!exifLoader().busy() && !m_exifRetryPending) {
                // The flag keeps a single timer waiting, however many calls meet the busy state.
                // It is cleared before the retry, so that a retry which is busy again can set up
                // the next wait.
                m_exifRetryPending = true;
                QTimer::singleShot(250, this, [this] {
                    m_exifRetryPending = false;
                    // Taking the pending picture also tells whether a load is still wanted; the
                    // retry itself goes by the selection at that moment, not by the path taken
                    // here.
                    if (!exifLoader().takePending().isEmpty())
                        ExifToolLaden();
                });
            }
            return;
        case ExifToolLoader::Result::Status::PictureMissing:
            showBox(*r.message);
            return;
        case ExifToolLoader::Result::Status::Loaded:
        case ExifToolLoader::Result::Status::NoTextFile:
            break;
        }
        // A superseded result is dropped together with its message. After 16 such rounds in a row
        // the method ends and the tab keeps its earlier rows.
        if (!r.supersededBy.isEmpty())
            continue;  // the rows of the picture that is shown now, not these
        fillExifTab(r.rows);
        if (r.message)
            showBox(*r.message);  // ExifTool hung and was ended
        ExiftoolDatenabgleich();
        return;
    }
}

void frmWallpapers::mnuFotoTXT_Click()
{
    // Only "Ja" starts the runs; a box closed without an answer starts none.
    if (!ExifTab::fotoTxtAgreed(showBox(ExifTab::fotoTxtQuestion())))
        return;
    // Declared outside the block so that the result outlives it: the hourglass and the progress
    // window are gone before a box opens.
    ExifToolLoader::Batch batch;
    {
        const WaitCursor hourglass;
        const int remembered = lvwBilder->selectedItem();
        lvwBilder->clearSelection();
        QStringList pictures;
        const ListViewModel &items = lvwBilder->items();
        // Pictures are collected in list order, so element 0 belongs to row 1; the progress
        // callback relies on this to find the row.
        for (int row = 1; row <= items.count(); ++row)
            pictures.append(m_state.PfadBildOrdner + items.text(row, 1));

        QProgressDialog progress(QStringLiteral("ExifTool-Textdateien werden erstellt ..."),
                                 QStringLiteral("Abbrechen"), 0, int(pictures.size()), this);
        progress.setWindowTitle(ExifTab::fotoTxtQuestion().title);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        int shown = 0;
        batch = exifLoader().createTextFiles(pictures, [&](int done, int total) {
            // The entry in work is selected and in view.
            if (shown > 0)
                lvwBilder->setSelected(shown, false);
            // With 3 pictures, done = 0 selects row 1 and done = 2 selects row 3; done = 3 gives
            // 0, so no row is selected after the last one.
            shown = done < total ? done + 1 : 0;
            if (shown > 0) {
                lvwBilder->setSelectedItem(shown);
                lvwBilder->ensureVisible(shown);
            }
            // For a modal progress dialog setValue() also processes events, so a click on the
            // cancel button is noticed before wasCanceled() is asked.
            progress.setValue(done);
            return !progress.wasCanceled();
        });
        progress.reset();
        // A cancelled run can leave the entry in work selected; it is cleared before the selection
        // from before the run returns.
        lvwBilder->clearSelection();
        if (remembered > 0)
            lvwBilder->setSelectedItem(remembered);
    }
    if (batch.busy)
        return;  // ExifTool runs for the preview; the command can be given again
    if (!batch.hung.isEmpty())
        showBox(ExifTab::hungMessage(batch.hung.join(QStringLiteral("\r\n")), ExifTab::TimeoutMs));
    showBox(ExifTab::fotoTxtReport(batch.created));
}

void frmWallpapers::mnuExifTool_Click()
{
    const ExifTab::TagscopeSource source = ExifTab::tagscopeSource(tabBilder->selectedTab());
    QString picture;
    if (source.pictureFrom) {
        // The source value counts from 0 and list() from 1, so 0 means the first tab's list.
        // Without a selected row the picture stays empty and Tagscope is still started.
        const ListView *list = listTabs->list(int(*source.pictureFrom) + 1);
        if (const int row = list->selectedItem())
            picture = m_state.PfadBildOrdner + list->items().text(row, 1);
    }
    if (source.focus)
        listTabs->list(int(*source.focus) + 1)->setFocus();
    // The program is looked up again at each click, because the menu entry was enabled from a
    // single check when the handlers were connected.
    const QString program = ExifTab::tagscopeProgram();
    if (program.isEmpty())
        return;
    // Tagscope runs on its own; nothing waits for it.
    processRunner().startDetached(program, ExifTab::tagscopeArguments(picture));
    QCoreApplication::processEvents();
}
