// The photo link and its site label: derived label, opening after a question, copying.
#include "raderuzado/ui/frmParameter.h"

#include <QLabel>
#include <QStyle>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "platform/Shell.h"
#include "raderuzado/core/HelpCommands.h"
#include "raderuzado/core/ParameterRecord.h"
#include "raderuzado/core/WebLink.h"
#include "raderuzado/ui/RaderuzadoState.h"

void frmParameter::connectWeb()
{
    picWebsite->setEnabled(true);
    txtWWW[0]->setButtonPicture(style()->standardIcon(QStyle::SP_DriveNetIcon));
    txtWWW[0]->setButtonVisible(true);
    connect(picWebsite, &QAbstractButton::clicked, this, &frmParameter::picWebsite_Click);
    // Both boxes share their handlers and are told apart by index: 0 is the link, 1 the site label
    // derived from it.
    for (int index = 0; index < 2; ++index) {
        connect(txtWWW[size_t(index)], &CaptionTextBox::buttonClick, this, [this, index] { txtWWW_ButtonClick(index); });
        connect(txtWWW[size_t(index)], &CaptionTextBox::captionClick, this,
                [this, index] { txtWWW_CaptionClick(index); });
        connect(txtWWW[size_t(index)], &CaptionTextBox::lostFocus, this, &frmParameter::txtWWW_LostFocus);
    }
}

// Derives the label in box 1 from the link in box 0. The site list is read again on each click, so
// an edited list takes effect without reopening the dialog.
void frmParameter::picWebsite_Click()
{
    // A missing list gives an empty label, as a link of no known site does.
    txtWWW[1]->setText(WebLink::siteLabel(
        txtWWW[0]->text(), WebLink::readSiteNames(m_state.programFolder + WebLink::SiteFile)));
    showPressed(picWebsite);
    // The callback is optional and may be unset; it receives true when the link gave a label.
    if (OnlineIconShown)
        OnlineIconShown(!txtWWW[1]->text().isEmpty());
}

// Opens the link after a question. The index check makes the label box's button do nothing, and an
// empty link asks nothing.
void frmParameter::txtWWW_ButtonClick(int Index)
{
    const QString link = txtWWW[0]->text().trimmed();
    if (Index != 0 || link.isEmpty())
        return;
    const QString answer = modMsgKesp::MsgKesp(this, WebLink::question(link), MsgButtons::YesNo | MsgIcon::Information,
                                               MsgDefault::Yes, WebLink::QuestionTitle, 1, DialogColors::Back,
                                               DialogColors::Text);
    // The order of the tests matters: openAddress runs only after "Ja" and after mayOpen has
    // accepted the link, and the failure notice appears only when openAddress itself returns
    // false.
    if (answer == QStringLiteral("Ja") && WebLink::mayOpen(link) && !m_state.shell->openAddress(link))
        modMsgKesp::MsgKesp(this, HelpCommands::openFailedNotice(link, m_state.shell->openProblem()),
                            MsgIcon::Exclamation, MsgDefault::Ok, HelpCommands::OpenFailedTitle, 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
}

// An empty box gives no reaction at all, so a click there does not clear the clipboard as
// CaptionClick would.
void frmParameter::txtWWW_CaptionClick(int Index)
{
    CaptionTextBox *box = txtWWW[size_t(Index)];
    if (box->text().isEmpty())
        return;
    if (Index == 0) {
        CaptionClick(box);
        return;
    }
    showPressed(box);  // the label box: the pressed look alone
}

// Rebuilds the caption above the photo from link and label. With an empty link the caption that
// BilddatenEinlesen set remains.
void frmParameter::txtWWW_LostFocus()
{
    if (!txtWWW[0]->text().trimmed().isEmpty())
        lblBez0->setText(ParameterRecord::onlineCaption(txtWWW[0]->text(), txtWWW[1]->text()));
}
