// The lookup lists on their tabs, and ExifTool's text file in the list "Exif Tool".

#include "common/ui/DialogColors.h"
#include "common/core/ExifToolText.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "controls/ListView.h"
#include "platform/ProcessRunner.h"
#include "platform/ProgramFolder.h"
#include "raderuzado/core/ExifToolLoader.h"
#include "raderuzado/core/ParameterExif.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/frmParameter.h"

namespace {

// Fills the lookup lists from their files, writes them back, and brings ExifTool's report into its
// list and from there into the text boxes. Each lookup list exists twice, as rows in m_lists and
// as items in its view, and listIndex ties file, stored list and view together. For the picture,
// loader() supplies the ExifToolLoader, fillExifList shows the report, and ExiftoolDatenabgleich
// compares the shown rows with the boxes. Form_Activate starts this once per opening, and
// Exiftool_Click repeats it on request.
int listIndex(const QString &fileName)
{
    if (fileName == LookupList::GeoDaten)
        return 0;
    if (fileName == LookupList::Bahnhof)
        return 1;
    // Any name that is not one of the first three counts as the fourth list, so a new file needs
    // its own case here.
    return fileName == LookupList::KBS ? 2 : 3;
}

}  // namespace

ListView *frmParameter::listFor(const QString &fileName) const
{
    // The order must match listIndex: GeoDaten 0, Bahnhof 1, KBS 2 and the rest 3.
    ListView *views[] = {lvwGeoDaten, lvwBhf, lvwKBS, lvwIBNR};
    return views[listIndex(fileName)];
}

void frmParameter::lvw_ReadData(ListView *lvw, const QString &fileName)
{
    const WaitCursor hourglass;
    // A reference, so that the assignment below lands in m_lists, where lvw_WriteData looks for
    // it.
    LookupList::List &list = m_lists[size_t(listIndex(fileName))];
    const LookupList::ReadResult read = LookupList::read(m_state.programFolder + fileName, LookupList::columnsOf(fileName));
    list = read.list;
    // Such a list is never written back: the user learns why a place added now is not kept.
    if (!read.error.isEmpty())
        modMsgKesp::MsgKesp(this, read.error, MsgIcon::Exclamation, MsgDefault::Ok, fileName, 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
    ListViewModel &items = lvw->items();
    // Emptied first, so that reading a list again does not add its rows twice.
    items.clear();
    for (const LookupList::Row &row : list.rows)
        if (items.addRow(row.texts, row.key) == 0)
            list.unshown.append(row);
}

// Saves the list as the user now sees it. The view is the source: a row edited, added or removed
// there needs no separate change in m_lists.
void frmParameter::lvw_WriteData(ListView *lvw, const QString &fileName)
{
    const WaitCursor hourglass;
    LookupList::List &list = m_lists[size_t(listIndex(fileName))];
    // The rows as the list shows them.
    const ListViewModel &items = lvw->items();
    list.rows.clear();
    for (int row = 1; row <= items.count(); ++row) {
        // The key travels with the texts, so the row keeps it in the file.
        LookupList::Row r{items.key(row), {}};
        for (int c = 1; c <= list.columns; ++c)
            r.texts.append(items.text(row, c));
        list.rows.append(r);
    }
    // Rows that the view did not take while reading are added after the shown ones; without this,
    // saving would drop them from the file. Since rows was cleared above, repeated saving does not
    // multiply them.
    list.rows += list.unshown;
    const LookupList::WriteResult written = LookupList::write(list, m_state.programFolder + fileName);
    // The result's state replaces the old one, because the same list object is passed to the next
    // write.
    list.onDisk = written.onDisk;
    list.beside = written.beside;
    if (!written.notice.isEmpty())
        modMsgKesp::MsgKesp(this, written.notice, MsgIcon::Information, MsgDefault::Ok, fileName, 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
}

// A loader set in m_loader has priority. Otherwise the editor makes its own at first use and keeps
// it for later calls.
ExifToolLoader &frmParameter::loader()
{
    if (m_loader)
        return *m_loader;
    if (!m_ownLoader) {
        // The runner comes first, because the loader is built on a reference to it.
        m_ownRunner = ProcessRunner::create();
        m_ownLoader = std::make_unique<ExifToolLoader>(*m_ownRunner, m_state.programFolder);
    }
    return *m_ownLoader;
}

void frmParameter::ExifToolLaden()
{
    const WaitCursor hourglass;
    // Set before the load, so that a window activation arriving meanwhile does not start a second
    // one through Form_Activate.
    m_exifLoaded = true;
    const QString picture = m_state.PfadBildOrdner + m_entry.Wallpaper;
    // The cache path is asked for once and then kept.
    if (m_cacheFolder.isEmpty())
        m_cacheFolder = ProgramFolder::cachePath();
    m_memory.ExifTextFile = ParameterExif::reportFile(picture, m_cacheFolder);
    // The loader runs ExifTool when the report is missing; a load it refuses (another run
    // of the program is waiting) leaves the report as it is, and the list shows that.
    loader().ExifToolLaden(picture, m_memory.ExifTextFile, false);
    fillExifList(m_memory.ExifTextFile);
}

void frmParameter::fillExifList(const QString &textFile)
{
    ListViewModel &items = lvwExifTool->items();
    items.clear();
    QList<ParameterExif::Row> rows;
    // Without a usable report rows stays empty: the list is cleared, and the comparison below
    // still runs, with no rows.
    if (ExifToolText::isUsableReport(textFile))
        rows = ParameterExif::rows(ExifToolText::read(textFile).rows);
    for (const ParameterExif::Row &row : rows) {
        const int r = items.addRow({row.label, row.value});
        // addRow returns the new row's number, so the bold mark goes to the row just added.
        items.setBold(r, row.bold);
    }
    if (items.count() > 0) {
        // The list first goes to its end. If the heading is found, its row is then moved to the
        // top; with several such rows the last one decides, as the loop does not stop.
        lvwExifTool->ensureVisible(items.count());
        for (int r = 1; r <= items.count(); ++r)
            if (items.text(r, 2) == QLatin1String("---- IFD0 ----"))
                lvwExifTool->scrollTo(items.indexOf(r), QAbstractItemView::PositionAtTop);
    }
    ExiftoolDatenabgleich();
}

// Works in three steps: collect the box texts, let Datenabgleich change them by the list's rows,
// and write back the differences. One table pairs each Box value with its control and serves both
// collecting and writing, so a new box needs just one entry.
void frmParameter::ExiftoolDatenabgleich()
{
    using ParameterExif::Box;
    const std::pair<Box, CaptionTextBox *> boxes[] = {
        {Box::Hersteller, txtHersteller},     {Box::Kamera, txtKamera},
        {Box::Objektiv, txtObjektiv},         {Box::Programm, txtProgramm},
        {Box::Brennweite, txtBrennweite},     {Box::Verschlusszeit, txtVerschlusszeit},
        {Box::Blende, txtBlende},             {Box::ISO, txtISO},
        {Box::Belichtung, txtBelichtung},     {Box::Messmodus, txtMessmodus},
        {Box::BeliMod, txtBeliMod},           {Box::Weissabgleich, txtWeissabgleich},
        {Box::HyperDistanz, txtHyperDistanz}, {Box::Datum, txtDatum},
        {Box::GeoBreit, txtGeoBreit},         {Box::GeoLang, txtGeoLang},
        {Box::Hoch, txtHoch},
    };
    ParameterExif::BoxTexts texts;
    for (const auto &[box, control] : boxes)
        ParameterExif::at(texts, box) = control->text();
    QList<ParameterExif::Row> rows;
    const ListViewModel &items = lvwExifTool->items();
    for (int r = 1; r <= items.count(); ++r)
        rows.append({items.text(r, 1), items.text(r, 2), false});
    ParameterExif::Datenabgleich(rows, texts);
    // A box whose text is unchanged is not written at all.
    for (const auto &[box, control] : boxes)
        if (control->text() != ParameterExif::at(texts, box))
            control->setText(ParameterExif::at(texts, box));
}

// Does the same as ExifToolLaden, but passes true to ask for a new report. It does not look at
// m_exifLoaded, so each click loads and compares again.
void frmParameter::Exiftool_Click()
{
    const WaitCursor hourglass;
    const QString picture = m_state.PfadBildOrdner + m_entry.Wallpaper;
    if (m_cacheFolder.isEmpty())
        m_cacheFolder = ProgramFolder::cachePath();
    m_memory.ExifTextFile = ParameterExif::reportFile(picture, m_cacheFolder);
    // A new report replaces only an ExifTool report, and only once it is complete; a text
    // file of the user's own is read again as it stands.
    loader().ExifToolLaden(picture, m_memory.ExifTextFile, true);
    m_exifLoaded = true;
    fillExifList(m_memory.ExifTextFile);
}
