// "&Programmschrift...": the program font of the lists and the camera panel's labels.
#include "raderuzado/ui/LayoutCommands.h"

#include <QAction>
#include <QFontDialog>

#include "common/ui/DialogColors.h"
#include "common/ui/modMsgKesp.h"
#include "controls/ListView.h"
#include "raderuzado/core/ProgramFont.h"
#include "raderuzado/core/RaderuzadoSettings.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/WallpaperMenus.h"
#include "raderuzado/ui/WallpapersParts.h"

void LayoutCommands::connectFontCommand()
{
    win.menus->mnuProgSchrift->setEnabled(true);
    connect(win.menus->mnuProgSchrift, &QAction::triggered, this, &LayoutCommands::mnuProgSchrift_Click);
}

std::optional<QFont> LayoutCommands::chooseFont(const QFont &start)
{
    if (SchriftWahl)
        return SchriftWahl(start);
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, start, win.form);
    return ok ? std::optional<QFont>(chosen) : std::nullopt;
}

void LayoutCommands::mnuProgSchrift_Click()
{
    modMsgKesp::MsgKesp(win.form, ProgramFont::notice(m_state.settings->store()), MsgIcon::Information, MsgDefault::Ok,
                        ProgramFont::NoticeTitle, 1, DialogColors::Back, DialogColors::Text);
    const std::optional<QFont> chosen = chooseFont(win.lvwBilder->font());
    if (!chosen)
        return;  // cancelled: nothing changes
    const QString name = chosen->family();
    const double size = chosen->pointSizeF() > 0 ? chosen->pointSizeF() : win.lvwBilder->font().pointSizeF();
    m_state.settings->setText(ProgramFont::NameKey, name);
    m_state.settings->setNumber(ProgramFont::SizeKey, size);
    // Name and size only: bold, italic and the rest of the choice are not taken over.
    // Five lists: the EXIF list keeps its font.
    for (ListView *list : win.listTabs->lists()) {
        if (list == win.lvwExifTool)
            continue;
        QFont font = list->font();
        font.setFamily(name);
        font.setPointSizeF(size);
        list->setFont(font);
    }
    win.fraKamera->setValueFont(win.lvwBilder->font());
}
