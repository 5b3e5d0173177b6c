#pragma once

class GlassfoldMenus;
class SettingsStore;
class QWidget;
struct GlassfoldState;

// The Extras menu's picture page and file-type dialog: their entries are enabled and open
// their windows modally, centred over the main window.
namespace GlassfoldExtras {

void connectMenus(const GlassfoldMenus &menus, QWidget *window, const GlassfoldState &state,
                  SettingsStore &settings);
void mnuWebsiteErstellen_Click(QWidget *window, const GlassfoldState &state, SettingsStore &settings);
void mnuDateityp_Click(QWidget *window);

}  // namespace GlassfoldExtras
