// The picture's web link: the online icon and the link label open it after a question.
#include "raderuzado/ui/DisplayCommands.h"

#include <QLabel>
#include <QMouseEvent>

#include "collection/PictureEntry.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "raderuzado/core/WebLink.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/HelpMenuCommands.h"
#include "raderuzado/ui/InfoLines.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WallpapersParts.h"

namespace {

// The entry's columns count from 0 and the list's from 1, hence the added one.
constexpr int kInternetColumn = int(PictureEntry::Column::Internet) + 1;

// Hands the online icon's mouse events to the display's handlers.
class OnlineIconMouse : public QObject
{
public:
    // The filter is a child of the icon and is deleted with it. It does not own the
    // DisplayCommands object, which has to exist for as long as the icon receives mouse events.
    explicit OnlineIconMouse(DisplayCommands *window, QWidget *icon) : QObject(icon), m_window(window)
    {
        // Without tracking, Qt sends move events only while a button is held, and the tool tip
        // would not be renewed on mere hovering.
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
        // The base class returns false, so the event still reaches the icon after the handler has
        // run.
        return QObject::eventFilter(watched, event);
    }

private:
    DisplayCommands *m_window;
};

}  // namespace

void DisplayCommands::connectWebCommands()
{
    // No pointer is kept, since the icon owns the filter as its parent.
    new OnlineIconMouse(this, win.fraKamera->imgOnline);
    connect(win.infoLines, &InfoLines::webMouseUp, this, &DisplayCommands::lblWeb_MouseUp);
}

QString DisplayCommands::webLink() const
{
    const int row = win.lvwBilder->selectedItem();
    return row < 0 ? QString() : win.lvwBilder->items().text(row, kInternetColumn).trimmed();
}

void DisplayCommands::openWebLinkAfterQuestion()
{
    const QString answer = modMsgKesp::MsgKesp(win.form, WebLink::question(webLink()),
                                               MsgButtons::YesNo | MsgIcon::Information, MsgDefault::Yes,
                                               WebLink::QuestionTitle, 1, DialogColors::Back, DialogColors::Text);
    // Anything but "Ja" ends here, including whatever the box returns when it is closed without a
    // choice.
    if (answer != QStringLiteral("Ja"))
        return;
    // Read again: the list may have changed while the question was open.
    const QString link = webLink();
    // The order matters: openAddress() is called only for a link that mayOpen() accepts, and the
    // problem is reported only when that call fails. A link that is not accepted ends without a
    // message.
    if (WebLink::mayOpen(link) && !m_state.shell->openAddress(link))
        win.help->openProblem(link, m_state.shell->openProblem());
}

void DisplayCommands::imgOnline_MouseDown(Qt::MouseButton)
{
    QWidget *icon = win.fraKamera->imgOnline;
    icon->move(icon->pos() + QPoint(1, 1));  // the pressed look while the button is held
}

void DisplayCommands::imgOnline_MouseMove()
{
    // Set anew on each move, so the tip follows the selected entry without having to be told of a
    // change.
    win.fraKamera->imgOnline->setToolTip(webLink());
}

void DisplayCommands::imgOnline_MouseUp(Qt::MouseButton button)
{
    QWidget *icon = win.fraKamera->imgOnline;
    icon->move(icon->pos() - QPoint(1, 1));
    if (button == Qt::LeftButton)
        openWebLinkAfterQuestion();
}

// Takes the same way as the online icon, so the question is asked here too; other buttons do
// nothing.
void DisplayCommands::lblWeb_MouseUp(Qt::MouseButton button)
{
    if (button == Qt::LeftButton)
        openWebLinkAfterQuestion();
}
