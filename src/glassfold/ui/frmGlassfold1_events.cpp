// The file list, the thumbnails' mouse events and paging.
#include "glassfold/ui/frmGlassfold1.h"

#include <QAction>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMouseEvent>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/GlassfoldPages.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/GlassfoldMenus.h"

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

// True tells the caller that the event was used up, which here happens only for a press, release
// or double click on a thumbnail. The list's keys and mouse events come back false even when
// handled, because the list still needs them for its own selection.
bool frmGlassfold1::pageEvent(QObject *watched, QEvent *event)
{
    const auto type = event->type();
    if (watched == filBilder && type == QEvent::KeyRelease) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // A key held down sends releases marked as repeats. Skipping those turns one page for a
        // long press, when the key is finally let go.
        if (!key->isAutoRepeat())
            filBilder_KeyUp(key->key());
        return false;
    }
    // Qt delivers the mouse events of an item view to its viewport and the key events to the view
    // itself, so the two are compared with different objects.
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
    return false;
}

// The list has already moved its selection on the key press. A paging key then turns the page,
// which selects that page's first entry, and the current name is read back from the list
// afterwards. If the turn is refused, the name follows whatever entry the key itself selected.
void frmGlassfold1::filBilder_KeyUp(int KeyCode)
{
    unsetCursor();
    switch (KeyCode) {
    case Qt::Key_Backspace:
    case Qt::Key_Left:
    case Qt::Key_Up:
        mnuPfeilBack_Click();
        break;
    case Qt::Key_Escape:
        // Escape only raises the flag and loads nothing. The next page turn lowers it again before
        // filling.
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
    // With a single picture on the page the name isn't taken from the list here, and the search
    // term below gets the current name as it stands.
    if (m_bilderProSeite != 1) {
        m_state.AktuellerDateiname = selectedName(filBilder);
        if (m_state.AktuellerDateiname.isEmpty())
            staBarClear();
        else
            showPictureFile();
    }
    m_state.SuchBegriff = m_state.AktuellerDateiname;
    IsoBlendeVerschluss();
}

void frmGlassfold1::filBilder_MouseDown(Qt::MouseButton Button, QPoint at)
{
    if (Button == Qt::RightButton)
        menus->mnuBearbeiten->popup(at);
}

// The clicked entry becomes the first one on the page: a click on row 37 sets the page start to
// 37, not to the page on which row 37 would otherwise fall. The row is found by its text, and the
// first match ends the search.
void frmGlassfold1::filBilder_MouseUp()
{
    // A release outside any entry leaves the current file as it was.
    const QString name = selectedName(filBilder);
    if (name.isEmpty())
        return;
    setCursor(Qt::WaitCursor);
    m_state.AktuellerDateiname = name;
    for (int i = 0; i < filBilder->count(); ++i) {
        if (filBilder->item(i)->text() == m_state.AktuellerDateiname) {
            m_seitenStart = i;
            BilderAnzeigen();
            break;
        }
    }
    if (m_bilderProSeite != 1)
        showPictureFile();
    IsoBlendeVerschluss();
    // If a page is still loading at this point, the wait cursor is left on.
    if (!m_seiteLaedt)
        unsetCursor();
}

// Style 0 takes the frame away and any other value draws one. Which kind is drawn depends on
// m_rahmen3D, read at each call: 1 gives a sunken panel, anything else a plain box. After a change
// of that field the labels must be passed through here again to show it.
void frmGlassfold1::setBorder(QLabel *image, int style)
{
    if (style == 0)
        image->setFrameStyle(QFrame::NoFrame);
    else
        image->setFrameStyle(m_rahmen3D == 1 ? QFrame::Panel | QFrame::Sunken : QFrame::Box | QFrame::Plain);
}

// While the left button is down the cell shows the opposite of the chosen frame, as feedback for
// the press: with frames checked it gets style 0 here, and Image1_MouseUp gives it style 1 back.
void frmGlassfold1::Image1_MouseDown(int Index, Qt::MouseButton Button)
{
    if (Button == Qt::LeftButton)
        setBorder(Image1[size_t(Index)], menus->mnuBildRahmen->isChecked() ? 0 : 1);
}

// A cell knows its file by its tool tip, so the tool tip must hold the bare file name and nothing
// else. The index is kept as well, because delete and rename use it to reach the cell.
void frmGlassfold1::Image1_MouseUp(int Index, Qt::MouseButton Button, QPoint at)
{
    QLabel *image = Image1[size_t(Index)];
    m_state.AktuellerDateiname = image->toolTip();
    m_state.SuchBegriff = m_state.AktuellerDateiname;
    m_aktuellerBildIndex = Index;
    if (m_bilderProSeite != 1) {
        // Cells count from the page start: with the start at 40, cell 3 belongs to list row 43.
        selectListEntry(m_seitenStart + Index);
        showPictureFile();
    }
    if (Button == Qt::LeftButton) {
        setBorder(image, menus->mnuBildRahmen->isChecked() ? 1 : 0);
    } else if (Button == Qt::RightButton) {
        // The default entry is set each time before the menu opens over a picture. The list's
        // right click opens the same menu without setting one.
        menus->mnuBearbeiten->setDefaultAction(menus->mnuBildVergroessern);
        menus->mnuBearbeiten->popup(at);
    }
    IsoBlendeVerschluss();
}

// Qt sends a press and a release before the double click, so Image1_MouseUp has already made this
// picture the current one. That is why the index isn't needed here.
void frmGlassfold1::Image1_DblClick(int)
{
    if (menus->mnuOriginalgroesse->isEnabled())
        menus->mnuOriginalgroesse->trigger();
}

// An index outside the list changes nothing, so callers may pass the -1 of a failed lookup or a
// cell beyond the last entry, and the selection stays as it was.
void frmGlassfold1::selectListEntry(int index)
{
    if (index >= 0 && index < filBilder->count())
        filBilder->setCurrentRow(index);
}

namespace {

// The page start after a paging command, with its question at either end.
std::optional<int> pagedStart(QWidget *owner, int start, int count, int step, bool forward)
{
    // Three outcomes: no value means the page stays, a value without a question is the new start,
    // and a question at either end lets the user's answer decide through afterQuestion.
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
    return P::afterQuestion(s->question, answer, count);
}

}  // namespace

void frmGlassfold1::mnuPfeilBack_Click()
{
    turnPage(false);
}

void frmGlassfold1::mnuPfeilVor_Click()
{
    turnPage(true);
}

// Both paging commands and the paging keys end here. The order matters: the new start is fixed
// first, then the list selects it, then the page is filled, so the list and the cells agree when
// filBilder_KeyUp reads the selection afterwards.
void frmGlassfold1::turnPage(bool forward)
{
    // A turn asked for while a page is still loading is dropped, not queued.
    if (m_seiteLaedt)
        return;
    // A single picture moves by one entry, a page of thumbnails by as many as m_bilderAufSeite
    // gives. With 12 there, the step from start 24 is 12 entries either way.
    const auto start = pagedStart(this, m_seitenStart, int(m_file1.size()),
                                  m_bilderProSeite == 1 ? 1 : m_bilderAufSeite, forward);
    if (!start)
        return;
    m_seitenStart = *start;
    selectListEntry(m_seitenStart);
    // An Escape pressed earlier must not carry over to the page about to be filled.
    m_ladenAbbrechen = false;
    BilderAnzeigen();
}
