// The file list, the thumbnails' mouse events and paging.
#include "glassfold/ui/PicturePages.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMouseEvent>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/GlassfoldPages.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/DisplayOptions.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldStatusBars.h"
#include "glassfold/ui/GlassfoldWindowParts.h"

namespace P = GlassfoldPages;

namespace {

// The list's selected name; empty when nothing is selected. The list's current row alone
// names nothing: the list makes its first row current as soon as it gets the focus.
QString selectedName(const QListWidget *list)
{
    const QList<QListWidgetItem *> selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

}  // namespace

// Sees the events before their targets do. List events are answered with false, so the list still
// does its own selecting and scrolling. Handled mouse events on a cell are answered with true and
// go no further. Unhandled events on a cell get false.
bool PicturePages::eventFilter(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    QListWidget *filBilder = m_parts.filBilder;
    if (watched == filBilder && type == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A held key sends repeated releases marked as auto-repeat. Skipping them means a held
        // arrow key turns one page, when it is really let go.
        if (!key->isAutoRepeat())
            filBilder_KeyUp(key->key());
        return false;
    }
    // An item view gets its mouse events on the viewport, not on the list widget. The press passes
    // through here first and then selects the entry, so filBilder_MouseUp can read that selection
    // when the button comes up.
    if (watched == filBilder->viewport()) {
        if (type == QEvent::MouseButtonPress) {
            const auto *m = static_cast<QMouseEvent *>(event);
            filBilder_MouseDown(m->button(), m->globalPosition().toPoint());
        } else if (type == QEvent::MouseButtonRelease) {
            filBilder_MouseUp();
        }
        return false;
    }
    for (int i = 0; i < int(Image1.size()); ++i) {
        if (watched != Image1[size_t(i)])
            continue;
        // Only mouse events may be cast to one: every other event passes here too.
        if (type == QEvent::MouseButtonPress)
            Image1_MouseDown(i, static_cast<QMouseEvent *>(event)->button());
        else if (type == QEvent::MouseButtonRelease)
            Image1_MouseUp(i, static_cast<QMouseEvent *>(event)->button(),
                           static_cast<QMouseEvent *>(event)->globalPosition().toPoint());
        else if (type == QEvent::MouseButtonDblClick)
            Image1_DblClick(i);
        else
            return false;
        return true;
    }
    return QObject::eventFilter(watched, event);
}

// Pages first and reads the selection afterwards: turnPage has by then selected the first entry of
// the new page, so the name and status shown belong to it. With one picture per page the current
// name is not set here.
void PicturePages::filBilder_KeyUp(int KeyCode)
{
    GlassfoldState &state = m_parts.state;
    m_window.unsetCursor();
    switch (KeyCode) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Up:
        mnuPfeilBack_Click();
        break;
    case Qt::Key_Escape:
        // Escape raises the flag; turnPage lowers it again before it fills the next page.
        m_ladenAbbrechen = true;
        break;
    case Qt::Key_Space:
    case Qt::Key_Right:
    case Qt::Key_Down:
        mnuPfeilVor_Click();
        break;
    default:
        break;
    }
    if (m_bilderProSeite != 1) {
        state.AktuellerDateiname = selectedName(m_parts.filBilder);
        if (state.AktuellerDateiname.isEmpty())
            m_parts.status->staBarClear();
        else
            m_parts.status->showPictureFile();
    }
    state.SuchBegriff = state.AktuellerDateiname;
    m_parts.status->IsoBlendeVerschluss();
}

void PicturePages::filBilder_MouseDown(Qt::MouseButton Button, QPoint at)
{
    if (Button == Qt::RightButton)
        m_parts.menus->mnuBearbeiten->popup(at);
}

void PicturePages::filBilder_MouseUp()
{
    // A release outside any entry leaves the current file as it was.
    QListWidget *filBilder = m_parts.filBilder;
    const QString name = selectedName(filBilder);
    if (name.isEmpty())
        return;
    m_window.setCursor(Qt::WaitCursor);
    m_parts.state.AktuellerDateiname = name;
    // The page starts at the clicked picture itself, not at a multiple of the page size: with 12
    // per page, a click on row 30 sets the start to 30, not 24.
    for (int i = 0; i < filBilder->count(); ++i) {
        if (filBilder->item(i)->text() == name) {
            m_seitenStart = i;
            BilderAnzeigen();
            break;
        }
    }
    if (m_bilderProSeite != 1)
        m_parts.status->showPictureFile();
    m_parts.status->IsoBlendeVerschluss();
    // When the page is still loading after BilderAnzeigen returns, the wait cursor stays on.
    if (!m_seiteLaedt)
        m_window.unsetCursor();
}

void PicturePages::Image1_MouseDown(int Index, Qt::MouseButton Button)
{
    // The pressed cell shows the opposite of its resting border: 0 while frames are switched on, 1
    // while they are off. Image1_MouseUp puts the resting value back.
    if (Button == Qt::LeftButton)
        m_parts.options->setBorder(Image1[size_t(Index)], m_parts.menus->mnuBildRahmen->isChecked() ? 0 : 1);
}

void PicturePages::Image1_MouseUp(int Index, Qt::MouseButton Button, QPoint at)
{
    GlassfoldState &state = m_parts.state;
    GlassfoldMenus &menus = *m_parts.menus;
    QLabel *image = Image1[size_t(Index)];
    // The cell's tooltip is where its file name is kept; currentPicturePath and followList read it
    // from there too, so it must be the bare name and nothing else.
    state.AktuellerDateiname = image->toolTip();
    state.SuchBegriff = state.AktuellerDateiname;
    m_aktuellerBildIndex = Index;
    if (m_bilderProSeite != 1) {
        // List row = page start + cell: with the page starting at 24, cell 5 selects row 29. The
        // sum holds only for thumbnails; the single picture is cell 217, which is why the
        // one-picture page is left out.
        selectListEntry(m_seitenStart + Index);
        m_parts.status->showPictureFile();
    }
    if (Button == Qt::LeftButton) {
        m_parts.options->setBorder(image, menus.mnuBildRahmen->isChecked() ? 1 : 0);
    } else if (Button == Qt::RightButton) {
        menus.mnuBearbeiten->setDefaultAction(menus.mnuBildVergroessern);
        menus.mnuBearbeiten->popup(at);
    }
    m_parts.status->IsoBlendeVerschluss();
}

// Qt delivers a press and a release before the double click, so Image1_MouseUp has already made
// this cell the current one. The triggered command then finds its file through currentPicturePath.
void PicturePages::Image1_DblClick(int)
{
    if (m_parts.menus->mnuOriginalgroesse->isEnabled())
        m_parts.menus->mnuOriginalgroesse->trigger();
}

// An index outside the list is ignored, which covers an empty list and a cell beyond the last
// entry.
void PicturePages::selectListEntry(int index)
{
    if (index >= 0 && index < m_parts.filBilder->count())
        m_parts.filBilder->setCurrentRow(index);
}

// The fill is stopped before the cells are emptied, or a picture still on its way could land in a
// cell just cleared. The current file name in the state is not reset here.
void PicturePages::emptyPage(int frameStyle)
{
    stopFill();
    for (int i = 0; i < P::Cells; ++i) {
        QLabel *image = Image1[size_t(i)];
        image->hide();
        image->setScaledContents(true);
        m_parts.options->setBorder(image, frameStyle);
        image->setToolTip(QString());
        image->clear();
    }
    m_aktuellerBildIndex = 0;
    m_seitenStart = 0;
}

// The current cell's name goes first, and the state's name stands in when that cell is empty.
// Folder and name are joined without a separator, so AktuellerPfad has to end with one.
QString PicturePages::currentPicturePath() const
{
    const GlassfoldState &state = m_parts.state;
    QString name;
    if (m_aktuellerBildIndex >= 0 && m_aktuellerBildIndex < int(Image1.size()))
        name = Image1[size_t(m_aktuellerBildIndex)]->toolTip();
    if (name.isEmpty())
        name = state.AktuellerDateiname;
    return name.isEmpty() ? QString() : state.AktuellerPfad + name;
}

// Clicks and paging count in list positions: they must meet the pictures the page shows.
void PicturePages::followList()
{
    if (!m_parts.ordnerGeoeffnet)
        return;
    const QStringList &file1 = m_parts.file1;
    bool follows = true;
    if (m_bilderProSeite == 1) {
        // The bounds check comes first: a start beyond a shortened list counts as "does not
        // follow" and is never used as an index.
        follows = m_seitenStart < file1.size() && Image1[217]->toolTip() == file1[m_seitenStart];
    } else {
        // Cells past the end of the list must be empty. With start 24, 12 cells and 30 entries,
        // cells 0 to 5 must name entries 24 to 29 and cells 6 to 11 nothing. The first mismatch
        // ends the loop.
        for (int j = 0; follows && j < P::Cells && j < m_bilderAufSeite; ++j) {
            const int i = m_seitenStart + j;
            follows = Image1[size_t(j)]->toolTip() == (i < file1.size() ? file1[i] : QString());
        }
    }
    if (!follows)
        BilderAnzeigen();
}

namespace {

// The page start after a paging command, with its question at either end.
std::optional<int> pagedStart(QWidget *owner, int start, int count, int step, bool forward)
{
    // No value here means there is nothing to page to, and the caller leaves the page alone.
    const auto s = P::page(start, count, step, forward);
    if (!s)
        return std::nullopt;
    QString answer;
    if (s->question == P::WrapQuestion::First) {
        answer = modMsgKesp::MsgKesp(owner,
                                     QStringLiteral("Dies ist das erste Bild in diesem Ordner!\r\n\r\n"
                                                    "Soll das letzte Bild wieder angezeigt werden?"),
                                     MsgButtons::OkExit | MsgIcon::Exclamation, MsgDefault::Ok,
                                     QStringLiteral("Bilder im Ordner"), 1, DialogColors::vbColor(0xC0E0FF),
                                     DialogColors::vbColor(0x352300));
    } else if (s->question == P::WrapQuestion::Last) {
        answer = modMsgKesp::MsgKesp(owner,
                                     QStringLiteral("Dies ist das letzte Bild in diesem Ordner.\r\n\r\n"
                                                    "Soll das erste Bild wieder angezeigt werden?"),
                                     MsgButtons::YesNo | MsgIcon::Question, MsgDefault::Yes,
                                     QStringLiteral("Bilder im Ordner"), 1, DialogColors::vbColor(0xF4EAE3),
                                     DialogColors::vbColor(0x352300));
    } else {
        return s->start;
    }
    // The question goes along with the answer, since the two dialogs offer different buttons and
    // lead to opposite ends of the list.
    return P::afterQuestion(s->question, answer, count);
}

}  // namespace

void PicturePages::mnuPfeilBack_Click()
{
    turnPage(false);
}

void PicturePages::mnuPfeilVor_Click()
{
    turnPage(true);
}

void PicturePages::turnPage(bool forward)
{
    // Paging is ignored while a page loads, so m_seitenStart does not move away under a running
    // fill.
    if (m_seiteLaedt)
        return;
    // The step is one picture in the single view, otherwise the number of pictures the page holds.
    const auto start = pagedStart(&m_window, m_seitenStart, int(m_parts.file1.size()),
                                  m_bilderProSeite == 1 ? 1 : m_bilderAufSeite, forward);
    if (!start)
        return;
    m_seitenStart = *start;
    // Selected before the fill, because filBilder_KeyUp takes the current file name from the
    // list's selection after paging.
    selectListEntry(m_seitenStart);
    m_ladenAbbrechen = false;
    BilderAnzeigen();
}
