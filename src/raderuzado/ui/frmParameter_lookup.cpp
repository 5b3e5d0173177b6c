// The lookup lists as small editors: sorting, taking a row over, editing a row through
// input boxes, deleting a place; the place box's look-up; the tab search; column widths.
#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QStyle>

#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "controls/ListView.h"
#include "controls/TabStrip.h"
#include "controls/modDesktop1List.h"
#include "raderuzado/core/ParameterTools.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/frmParameter.h"

namespace {

// Lets the user sort, search and edit the lookup lists and take their rows over into the text
// boxes. connectLookups ties the views' signals to the handlers and must run after the controls
// are made. Edits, deletions and new places change the view first and then go through
// lvw_WriteData, which saves what the view shows. Rows and columns count from 1, and a row of 0
// means that nothing is selected or found. Searches keep their position in m_memory, and column
// widths are loaded and stored in twips under one key per column.
constexpr QColor kEditBack = DialogColors::vbColor(0xF4EAE3);
constexpr QColor kCopiedBack = DialogColors::vbColor(0xC0FFC0);  // light green
const QString kEditTitle = QStringLiteral("Daten ändern");

// Copies a row into a list counting from 0: column 1 becomes texts[0].
QStringList rowTexts(const ListViewModel &items, int row)
{
    QStringList texts;
    for (int c = 1; c <= items.columns(); ++c)
        texts.append(items.text(row, c));
    return texts;
}

// Row r ends up at index r - 1, so a caller that looks up an index must add 1 to get the row.
QStringList firstColumn(const ListViewModel &items)
{
    QStringList texts;
    for (int r = 1; r <= items.count(); ++r)
        texts.append(items.text(r, 1));
    return texts;
}

}  // namespace

void frmParameter::connectLookups()
{
    // The lambdas capture lvw by value. The loop variable is gone when a signal arrives, so a
    // reference to it would dangle.
    for (ListView *lvw : {lvwGeoDaten, lvwBhf, lvwKBS, lvwIBNR}) {
        connect(lvw, &ListView::columnClick, this, [this, lvw](int column) { lvw_ColumnClick(lvw, column); });
        connect(lvw, &ListView::mouseUp, this, [this, lvw](Qt::MouseButton b) { lvw_MouseUp(lvw, b); });
    }
    connect(lvwGeoDaten, &ListView::doubleClick, this, &frmParameter::lvwGeoDaten_DblClick);
    connect(lvwBhf, &ListView::doubleClick, this, &frmParameter::lvwBhf_DblClick);
    connect(lvwKBS, &ListView::doubleClick, this, &frmParameter::lvwKBS_DblClick);
    connect(lvwIBNR, &ListView::doubleClick, this, &frmParameter::lvwIBNR_DblClick);
    // Only the place list reacts to keys, so rows of the other three cannot be deleted from the
    // keyboard here.
    connect(lvwGeoDaten, &ListView::keyUp, this, &frmParameter::lvwGeoDaten_KeyUp);
    connect(txtOrt, &CaptionTextBox::keyUp, this, [this](int) { txtOrt_KeyUp(); });
    picOrt->setEnabled(true);
    connect(picOrt, &CommandButton::clicked, this, &frmParameter::picOrt_Click);
    txtRegistersuche->setButtonPicture(style()->standardIcon(QStyle::SP_FileDialogContentsView));
    txtRegistersuche->setButtonVisible(true);
    connect(txtRegistersuche, &CaptionTextBox::buttonClick, this, &frmParameter::txtRegistersuche_ButtonClick);
}

void frmParameter::lvw_ColumnClick(ListView *lvw, int column)
{
    ListViewModel &items = lvw->items();
    // Clears the arrows of all columns, so that only the clicked one shows the order.
    items.clearHeaderIcons();
    items.setSortColumn(column);
    // Each click reverses the order: if it was descending, ascending becomes true and the list is
    // sorted upwards. The order belongs to the list and not to a column, so clicking a different
    // column reverses it too.
    const bool ascending = items.sortOrder() == Qt::DescendingOrder;
    items.setSortOrder(ascending ? Qt::AscendingOrder : Qt::DescendingOrder);
    items.setHeaderIcon(column, ListView::arrowIcon(ascending));
    // Column and order are set before sorting is switched on.
    items.setSorted(true);
}

// Takes a place over with its coordinates, KBS and Bhf. Without a selected row only KBS and Bhf
// are emptied; place and coordinates stay.
void frmParameter::lvwGeoDaten_DblClick()
{
    const int row = lvwGeoDaten->selectedItem();
    if (row > 0) {
        const ParameterTools::PlaceTakeOver p = ParameterTools::fromPlaceRow(rowTexts(lvwGeoDaten->items(), row));
        txtOrt->setText(p.ort);
        txtGeoBreit->setText(p.geoBreit);
        txtGeoLang->setText(p.geoLang);
        txtKBS->setText(p.kbs);
        txtBhf->setText(p.bhf);
    } else {
        txtKBS->setText(QString());
        txtBhf->setText(QString());
    }
}

// Takes over a station and its KBS. Without a selected row only the KBS box is emptied, and txtBhf
// keeps its text.
void frmParameter::lvwBhf_DblClick()
{
    const int row = lvwBhf->selectedItem();
    if (row > 0) {
        const ParameterTools::StationTakeOver s = ParameterTools::fromStationRow(rowTexts(lvwBhf->items(), row));
        txtBhf->setText(s.bhf);
        txtKBS->setText(s.kbs);
    } else {
        txtKBS->setText(QString());
    }
}

void frmParameter::lvwKBS_DblClick()
{
    const int row = lvwKBS->selectedItem();
    if (row > 0)
        txtKBS->setText(ParameterTools::fromLineRow(rowTexts(lvwKBS->items(), row)));
}

// This list has no box of its own to fill: the row's text goes to the clipboard, replacing what
// was there, and a message says so.
void frmParameter::lvwIBNR_DblClick()
{
    const int row = lvwIBNR->selectedItem();
    if (row <= 0)
        return;
    QGuiApplication::clipboard()->setText(ParameterTools::fromNumberRow(rowTexts(lvwIBNR->items(), row)));
    modMsgKesp::MsgKesp(this, QStringLiteral("Bahnhof und IBNR in die Zwischenablage kopiert!"), MsgIcon::Information,
                        MsgDefault::Ok, QStringLiteral("Kopieren"), 1, kCopiedBack, DialogColors::Text);
}

// A right click offers to edit the selected row. The question comes first and the selection is
// looked up after it, so a click with nothing selected ends in the message below.
void frmParameter::lvw_MouseUp(ListView *lvw, Qt::MouseButton button)
{
    if (button != Qt::RightButton)
        return;
    // The same numbering as listIndex; editSteps, the handler names and the file names below are
    // all picked by it, so their orders must agree.
    const int list = lvw == lvwGeoDaten ? 0 : lvw == lvwBhf ? 1 : lvw == lvwKBS ? 2 : 3;
    const QString answer =
        modMsgKesp::MsgKesp(this, QStringLiteral("Wollen Sie die Daten in dieser Zeile ändern?"),
                            MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes, kEditTitle, 1, kEditBack,
                            DialogColors::Text);
    // MsgKesp answers with the text of the chosen button.
    if (answer != QLatin1String("Ja"))
        return;
    const int row = lvw->selectedItem();
    if (row <= 0) {
        static const char *const handlers[] = {"lvwGeoDaten", "lvwBhf", "lvwKBS", "lvwIBNR"};
        modMsgKesp::MsgKesp(this, QStringLiteral("91 Objektvariable oder With-Blockvariable nicht festgelegt"), MsgIcon::Exclamation, MsgDefault::Ok,
                            QStringLiteral("frmParameter_%1_MouseUp").arg(QLatin1String(handlers[list])), 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
        return;
    }
    // Every prompt is answered before the row changes: leaving one box with Exit cancels
    // the whole edit, and the list and its file stay as they were. An emptied box clears
    // a place's later columns; anywhere else it cancels as Exit does.
    ListViewModel &items = lvw->items();
    // Column and new text wait here until the last prompt is answered.
    QList<std::pair<int, QString>> answers;
    for (const ParameterTools::EditStep &step : ParameterTools::editSteps(list)) {
        const std::optional<QString> text =
            modMsgKesp::InputKespAnswer(this, step.prompt, kEditTitle, items.text(row, step.column), kEditBack,
                                        DialogColors::Text);
        if (!text || (text->isEmpty() && !step.takesEmpty))
            return;
        answers.append({step.column, *text});
    }
    for (const auto &[column, text] : answers)
        items.setText(row, column, text);
    static const QString files[] = {LookupList::GeoDaten, LookupList::Bahnhof, LookupList::KBS, LookupList::IBNR};
    lvw_WriteData(lvw, files[list]);
}

// Removing the row from the view is enough to delete the place, as lvw_WriteData rebuilds the file
// from the view. The mark that txtOrt sets on getting the focus is then cleared.
void frmParameter::lvwGeoDaten_KeyUp(int key)
{
    if (key != Qt::Key_Delete)
        return;
    const int row = lvwGeoDaten->selectedItem();
    if (row > 0)
        lvwGeoDaten->items().removeRow(row);
    lvw_WriteData(lvwGeoDaten, LookupList::GeoDaten);
    m_memory.OrtGeaendert = false;
}

// Runs after each key in the place box and selects the first match in each of the three lists. A
// list without a match keeps its selection.
void frmParameter::txtOrt_KeyUp()
{
    const QString typed = txtOrt->text();
    for (ListView *lvw : {lvwGeoDaten, lvwBhf, lvwKBS}) {
        const int row = ParameterTools::firstRowContaining(firstColumn(lvw->items()), typed);
        if (row > 0) {
            lvw->setSelectedItem(row);
            lvw->ensureVisible(row);
        }
    }
    // Keeps the focus in the box, so that typing can go on after the lists have moved.
    txtOrt->setFocus();
}

// Enters the place from the boxes as a new row, unless a row with this name exists; then that row
// is only selected and nothing is written.
void frmParameter::picOrt_Click()
{
    ListViewModel &items = lvwGeoDaten->items();
    const auto show = [this, &items] {
        // indexOf gives -1 for a missing text, which becomes row 0; a hit at index 0 becomes row
        // 1. The whole text must match, including upper and lower case, unlike the search for
        // contained text in txtOrt_KeyUp.
        const int row = int(firstColumn(items).indexOf(txtOrt->text())) + 1;
        if (row <= 0)
            return false;
        lvwGeoDaten->setFocus();
        lvwGeoDaten->setSelectedItem(row);
        lvwGeoDaten->ensureVisible(row);
        return true;
    };
    if (show())
        return;
    items.addRow({txtOrt->text(), txtGeoBreit->text(), txtGeoLang->text(), txtKBS->text(), txtBhf->text()});
    // Finds the new row by its text, so its position in the list does not matter.
    show();
    lvw_WriteData(lvwGeoDaten, LookupList::GeoDaten);
}

// Searches the list on the selected tab, going on after the last hit when the button is pressed
// again. Tab 3 has no search, tab 4 uses findStation with a position of its own, and the other
// tabs share SuchPosition.
void frmParameter::txtRegistersuche_ButtonClick()
{
    const QString text = txtRegistersuche->text();
    const int s = ParameterTools::searchStart(m_memory.SuchPosition);
    const int tab = tabStrip->selectedTab();
    if (tab == 3) {
        modMsgKesp::MsgKesp(this, QStringLiteral("In geo. Orte wird die Suche nicht unterstützt!"),
                            MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Resiterkartensuche"), 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
        m_memory.SuchPosition = s + 1;
        return;
    }
    if (tab == 4) {
        QList<QStringList> rows;
        for (int r = 1; r <= lvwBhf->items().count(); ++r)
            rows.append(rowTexts(lvwBhf->items(), r));
        // The shared position moves on here too, but the row that gets selected comes from
        // findStation and BhfSuchPosition.
        m_memory.SuchPosition = modDesktop1::FindInListView(lvwBhf->items(), text, s) + 1;
        const int hit = ParameterTools::findStation(rows, text, m_memory.BhfSuchPosition);
        if (hit <= 0) {
            // With no further hit the next search starts at the first row again. After a hit in
            // row 7 it would start at row 8.
            m_memory.BhfSuchPosition = 1;
            return;
        }
        lvwBhf->ensureVisible(hit);
        lvwBhf->setSelectedItem(hit);
        lvwBhf->setFocus();
        m_memory.BhfSuchPosition = hit + 1;
        return;
    }
    // Indexed by tab - 1, so tab 5 gives lists[4], lvwKBS. The two null entries stand for tabs 3
    // and 4, which have already returned.
    ListView *const lists[] = {lvwExifTool, lvwGeoDaten, nullptr, nullptr, lvwKBS, lvwIBNR};
    ListView *lvw = tab >= 1 && tab <= 6 ? lists[tab - 1] : nullptr;
    if (!lvw)
        return;
    const int r = modDesktop1::FindInListView(lvw->items(), text, s);
    if (r > 0) {
        lvw->ensureVisible(r);
        // The hit is also marked bold, and this method does not take the mark off again, so
        // earlier hits remain visible.
        lvw->items().setBold(r, true);
        lvw->setSelectedItem(r);
        txtRegistersuche->setFocus();
    }
    // A hit in row 7 makes the next search start at 8; no hit gives 0 + 1, so it starts over.
    m_memory.SuchPosition = r + 1;
}

void frmParameter::lvw_SpaltenbreiteLaden()
{
    // Must be in the order of widthLists(), as l indexes both; lvw_SpaltenbreiteSpeichern repeats
    // it.
    ListView *const lists[] = {lvwExifTool, lvwGeoDaten, lvwBhf, lvwKBS, lvwIBNR};
    for (int l = 0; l < 5; ++l) {
        const ParameterTools::WidthList &w = ParameterTools::widthLists()[l];
        for (int i = 1; i <= w.columns; ++i) {
            const QString key = ParameterTools::widthKey(w, i);
            std::optional<double> twips = w.defaultTwips.toDouble();
            // The default counts only while nothing is stored. A stored text that yields no number
            // leaves twips empty, and the column keeps the width it has.
            if (!m_state.settings->text(key).isEmpty())
                twips = m_state.settings->number(key);
            if (twips && *twips >= 0) {
                lists[l]->setColWidth(i, modFormUtils::twipsToPixelsX(*twips, this));
                // Remembers the twips together with the pixels the view really has, as pixels
                // alone cannot give the value back: at 15 twips to the pixel, 1000 twips are 66.67
                // pixels, and no whole number of pixels converts back to 1000.
                m_loadedWidths.remember(key, *twips, lists[l]->colWidth(i));
            }
        }
    }
}

// Called from Form_Unload, while the views still exist, and stores each column under the key it
// was loaded from.
void frmParameter::lvw_SpaltenbreiteSpeichern()
{
    ListView *const lists[] = {lvwExifTool, lvwGeoDaten, lvwBhf, lvwKBS, lvwIBNR};
    for (int l = 0; l < 5; ++l) {
        const ParameterTools::WidthList &w = ParameterTools::widthLists()[l];
        for (int i = 1; i <= w.columns; ++i) {
            const QString key = ParameterTools::widthKey(w, i);
            const int pixels = lists[l]->colWidth(i);
            // toStore gets the current pixels and their fresh conversion, to set against the pair
            // remembered while loading.
            const double twips = m_loadedWidths.toStore(key, pixels, modFormUtils::pixelsToTwipsX(pixels, this));
            m_state.settings->setText(key, QString::number(twips));
        }
    }
}
