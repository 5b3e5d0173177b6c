// The tag list: Show, the group buttons, the header sort and the copy button.
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileInfo>
#include <QRadioButton>

#include "common/core/ExifToolText.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "controls/ListView.h"
#include "tagscope/core/TagCopy.h"
#include "tagscope/core/TagList.h"
#include "tagscope/ui/frmExifTool.h"

void frmExifTool::cmdAnzeigen_Click()
{
    const QString pathText = ui.txtBildpfad->text();
    if (ExifToolText::trimBlanks(pathText).isEmpty())
        return;
    ListViewModel &items = ui.lvwExifTool->items();
    items.clear();
    // The report belongs to the picture it was made for; a path typed since names its
    // own text file.
    if (pathText != m_reportPicture) {
        ExifTextDatei = ReportFiles::cachedReport(pictureAbsolute());
        m_reportPicture = pathText;
    }
    if (ExifTextDatei.isEmpty() || !QFileInfo::exists(ExifTextDatei))
        return;

    QApplication::setOverrideCursor(Qt::WaitCursor);
    const TagList::ReadResult report = TagList::read(ExifTextDatei);
    std::vector<ListRow> rows;
    rows.reserve(size_t(report.rows.size()));
    for (const TagRow &r : report.rows)
        // The group rides along as a third text the two columns do not show, so that it
        // stays with its row through sorting.
        rows.push_back(ListRow{{r.tag, r.value, r.group}, QString(), false, r.bold});
    items.appendRows(std::move(rows));
    QApplication::restoreOverrideCursor();
    // Labels whole where the list has room beside the values ("Exposure Time", not
    // "Exposure Ti…" beside an empty half of the list).
    ui.lvwExifTool->widenToContents(1, ui.lvwExifTool->width() / 2);

    showThumbnail(pictureAbsolute());

    const auto stored = TagscopeSettings::toWholeNumber(setting(TagscopeSettings::OptExif));
    if (stored && *stored >= 0 && *stored < int(ui.optExif.size())) {
        ui.optExif[size_t(*stored)]->setChecked(true);
        optExif_Click(*stored);
    }
    Kamera();
}

void frmExifTool::optExif_Click(int index)
{
    const ListViewModel &items = ui.lvwExifTool->items();
    if (index == 0) {
        if (items.count() > 0) {
            ui.lvwExifTool->setSelectedItem(1);
            ui.lvwExifTool->ensureVisible(1);
        }
        setSetting(TagscopeSettings::OptExif, QStringLiteral("0"));
        return;
    }
    // From the end back up to the header: the group then starts at the top of the list.
    if (items.count() > 0)
        ui.lvwExifTool->ensureVisible(items.count());
    QStringList values;
    values.reserve(items.count());
    for (int row = 1; row <= items.count(); ++row)
        values << items.text(row, 2);
    const int found = TagList::groupRow(values, index);
    if (found < 0)
        return;
    ui.lvwExifTool->ensureVisible(found + 1);
    setSetting(TagscopeSettings::OptExif, QString::number(index));
}

void frmExifTool::lvwExifTool_ColumnClick()
{
    ListViewModel &items = ui.lvwExifTool->items();
    items.setSorted(true);
    ui.chkSort->setChecked(true);  // runs its handler when it was not ticked
    items.clearHeaderIcons();
    const bool descending = items.sortOrder() == Qt::AscendingOrder;
    items.setSortOrder(descending ? Qt::DescendingOrder : Qt::AscendingOrder);
    const QIcon mark = ListView::arrowIcon(!descending);
    items.setHeaderIcon(1, mark);
    items.setHeaderIcon(2, mark);
}

void frmExifTool::cmdCopy_Click()
{
    const QString answer = modMsgKesp::MsgKesp(this, QStringLiteral("Ja: Copy all\r\nNein: Copy selected rows"),
                                               MsgButtons::YesNoExit | MsgIcon::Question, MsgDefault::Yes,
                                               QStringLiteral("Exif copy"), 1, DialogColors::Back, DialogColors::Text);
    // Exit, and a box closed without an answer, leave the clipboard alone.
    if (answer != QLatin1String("Ja") && answer != QLatin1String("Nein"))
        return;
    const QString text =
        TagCopy::copyText(rowsInViewOrder(), selectedInViewOrder(), answer == QLatin1String("Ja"));
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(text);
}

QList<TagRow> frmExifTool::rowsInViewOrder() const
{
    const ListViewModel &items = ui.lvwExifTool->items();
    QList<TagRow> rows;
    rows.reserve(items.count());
    for (int row = 1; row <= items.count(); ++row)
        rows.append(TagRow{items.text(row, 1), items.text(row, 2), items.isBold(row), false, items.text(row, 3)});
    return rows;
}

QList<bool> frmExifTool::selectedInViewOrder() const
{
    QList<bool> selected;
    const int n = ui.lvwExifTool->items().count();
    selected.reserve(n);
    for (int row = 1; row <= n; ++row)
        selected.append(ui.lvwExifTool->isSelected(row));
    return selected;
}
