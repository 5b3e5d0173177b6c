/*
 * Hooks two menu entries up to windows that are built on the stack, placed over the main window
 * and run modally, so each click gets a fresh window that is gone when its handler returns.
 */
#include "glassfold/ui/GlassfoldExtras.h"

#include <QAction>
#include <QObject>

#include "common/ui/modFormUtils.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/frmBilderWebsite.h"
#include "glassfold/ui/frmDateityp.h"

namespace GlassfoldExtras {

void connectMenus(const GlassfoldMenus &menus, QWidget *window, const GlassfoldState &state,
                  SettingsStore &settings)
{
    menus.mnuWebsiteErstellen->setEnabled(true);
    menus.mnuDateityp->setEnabled(true);
    // The lambda holds references to state and settings, so both must outlive the connection,
    // which ends when the action or the window is destroyed.
    QObject::connect(menus.mnuWebsiteErstellen, &QAction::triggered, window,
                     [window, &state, &settings] { mnuWebsiteErstellen_Click(window, state, settings); });
    QObject::connect(menus.mnuDateityp, &QAction::triggered, window, [window] { mnuDateityp_Click(window); });
}

void mnuWebsiteErstellen_Click(QWidget *window, const GlassfoldState &state, SettingsStore &settings)
{
    frmBilderWebsite page(state, settings, window);
    modFormUtils::PositionForm(&page, window, QStringLiteral("center"), 10);
    page.exec();
}

void mnuDateityp_Click(QWidget *window)
{
    frmDateityp dialog(window);
    modFormUtils::PositionForm(&dialog, window, QStringLiteral("center"), 10);
    dialog.exec();
}

}  // namespace GlassfoldExtras
