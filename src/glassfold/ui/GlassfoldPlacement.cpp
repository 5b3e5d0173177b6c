/*
 * Keeps the main window's position, size and two view switches in step between the menu, the
 * window and the settings store. The geometry travels both ways in twips: read() passes the stored
 * values on to an OuterPlacement, while save() and the start-fix command take outerGeometry() in
 * pixels and convert it. The fixed start geometry and the last geometry are stored under separate
 * keys, so saving one leaves the other alone. Both menu commands write and sync their setting at
 * once.
 */
#include "glassfold/ui/GlassfoldPlacement.h"

#include <QAction>
#include <QMainWindow>

#include "common/ui/OuterPlacement.h"
#include "common/ui/modFormUtils.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldWindowSettings.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldWindowParts.h"
#include "glassfold/ui/PicturePages.h"
#include "platform/SettingsStore.h"

namespace G = GlassfoldSettings;
using namespace modFormUtils;

// parts.menus has to be filled before this runs, because the two entries are connected here.
GlassfoldPlacement::GlassfoldPlacement(GlassfoldWindowParts &parts)
    : m_parts(parts)
    , m_placement(std::make_unique<OuterPlacement>(parts.window))
{
    parts.connect(parts.menus->mnuFormStartFix, [this] { mnuFormStartFix_Click(); });
    parts.connect(parts.menus->mnuFensterZentrieren, [this] { mnuFensterZentrieren_Click(); });
}

// Defined here, where OuterPlacement is a complete type; the header only declares it, and
// unique_ptr could not delete it there.
GlassfoldPlacement::~GlassfoldPlacement() = default;

void GlassfoldPlacement::mnuFormStartFix_Click()
{
    QAction *entry = m_parts.menus->mnuFormStartFix;
    SettingsStore &settings = m_parts.settings;
    // GlassfoldWindowParts::connect() has already undone Qt's own toggle, so this is the mark from
    // before the click: checked means the user is switching off. The stored fixed geometry stays
    // in the settings.
    if (entry->isChecked()) {
        entry->setChecked(false);
        settings.setValue(G::FormStartFix.name, QStringLiteral("false"));
        settings.sync();
        return;
    }
    entry->setChecked(true);
    settings.setValue(G::FormStartFix.name, QStringLiteral("true"));
    // Maximized or minimized: the fixed geometry keeps its earlier values.
    QMainWindow *w = &m_parts.window;
    // Equality rather than a mask, so full screen also keeps the earlier fixed values.
    if (w->windowState() == Qt::WindowNoState) {
        const QRect r = outerGeometry();
        settings.setValue(G::WindowState.name, QStringLiteral("0"));
        settings.setValue(G::FormFixHeight.name, QString::number(pixelsToTwipsY(r.height(), w)));
        settings.setValue(G::FormFixWidth.name, QString::number(pixelsToTwipsX(r.width(), w)));
        settings.setValue(G::FormFixLeft.name, QString::number(pixelsToTwipsX(r.left(), w)));
        settings.setValue(G::FormFixTop.name, QString::number(pixelsToTwipsY(r.top(), w)));
    }
    settings.sync();
}

void GlassfoldPlacement::mnuFensterZentrieren_Click()
{
    QAction *entry = m_parts.menus->mnuFensterZentrieren;
    // The entry still shows the mark from before the click, so the new state is its opposite.
    const bool on = !entry->isChecked();
    entry->setChecked(on);
    m_parts.settings.setValue(G::FensterZentriert.name, on ? QStringLiteral("1") : QStringLiteral("0"));
    m_parts.settings.sync();
    if (m_parts.ordnerGeoeffnet)
        m_parts.pages->mnuAktualisieren_Click();
}

QRect GlassfoldPlacement::outerGeometry() const
{
    // A place still to be applied counts only in normal state; a maximised window is as
    // large as it stands.
    const QMainWindow &w = m_parts.window;
    // Tests just these three bits, so another flag such as Qt::WindowActive does not make a normal
    // window count as something else.
    const bool normal = !(w.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized));
    return normal ? m_placement->outerGeometry() : w.frameGeometry();
}

void GlassfoldPlacement::applyTwips(std::optional<double> left, std::optional<double> top,
                                    std::optional<double> width, std::optional<double> height)
{
    m_placement->applyTwips(left, top, width, height);
}

// setChecked() does not emit triggered, so restoring the marks runs neither menu command and
// writes nothing back to the settings.
void GlassfoldPlacement::read(const GlassfoldWindowSettings &s)
{
    m_parts.menus->mnuFormStartFix->setChecked(s.FormStartFix);
    applyTwips(s.left, s.top, s.width, s.height);
    m_parts.menus->mnuFensterZentrieren->setChecked(s.FensterZentriert);
}

void GlassfoldPlacement::save()
{
    QMainWindow *w = &m_parts.window;
    SettingsStore &settings = m_parts.settings;
    // Minimized is tested first because a window can carry both flags: one minimized from the
    // maximized state has both bits set and must take this branch, not the next.
    if (w->windowState() & Qt::WindowMinimized) {
        // Minimized: nothing is written.
    } else if (w->windowState() & Qt::WindowMaximized) {
        // The state alone is written; the height, width, left and top stored earlier stay as the
        // geometry of the normal window.
        settings.setValue(G::WindowState.name, QStringLiteral("2"));
    } else {
        const QRect r = outerGeometry();
        settings.setValue(G::WindowState.name, QStringLiteral("0"));
        settings.setValue(G::GlassfoldFormHeight.name, QString::number(pixelsToTwipsY(r.height(), w)));
        settings.setValue(G::GlassfoldFormWidth.name, QString::number(pixelsToTwipsX(r.width(), w)));
        settings.setValue(G::GlassfoldFormLeft.name, QString::number(pixelsToTwipsX(r.left(), w)));
        settings.setValue(G::GlassfoldFormTop.name, QString::number(pixelsToTwipsY(r.top(), w)));
    }
}
