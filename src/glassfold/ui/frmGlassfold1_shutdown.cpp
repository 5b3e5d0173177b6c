// The end of the program, the EXIF window, the full-screen view and the slide show.
#include "glassfold/ui/frmGlassfold1.h"

#include <QApplication>
#include <QCloseEvent>

#include "common/ui/CloseAllForms.h"
#include "common/ui/modFormUtils.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldPlacement.h"
#include "glassfold/ui/GlassfoldWindowParts.h"
#include "glassfold/ui/frmDiashow.h"
#include "glassfold/ui/frmExifReader.h"
#include "glassfold/ui/frmGlassfoldVollbild.h"
#include "platform/SettingsStore.h"

using namespace modFormUtils;

void frmGlassfold1::mnuBeenden_Click()
{
    modLensdeck1::CloseAllForms();
    Form_Unload();  // also before the window was first shown
}

void frmGlassfold1::mnuExif_Click()
{
    frmExifReader exif(m_parts->state, m_parts->settings, this);
    // It keeps its stored size but opens over the main window.
    PositionForm(&exif, this, QStringLiteral("center"), 10);
    exif.exec();
}

void frmGlassfold1::Form_Unload()
{
    if (m_unloaded)
        return;
    m_unloaded = true;
    if (!m_settingsRead) {
        // Ended before it read its settings: it has nothing to save, and what another
        // Glassfold saved a moment ago stays.
    } else {
        m_placement->save();
    }
    if (m_settingsRead)
        m_parts->settings.sync();
    // The viewer's other windows end with it.
    for (QWidget *w : QApplication::topLevelWidgets()) {
        if (w != this && w->isVisible())
            w->close();
    }
    Q_EMIT unloaded();
}

void frmGlassfold1::closeEvent(QCloseEvent *event)
{
    Form_Unload();
    event->accept();
}

void frmGlassfold1::mnuVollbild_Click()
{
    auto *view = new frmGlassfoldVollbild(m_parts->state, m_parts->file1, m_parts->menus->mnuBildRahmen->isChecked(), this);
    view->Form_Load();
}

void frmGlassfold1::mnuDiashow_Click()
{
    auto *show = new frmDiashow(m_parts->state, m_parts->file1, m_parts->settings, this);
    show->Form_Load();
}
