// The end of the program: the unload handler, the Exit command and the end of the session.
#include "raderuzado/ui/frmWallpapers.h"

#include <QApplication>
#include <QSplitter>
#include <cstdio>

#include "collection/PictureListFile.h"
#include "common/ui/modDesktop3Ui.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "raderuzado/ui/FolderCommands.h"
#include "raderuzado/ui/LayoutCommands.h"
#include "raderuzado/ui/ListFileCommands.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"

void frmWallpapers::Form_Unload()
{
    if (win.unloaded || !m_primary)
        return;
    win.unloaded = true;
    RaderuzadoSettings &settings = *m_state.settings;
    // A minimised window keeps the last normal or maximised state stored.
    if (isMaximized()) {
        settings.setText(QStringLiteral("WindowState"), QStringLiteral("2"));
    } else if (!isMinimized()) {
        const QRect outer = outerGeometry();
        settings.setText(QStringLiteral("WindowState"), QStringLiteral("0"));
        settings.setText(QStringLiteral("FormHeight"), QString::number(modFormUtils::pixelsToTwipsY(outer.height(), this)));
        settings.setText(QStringLiteral("FormWidth"), QString::number(modFormUtils::pixelsToTwipsX(outer.width(), this)));
        settings.setText(QStringLiteral("FormLeft"), QString::number(modFormUtils::pixelsToTwipsX(outer.x(), this)));
        settings.setText(QStringLiteral("FormTop"), QString::number(modFormUtils::pixelsToTwipsY(outer.y(), this)));
    }
    // The splitter.
    settings.setText(QStringLiteral("ScrollLeft"), QString::number(win.layoutCommands->splitterLeftTwips()));
    settings.setText(QStringLiteral("ScrollHeight"), QString::number(win.layoutCommands->splitterHeightTwips()));
    // The current picture, also for Dawnshift.
    settings.setText(QStringLiteral("BildChangeNr"), QString::number(win.AktuelleBildNr));
    // The picture list (never one that did not load completely).
    win.listFile->lvw_WriteData(win.lvwBilder, m_state.PfadBildOrdner + PictureListFile::FileName);
    while (QApplication::overrideCursor())
        QApplication::restoreOverrideCursor();
    // Columns.
    win.layoutCommands->lvw_SpaltenbreiteSpeichern();
    if (const std::optional<QString> order = win.layoutCommands->lvw_SpaltenfolgeLesen())
        settings.setText(QStringLiteral("ColOrder"), *order);
    // The folder list.
    win.folders->OrdnerlisteSpeichern();
    // The settings reach the disk now; a failure is said, not hidden.
    if (!settings.store().sync())
        win.message(QStringLiteral("Die Einstellungen konnten nicht gespeichert werden."), MsgIcon::Exclamation,
                QStringLiteral("Raderuzado"), DialogColors::ErrorBackOrange);
    Q_EMIT unloaded();
}

void frmWallpapers::mnuBeenden_Click()
{
    modDesktop3::UnloadAllForms();
    QCoreApplication::processEvents();
}

void frmWallpapers::endSession()
{
    if (!m_primary || win.unloaded)
        return;
    // Nobody is there to answer a box now: problems go to the error output.
    win.sessionEnding = true;
    modDesktop3::UnloadAllForms();
    Form_Unload();  // also when the window was never shown
}

