// The editor's "Daten vom letzten Foto", its rename button and the place hint beside OK.
#include <QFile>

#include "common/ui/DialogColors.h"
#include "common/ui/MessageIcons.h"
#include "common/ui/modMsgKesp.h"
#include "controls/CaptionTextBox.h"
#include "controls/CommandButton.h"
#include "platform/PlainFileName.h"
#include "raderuzado/core/DeleteRename.h"
#include "raderuzado/core/ParameterLastPhoto.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/frmParameter.h"

namespace {

// Takes over data kept from the last photo, renames the picture file and shows the place hint.
// connectLastPhoto ties the three buttons to their handlers and needs those buttons to exist. The
// take-over changes text boxes only, while a rename changes the file on disk and then m_entry,
// which the other methods use to find the picture.
const QColor kSuccessBack = DialogColors::vbColor(0xC0FFC0);

}  // namespace

void frmParameter::connectLastPhoto()
{
    // A picture and no caption: the information sign.
    cmdInf->setIcon(QIcon(MessageIcons::pixmap(1, 20, devicePixelRatioF())));
    // Matches the 20 passed to the pixmap above, which also gets the screen's pixel ratio.
    cmdInf->setIconSize(QSize(20, 20));
    cmdInf->setToolButtonStyle(Qt::ToolButtonIconOnly);
    connect(cmdClipboard, &QToolButton::clicked, this, &frmParameter::cmdClipboard_Click);
    connect(cmdUmbenennen, &QToolButton::clicked, this, &frmParameter::cmdUmbenennen_Click);
    connect(cmdInf, &QToolButton::clicked, this, &frmParameter::cmdInf_Click);
}

// Hands the current texts and the kept data to apply, then writes back only the eleven boxes
// below. Other fields of the returned record are not shown.
void frmParameter::cmdClipboard_Click()
{
    // Before the first OK of this run nothing is kept: the boxes it fills become empty.
    const ParameterRecord::Boxes b =
        ParameterLastPhoto::apply(boxes(), m_memory.LetztesFoto.value_or(ParameterRecord::LastPhoto{}));
    txtFocusfeld->setText(b.Focusfeld);
    txtFocusmodus->setText(b.Focusmodus);
    txtKBS->setText(b.KBS);
    txtFotograf->setText(b.Fotograf);
    txtOrt->setText(b.Ort);
    txtGeoBreit->setText(b.GeoBreit);
    txtGeoLang->setText(b.GeoLang);
    txtBhf->setText(b.Bhf);
    txtMessmodus->setText(b.Messmodus);
    txtProgramm->setText(b.Programm);
    txtBeliMod->setText(b.BeliMod);
}

void frmParameter::cmdUmbenennen_Click()
{
    using namespace ParameterLastPhoto;
    const QString newName = txtBildname->text();
    if (newName.isEmpty())
        return;
    // The old name comes from the entry, since the box already holds the new one.
    const QString oldName = m_entry.Wallpaper;
    const QString folder = m_state.PfadBildOrdner;
    // The message begins with the number: error(58, text) shows "58 " and then the text.
    const auto error = [this](int number, const QString &description) {
        modMsgKesp::MsgKesp(this, QString::number(number) + u' ' + description, MsgIcon::Exclamation, MsgDefault::Ok,
                            RenameErrorTitle, 1, DialogColors::ErrorBackOrange, DialogColors::Text);
    };
    // The stored name is joined to the folder path below, so it is checked before the disk is
    // touched.
    if (!isPlainFileName(oldName)) {
        error(75, DeleteRename::unsafeStoredName(oldName));
        return;
    }
    const DeleteRename::NameCheck check = DeleteRename::checkNewName(folder, oldName, newName);
    // An unchanged name gets its own message without an error number; the other refusals share
    // number 58.
    if (check == DeleteRename::NameCheck::Same) {
        modMsgKesp::MsgKesp(this, DeleteRename::SameName, MsgIcon::Exclamation, MsgDefault::Ok, RenameTitle, 1,
                            DialogColors::ErrorBackOrange, DialogColors::Text);
        return;
    }
    if (check != DeleteRename::NameCheck::Ok) {
        error(58, DeleteRename::refusal(check, newName));
        return;
    }
    QFile file(folder + oldName);
    // QFile::rename does not overwrite: if the new name has been taken since the check, it fails,
    // and the entry keeps the old name.
    if (!file.rename(folder + newName)) {
        error(75, file.errorString());
        return;
    }
    // The file has its new name: the entry follows at once, whatever the editor ends with.
    m_entry.Wallpaper = newName;
    // The callback is optional, and runs when file and entry already agree on the new name.
    if (EntryRenamed)
        EntryRenamed(oldName, newName);
    modMsgKesp::MsgKesp(this, renamedNotice(oldName, newName), MsgIcon::Information, MsgDefault::Ok, RenameTitle, 1,
                        kSuccessBack, DialogColors::Text);
}

void frmParameter::cmdInf_Click()
{
    modMsgKesp::MsgKesp(this, ParameterLastPhoto::placeHint(), MsgIcon::Information, MsgDefault::Ok,
                        ParameterLastPhoto::PlaceHintTitle, 1, DialogColors::Back, DialogColors::Text);
}
