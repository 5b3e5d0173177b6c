// The picture's web link: the online icon and the link label open it after a question.
#include "raderuzado/ui/frmWallpapers.h"

#include <QLabel>
#include <QMouseEvent>

#include "collection/PictureEntry.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "raderuzado/core/WebLink.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/InfoLines.h"
#include "raderuzado/ui/PictureListView.h"

namespace {

// The list's columns count from 1, the enum's from 0.
constexpr int kInternetColumn = int(PictureEntry::Column::Internet) + 1;

// Hands the online icon's mouse events to the window's handlers.
class OnlineIconMouse : public QObject
{
public:
    // The icon is the parent, so the filter lives exactly as long as the icon it watches.
    explicit OnlineIconMouse(frmWallpapers *window, QWidget *icon) : QObject(icon), m_window(window)
    {
        // Without tracking, Qt reports moves only while a button is held, and hovering would never
        // refresh the tooltip.
        icon->setMouseTracking(true);
        icon->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress)
            m_window->imgOnline_MouseDown(static_cast<QMouseEvent *>(event)->button());
        else if (event->type() == QEvent::MouseButtonRelease)
            m_window->imgOnline_MouseUp(static_cast<QMouseEvent *>(event)->button());
        else if (event->type() == QEvent::MouseMove)
            m_window->imgOnline_MouseMove();
        // The base filter returns false, so the icon still gets each event itself.
        return QObject::eventFilter(watched, event);
    }

private:
    frmWallpapers *m_window;
};

}  // namespace

void frmWallpapers::connectWebCommands()
{
    new OnlineIconMouse(this, fraKamera->imgOnline);
    connect(infoLines, &InfoLines::webMouseUp, this, &frmWallpapers::lblWeb_MouseUp);
}

QString frmWallpapers::webLink() const
{
    const int row = lvwBilder->selectedItem();
    return row < 0 ? QString() : lvwBilder->items().text(row, kInternetColumn).trimmed();
}

// Shared by the icon and the link label. Any answer other than "Ja" ends it without opening
// anything.
void frmWallpapers::openWebLinkAfterQuestion()
{
    const QString answer = modMsgKesp::MsgKesp(this, WebLink::question(webLink()),
                                               MsgButtons::YesNo | MsgIcon::Information, MsgDefault::Yes,
                                               WebLink::QuestionTitle, 1, DialogColors::Back, DialogColors::Text);
    if (answer != QStringLiteral("Ja"))
        return;
    // Read again: the list may have changed while the question was open.
    const QString link = webLink();
    // The check comes first, so a link that mayOpen turns down never reaches the shell and ends
    // without a message; openProblem runs only when the shell could not open the address.
    if (WebLink::mayOpen(link) && !m_state.shell->openAddress(link))
        openProblem(link, m_state.shell->openProblem());
}

// Every button shifts the icon, so imgOnline_MouseUp has to shift it back for every button: from
// (10, 10) to (11, 11) and back again.
void frmWallpapers::imgOnline_MouseDown(Qt::MouseButton)
{
    QWidget *icon = fraKamera->imgOnline;
    icon->move(icon->pos() + QPoint(1, 1));  // the pressed look while the button is held
}

// Set anew on each move, so the tooltip follows the entry selected at that moment.
void frmWallpapers::imgOnline_MouseMove()
{
    fraKamera->imgOnline->setToolTip(webLink());
}

// The icon goes back before the question opens, otherwise it would look pressed until the answer
// came.
void frmWallpapers::imgOnline_MouseUp(Qt::MouseButton button)
{
    QWidget *icon = fraKamera->imgOnline;
    icon->move(icon->pos() - QPoint(1, 1));
    if (button == Qt::LeftButton)
        openWebLinkAfterQuestion();
}

void frmWallpapers::lblWeb_MouseUp(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        openWebLinkAfterQuestion();
}
