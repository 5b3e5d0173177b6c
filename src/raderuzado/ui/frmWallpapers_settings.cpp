// The window's settings at start (RegistryLesen) and the image-editor slot captions.
#include "raderuzado/ui/frmWallpapers.h"

#include <QAction>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QSplitter>

#include "common/core/ScreenPlacement.h"
#include "common/modFormUtils.h"
#include "controls/ListView.h"
#include "controls/PlainText.h"
#include "controls/TabStrip.h"
#include "raderuzado/core/WindowLayout.h"
#include "raderuzado/ui/CameraFrame.h"
#include "raderuzado/ui/ListTabs.h"
#include "raderuzado/ui/PanelBar.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/WallpaperMenus.h"

void frmWallpapers::RegistryLesen()
{
    const MainWindowSettings m = readMainWindowSettings(*m_state.settings);
    // Window state and place; a value that is no number leaves that edge as it is.
    applyGeometry(m.FormLeft, m.FormTop, m.FormWidth, m.FormHeight);
    if (m.WindowState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
    else if (m.WindowState == 0)
        setWindowState(windowState() & ~Qt::WindowMaximized);
    // Tab 1, marked, with the focus in the picture list.
    tabBilder->setSelectedTab(1);
    for (int tab = 1; tab <= ListTabs::TabCount; ++tab)
        tabBilder->setBold(tab, tab == 1);
    lvwBilder->setFocus();
    // Grid lines ("aus" is off).
    menus->mnuGitterlinien->setChecked(m.Gitterlinien);
    for (ListView *list : {static_cast<ListView *>(lvwBilder), static_cast<ListView *>(lvwSuchliste), lvwVerlauf,
                           lvwOrdner, lvwMonat})
        list->setGridLines(m.Gitterlinien);
    // 4., 5., 7. and 13. The check marks of the options.
    menus->mnuRegisterMonatParameter->setChecked(m.RegisterMonatParameter);
    menus->mnuMinimierenVorWallpaper->setChecked(m.MinimierenVorWallpaper);
    menus->mnuBildZufaellig->setChecked(m.BildZufaellig);
    menus->mnuVerlaufSuche->setChecked(m.VerlaufSuche);
    // The group name of the list file.
    staBar->setPanelText(9, Gruppenname);
    // The program font of the lists and the camera panel's values. A font this system
    // does not know leaves the font as it is.
    QFont listFont = lvwBilder->font();
    if (QFontDatabase::hasFamily(m.ProgSchriftName))
        listFont.setFamily(m.ProgSchriftName);
    if (m.ProgSchriftSize && *m.ProgSchriftSize > 0)
        listFont.setPointSizeF(*m.ProgSchriftSize);
    for (ListView *list : listTabs->lists())
        list->setFont(listFont);
    fraKamera->setValueFont(listFont);
    // The splitter; the left column and the preview follow it.
    if (m.ScrollLeft)
        applySplitterAtStart(*m.ScrollLeft, m.ScrollHeight.value_or(0));
    // The image-editor slots.
    for (int n = 1; n <= 7; ++n) {
        QAction *slot = menus->mnuPaintprog[size_t(n)];
        slot->setText(m.Bildbearbeitung[size_t(n - 1)]);
        slot->setVisible(slot->text() != QLatin1String("leer"));
    }
    EBVaktuell();
    // The current picture: BildChangeNr, or the first when it lies beyond the list.
    AktuelleBildNr = currentNumberAtStart(m.BildChangeNr, AktuelleBildNr, lvwBilder->items().count(), BildAnzahl);
}

void frmWallpapers::applyGeometry(std::optional<double> left, std::optional<double> top,
                                  std::optional<double> width, std::optional<double> height)
{
    QRect r = m_wantedOuter.isValid() ? m_wantedOuter : (isVisible() ? frameGeometry() : QRect(pos(), size()));
    if (left)
        r.moveLeft(modFormUtils::twipsToPixelsX(*left, this));
    if (top)
        r.moveTop(modFormUtils::twipsToPixelsY(*top, this));
    if (width && *width > 0)
        r.setWidth(modFormUtils::twipsToPixelsX(*width, this));
    if (height && *height > 0)
        r.setHeight(modFormUtils::twipsToPixelsY(*height, this));
    QList<QRect> areas;
    for (const QScreen *s : QGuiApplication::screens())
        areas.append(s->availableGeometry());
    m_wantedOuter = ScreenPlacement::wholeOnScreen(r, areas);
    m_frameWaits = 0;
    if (isVisible()) {
        placeOuter();
        return;
    }
    // Before the first show a move places the outer frame; the size is the client's and
    // loses the frame's share once the window manager has framed the window.
    move(m_wantedOuter.topLeft());
    resize(m_wantedOuter.size());
}

void frmWallpapers::placeOuter()
{
    m_placePending = false;
    if (!m_wantedOuter.isValid() || !isVisible() || windowState() != Qt::WindowNoState)
        return;  // a maximised window gets its place when it becomes normal again
    const QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    // An X window manager frames the window a moment after it maps; until then the frame
    // reads as none. Without a window manager it stays none.
    if (frame.isNull() && QGuiApplication::platformName() == QLatin1String("xcb") && m_frameWaits < 50) {
        ++m_frameWaits;
        m_placePending = true;
        QTimer::singleShot(20, this, &frmWallpapers::placeOuter);
        return;
    }
    const QRect outer = m_wantedOuter;
    m_wantedOuter = QRect();
    setGeometry(outer.marginsRemoved(frame));
}

QRect frmWallpapers::outerGeometry() const
{
    return m_wantedOuter.isValid() ? m_wantedOuter : frameGeometry();
}

QString frmWallpapers::slotButtonCaption(const QString &slotCaption)
{
    if (slotCaption == QLatin1String("leer"))
        return slotCaption;
    // After the last folder separator ("\" in settings carried over from Windows).
    const qsizetype cut = std::max(slotCaption.lastIndexOf(u'/'), slotCaption.lastIndexOf(u'\\'));
    return slotCaption.mid(cut + 1).remove(QStringLiteral(".exe"));
}

void frmWallpapers::EBVaktuell()
{
    // The slot's button shows the entry's button caption and tooltip (ToolButtonRow::carry).
    for (int n = 1; n <= 7; ++n) {
        QAction *entry = menus->mnuPaintprog[size_t(n)];
        const QString caption = slotButtonCaption(entry->text());
        entry->setIconText(caption);
        entry->setToolTip(PlainText::toolTip(caption));  // a path from the settings
    }
}
