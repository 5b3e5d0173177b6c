// The lookup lists on their tabs, and ExifTool's text file in the list "Exif Tool".
#include <QFileInfo>

#include "common/DialogColors.h"
#include "common/core/ExifToolText.h"
#include "common/modMsgKesp.h"
#include "controls/ListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WaitCursor.h"
#include "raderuzado/ui/frmParameter.h"

namespace {

int listIndex(const QString &fileName)
{
    if (fileName == LookupList::GeoDaten)
        return 0;
    if (fileName == LookupList::Bahnhof)
        return 1;
    return fileName == LookupList::KBS ? 2 : 3;
}

}  // namespace

ListView *frmParameter::listFor(const QString &fileName) const
{
    ListView *views[] = {lvwGeoDaten, lvwBhf, lvwKBS, lvwIBNR};
    return views[listIndex(fileName)];
}

void frmParameter::lvw_ReadData(ListView *lvw, const QString &fileName)
{
    const WaitCursor hourglass;
    LookupList::List &list = m_lists[size_t(listIndex(fileName))];
    list = LookupList::read(m_state.programFolder + fileName, LookupList::columnsOf(fileName)).list;
    ListViewModel &items = lvw->items();
    items.clear();
    for (const LookupList::Row &row : list.rows)
        items.addRow(row.texts, row.key);
}

void frmParameter::lvw_WriteData(ListView *lvw, const QString &fileName)
{
    const WaitCursor hourglass;
    LookupList::List &list = m_lists[size_t(listIndex(fileName))];
    // The rows as the list shows them.
    const ListViewModel &items = lvw->items();
    list.rows.clear();
    for (int row = 1; row <= items.count(); ++row) {
        LookupList::Row r{items.key(row), {}};
        for (int c = 1; c <= list.columns; ++c)
            r.texts.append(items.text(row, c));
        list.rows.append(r);
    }
    const LookupList::WriteResult written = LookupList::write(list, m_state.programFolder + fileName);
    list.onDisk = written.onDisk;
    list.beside = written.beside;
    if (!written.notice.isEmpty())
        modMsgKesp::MsgKesp(this, written.notice, MsgIcon::Information, MsgDefault::Ok, fileName, 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
}

void frmParameter::ExifToolLaden()
{
    m_exifLoaded = true;
    const QString picture = m_state.PfadBildOrdner + m_entry.Wallpaper;
    m_memory.ExifTextFile = ExifToolText::textFileName(picture);
    ListViewModel &items = lvwExifTool->items();
    items.clear();
    if (!QFileInfo::exists(m_memory.ExifTextFile))
        return;
    const ExifToolText::ReadResult read = ExifToolText::read(m_memory.ExifTextFile);
    for (const ExifToolText::Row &row : read.rows)
        items.addRow({row.label, row.value});
}
