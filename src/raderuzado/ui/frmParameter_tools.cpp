// The coordinate boxes (key filter, clean-up, paste, copy), the copy on a caption click and
// the clipboard buttons of the GUID and the date.
#include <QClipboard>
#include <QGuiApplication>
#include <QStyle>
#include <QTimer>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "raderuzado/core/ParameterTools.h"
#include "raderuzado/ui/frmParameter.h"

// Needs all the boxes to exist and should run once per dialog, since a second run would connect
// each handler twice and, for example, copy twice per click.
void frmParameter::connectTools()
{
    // The lambda captures box by value because the loop variable is gone by the time the signal
    // arrives.
    for (CaptionTextBox *box : {txtGeoBreit, txtGeoLang, txtBreitengrad, txtLaengengrad}) {
        box->setKeyFilter(&ParameterTools::coordinateKey);
        box->setAutoSelectClick(true);
        connect(box, &CaptionTextBox::lostFocus, this, [this, box] { coordinate_LostFocus(box); });
    }
    txtBreitengrad->setAlignment(Qt::AlignHCenter);
    txtLaengengrad->setAlignment(Qt::AlignHCenter);
    txtGeoBreit->setToolTip(QStringLiteral(" Koordinaten Länge u.Breite aus Zwischenablage einfügen "));
    txtGeoLang->setToolTip(QStringLiteral(" Koordinaten Länge u. Breite in Zwischenablage kopieren "));
    txtGeoBreit->setButtonPicture(style()->standardIcon(QStyle::SP_DialogOpenButton));
    txtGeoLang->setButtonPicture(style()->standardIcon(QStyle::SP_DialogSaveButton));
    txtGUID->setButtonPicture(style()->standardIcon(QStyle::SP_FileIcon));
    txtDatum->setButtonPicture(style()->standardIcon(QStyle::SP_DialogOpenButton));
    for (CaptionTextBox *box : {txtGeoBreit, txtGeoLang, txtGUID, txtDatum})
        box->setButtonVisible(true);
    connect(txtGeoBreit, &CaptionTextBox::buttonClick, this, &frmParameter::txtGeoBreit_ButtonClick);
    connect(txtGeoLang, &CaptionTextBox::buttonClick, this, &frmParameter::txtGeoLang_ButtonClick);
    connect(txtGUID, &CaptionTextBox::buttonClick, this, &frmParameter::txtGUID_ButtonClick);
    connect(txtDatum, &CaptionTextBox::buttonClick, this, &frmParameter::txtDatum_ButtonClick);
    // The two txtWWW boxes are left out here; connectWeb gives them their own caption handler, and
    // adding them would make one click act twice.
    for (CaptionTextBox *box :
         {txtBildname, txtInfo, txtHersteller, txtKamera, txtObjektiv, txtISO, txtBrennweite, txtBlende, txtFocusfeld,
          txtProgramm, txtBeliMod, txtBelichtung, txtDatum, txtGeoBreit, txtGeoLang, txtOrt, txtBhf, txtKBS,
          txtFotograf, txtGUID})
        connect(box, &CaptionTextBox::captionClick, this, [this, box] { CaptionClick(box); });
}

// Cleans a coordinate once the user leaves the box. The key filter sees single keys while typing;
// this step looks at the finished text as a whole.
void frmParameter::coordinate_LostFocus(CaptionTextBox *box)
{
    const QString cleaned = ParameterTools::cleanCoordinate(box->text());
    // Text that is already in order is not set again, so leaving the box untouched causes no
    // change.
    if (cleaned != box->text())
        box->setText(cleaned);
}

// Takes both coordinates from one clipboard text. Either both boxes are replaced or neither is:
// without a complete pair the message appears and the old values stay.
void frmParameter::txtGeoBreit_ButtonClick()
{
    const std::optional<ParameterTools::Pair> pair =
        ParameterTools::pastedCoordinates(QGuiApplication::clipboard()->text());
    if (!pair) {
        modMsgKesp::MsgKesp(this, ParameterTools::pasteErrorText(), MsgIcon::Exclamation, MsgDefault::Ok,
                            QStringLiteral("frmParameter_txtGeoBreit_ButtonClick"), 1, DialogColors::ErrorBackOrange,
                            DialogColors::Text);
        return;
    }
    txtGeoBreit->setText(pair->latitude);
    txtGeoLang->setText(pair->longitude);
}

// The counterpart of the paste: the button sits on the longitude box but copies both values,
// latitude first, as one text.
void frmParameter::txtGeoLang_ButtonClick()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(ParameterTools::copiedCoordinates(txtGeoBreit->text(), txtGeoLang->text()));
}

// Copies the box's text; txtWWW_CaptionClick uses it for the link box as well. The clipboard is
// cleared first, so its former content is lost even when the box is empty.
void frmParameter::CaptionClick(CaptionTextBox *box)
{
    showPressed(box);
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(box->text());
}

// Gives click feedback by shifting the widget one pixel right and down for 80 ms. A box at (20,
// 40) goes to (21, 41) and back. Without the m_pressed check a second click in that time would
// take (21, 41) as home, and the box would creep away with each quick click.
void frmParameter::showPressed(QWidget *box)
{
    // A click while the box still looks pressed leaves it there; it goes back once, not
    // at all when it is gone with its window, and stays where a new layout put it.
    if (m_pressed.contains(box))
        return;
    m_pressed.insert(box);
    const QPoint home = box->pos();
    box->move(home + QPoint(1, 1));
    // The box is the timer's context object, so Qt drops the call if the box is destroyed first.
    QTimer::singleShot(80, box, [this, box, home] {
        // If a layout has moved the box to, say, (20, 60) in the meantime, the test fails and the
        // new place is kept; the mark is removed either way, so that the next click works.
        if (box->pos() == home + QPoint(1, 1))
            box->move(home);
        m_pressed.remove(box);
    });
}

void frmParameter::txtGUID_ButtonClick()
{
    QClipboard *clipboard = QGuiApplication::clipboard();
    clipboard->clear();
    clipboard->setText(QStringLiteral("GUID: ") + txtGUID->text());
}

// Takes the clipboard text only when its fifth character is a colon, as in "2015:06:21 14:30:00";
// "21.06.2015" has a 6 there and leaves the box unchanged.
void frmParameter::txtDatum_ButtonClick()
{
    const QString text = QGuiApplication::clipboard()->text();
    // The length is tested first because text[4] needs at least five characters.
    if (text.size() >= 5 && text[4] == u':')
        txtDatum->setText(text);
}
