// The EXIF summary around the preview, the camera panel, ExifTool's text file in the EXIF
// tab, and Tagscope.
#include "raderuzado/ui/ExifCommands.h"

#include <algorithm>

#include <QAction>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressDialog>

#include "controls/ListView.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/CameraPanel.h"
#include "raderuzado/core/CurrentPicture.h"
#include "raderuzado/core/ExifSummary.h"
#include "raderuzado/core/ExifTab.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

// How often "Fotos Exif-TXT erstellen..." shows the entry in work.
constexpr qint64 kFotoTxtShowEveryMs = 100;

// The EXIF tab's labels are shown whole where the tab has room beside them: a narrow
// stored width would cut "Exposure Time" beside an empty half of the list. The values
// keep at least half of the tab. Measured again when the tab shows or changes its size.
void fitExifLabels(ListView *list)
{
    list->widenToContents(1, list->width() / 2);
}

class ExifLabelWidth : public QObject
{
public:
    explicit ExifLabelWidth(ListView *list) : QObject(list), m_list(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Show || event->type() == QEvent::Resize)
            fitExifLabels(m_list);
        return false;
    }

private:
    ListView *m_list;
};

}  // namespace

ExifCommands::ExifCommands(WallpapersParts &win) : win(win), m_state(win.state) {}

void ExifCommands::connectEntries()
{
    win.menus->mnuFotoTXT->setEnabled(true);
    connect(win.menus->mnuFotoTXT, &QAction::triggered, this, &ExifCommands::mnuFotoTXT_Click);
    // Tagscope is offered only where it is installed (tool button "Exif" follows the entry).
    win.menus->mnuExifTool->setEnabled(!ExifTab::tagscopeProgram().isEmpty());
    connect(win.menus->mnuExifTool, &QAction::triggered, this, &ExifCommands::mnuExifTool_Click);
    new ExifLabelWidth(win.lvwExifTool);
    connect(win.current, &CurrentPicture::exifReady, this, &ExifCommands::showExifRows);
}

void ExifCommands::setProcessRunner(ProcessRunner *runner)
{
    win.current->setProcessRunner(runner);
}

// --- the summary and the camera panel

std::optional<PictureEntry> ExifCommands::cameraEntry(bool searchListVariant) const
{
    switch (ExifSummary::cameraSourceAfterSummary(win.tabBilder->selectedTab(), searchListVariant)) {
    case ExifSummary::CameraSource::PictureList:
        return win.display->selectedEntry(win.lvwBilder);
    case ExifSummary::CameraSource::SearchList:
        return win.display->selectedEntry(win.lvwSuchliste);
    case ExifSummary::CameraSource::None:
        break;
    }
    return std::nullopt;
}

void ExifCommands::IsoBlendeVerschluss(const QString &)
{
    if (const std::optional<PictureEntry> entry = win.display->selectedEntry(win.lvwBilder))
        win.current->summarize(*entry, nullptr, false, cameraEntry(false));
}

void ExifCommands::IsoBlendeVerschlussSuchliste(const QString &)
{
    const std::optional<PictureEntry> entry = win.display->selectedEntry(win.lvwSuchliste);
    if (!entry)
        return;
    const std::optional<PictureEntry> linkEntry = win.display->selectedEntry(win.lvwBilder);
    win.current->summarize(*entry, linkEntry ? &*linkEntry : nullptr, true, cameraEntry(true));
}

void ExifCommands::fillCameraPanel(const PictureListView *list)
{
    if (const std::optional<PictureEntry> entry = win.display->selectedEntry(list))
        win.current->describeCamera(*entry);
}

void ExifCommands::ExifKamera()
{
    fillCameraPanel(win.lvwBilder);
}

void ExifCommands::ExifSuchliste()
{
    fillCameraPanel(win.lvwSuchliste);
}

// --- the EXIF tab

QList<ExifToolText::Row> ExifCommands::exifTabRows() const
{
    QList<ExifToolText::Row> rows;
    const ListViewModel &items = win.lvwExifTool->items();
    rows.reserve(items.count());
    for (int row = 1; row <= items.count(); ++row) {
        const QString label = items.text(row, 1);
        rows.append({label, items.text(row, 2), label.isEmpty()});
    }
    return rows;
}

void ExifCommands::fillExifTab(const QList<ExifTab::TabRow> &rows)
{
    std::vector<ListRow> list;
    list.reserve(size_t(rows.size()));
    for (const ExifTab::TabRow &r : rows) {
        ListRow row;
        row.texts = {r.label, r.value};
        row.bold = r.bold;
        list.push_back(std::move(row));
    }
    win.lvwExifTool->items().clear();
    win.lvwExifTool->items().appendRows(std::move(list));
    fitExifLabels(win.lvwExifTool);
}

void ExifCommands::ExiftoolDatenabgleich()
{
    const QList<ExifToolText::Row> rows = exifTabRows();
    CameraPanel::ExifTargets t;
    for (int i = 0; i < CameraPanel::LabelCount; ++i)
        t.lblExif[size_t(i)] = win.fraKamera->lblExif[size_t(i)]->text();
    t.software = win.staExif->panelText(2);
    t.fotoErstellDatum = win.txtFotoErstellDatum->text();
    CameraPanel::ExiftoolDatenabgleich(rows, t);
    for (int i = 0; i < CameraPanel::LabelCount; ++i)
        win.fraKamera->lblExif[size_t(i)]->setText(t.lblExif[size_t(i)]);
    win.staExif->setPanelText(2, t.software);
    win.txtFotoErstellDatum->setText(t.fotoErstellDatum);
    // The main image's group at the top of the tab.
    if (rows.isEmpty())
        return;
    win.lvwExifTool->scrollToBottom();
    const int ifd0 = CameraPanel::ifd0Row(rows);
    if (ifd0 >= 0)
        win.lvwExifTool->scrollTo(win.lvwExifTool->items().index(ifd0, 0), QAbstractItemView::PositionAtTop);
}

void ExifCommands::ExifToolLaden()
{
    win.current->loadExif();
}

void ExifCommands::showExifRows(const QList<ExifTab::TabRow> &rows, const std::optional<BoxMessage> &hung)
{
    fillExifTab(rows);
    if (hung)
        win.showBox(*hung);  // ExifTool hung and was ended
    ExiftoolDatenabgleich();
}

void ExifCommands::mnuFotoTXT_Click()
{
    // Only "Ja" starts the runs; a box closed without an answer starts none.
    if (!ExifTab::fotoTxtAgreed(win.showBox(ExifTab::fotoTxtQuestion())))
        return;
    ExifToolLoader::Batch batch;
    {
        const WaitCursor hourglass;
        const int remembered = win.lvwBilder->selectedItem();
        win.lvwBilder->clearSelection();
        QStringList pictures;
        const ListViewModel &items = win.lvwBilder->items();
        for (int row = 1; row <= items.count(); ++row)
            pictures.append(m_state.PfadBildOrdner + items.text(row, 1));

        QProgressDialog progress(QStringLiteral("ExifTool-Textdateien werden erstellt ..."),
                                 QStringLiteral("Abbrechen"), 0, int(pictures.size()), win.form);
        progress.setWindowTitle(ExifTab::fotoTxtQuestion().title);
        progress.setWindowModality(Qt::WindowModal);
        progress.setMinimumDuration(500);
        int shown = 0;
        // The entry in work is selected and in view, and the progress moves, about ten times
        // a second: ExifTool kept open takes a few milliseconds a picture, far less than
        // showing each one would.
        QElapsedTimer sinceShown;
        batch = win.current->exifLoader().createTextFiles(pictures, [&](int done, int total) {
            if (done < total && sinceShown.isValid() && sinceShown.elapsed() < kFotoTxtShowEveryMs)
                return !progress.wasCanceled();
            if (shown > 0)
                win.lvwBilder->setSelected(shown, false);
            shown = done < total ? done + 1 : 0;
            if (shown > 0) {
                win.lvwBilder->setSelectedItem(shown);
                win.lvwBilder->ensureVisible(shown);
            }
            progress.setValue(done);
            sinceShown.start();
            return !progress.wasCanceled();
        });
        progress.reset();
        win.lvwBilder->clearSelection();
        if (remembered > 0)
            win.lvwBilder->setSelectedItem(remembered);
    }
    if (batch.busy)
        return;  // ExifTool runs for the preview; the command can be given again
    if (!batch.hung.isEmpty())
        win.showBox(ExifTab::hungMessage(batch.hung.join(QStringLiteral("\r\n")), ExifTab::TimeoutMs));
    win.showBox(ExifTab::fotoTxtReport(batch.created));
}

void ExifCommands::mnuExifTool_Click()
{
    const ExifTab::TagscopeSource source = ExifTab::tagscopeSource(win.tabBilder->selectedTab());
    QString picture;
    if (source.pictureFrom) {
        const ListView *list = win.listTabs->list(int(*source.pictureFrom) + 1);
        if (const int row = list->selectedItem())
            picture = m_state.PfadBildOrdner + list->items().text(row, 1);
    }
    if (source.focus)
        win.listTabs->list(int(*source.focus) + 1)->setFocus();
    const QString program = ExifTab::tagscopeProgram();
    if (program.isEmpty())
        return;
    // Tagscope runs on its own; nothing waits for it.
    win.current->processRunner().startDetached(program, ExifTab::tagscopeArguments(picture));
}
