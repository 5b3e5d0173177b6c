// Start-up, single instance, command line, activation and the storage-location command.
#include "raderuzado/ui/frmWallpapers.h"

#include <QApplication>
#include <QFileInfo>
#include <QTimer>
#include <cstdio>

#include "collection/PictureListFile.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "raderuzado/core/RaderuzadoSettings.h"
#include "raderuzado/ui/DisplayCommands.h"
#include "raderuzado/ui/ExifCommands.h"
#include "raderuzado/ui/FolderCommands.h"
#include "raderuzado/ui/frmSpeicherpfad.h"
#include "raderuzado/ui/LayoutCommands.h"
#include "raderuzado/ui/ListFileCommands.h"
#include "raderuzado/ui/PictureListView.h"
#include "raderuzado/ui/RaderuzadoState.h"
#include "raderuzado/ui/SearchCommands.h"

namespace {

QString folderText(const QString &folder, const QString &fallback)
{
    if (folder.isEmpty())
        return fallback;
    return folder.endsWith(u'/') ? folder : folder + u'/';
}

}  // namespace

bool frmWallpapers::Form_Load()
{
    RaderuzadoSettings &settings = *m_state.settings;
    // The data folder.
    m_state.EinstellungSpeicherPfad =
        folderText(settings.text(QStringLiteral("EinstellungSpeicherPfad")), m_state.programFolder);
    // One Raderuzado a user.
    if (Mehrfachstart())
        return false;
    m_primary = true;
    Q_EMIT primaryStarted();
    // Settings that could not be read: said once here; they are not written back at Exit.
    if (const QString problem = settings.store().loadProblem(); !problem.isEmpty())
        win.message(problem, MsgIcon::Exclamation, QStringLiteral("Raderuzado"), DialogColors::ErrorBackOrange);
    // Read by the about box.
    settings.setText(QStringLiteral("ProgrammName"), QStringLiteral("W a l l p a p e r s"));
    settings.setText(QStringLiteral("ErscheinungsJahr"), QStringLiteral("1999"));
    // The picture folder.
    m_state.PfadBildOrdner = folderText(settings.text(QStringLiteral("PfadBildOrdner")), m_state.EinstellungSpeicherPfad);
    // Columns.
    win.layoutCommands->lvw_SpaltenfolgeSetzen(settings.text(QStringLiteral("ColOrder")));
    win.layoutCommands->lvw_SpaltenbreiteLaden();
    // The picture list.
    // Whatever stands at the path is read, so that a FIFO or a link loop is refused and
    // kept from being written over; without a file the stamp says so, and a file that
    // arrives later is not overwritten at Exit.
    const QString listFile = m_state.PfadBildOrdner + PictureListFile::FileName;
    win.listOnDisk = FileStamp::of(listFile);
    if (win.listOnDisk.exists)
        win.listFile->lvw_ReadData(win.lvwBilder, listFile);
    // Pending events (a quit from a second start) may end the start here.
    QCoreApplication::processEvents();
    if (win.unloaded)
        return false;
    // The very first start asks where data and settings go.
    if (!settings.flag(QStringLiteral("FirstStart"))) {
        // Shown where the settings put it, so that it does not jump when the dialog closes.
        const MainWindowSettings m = readMainWindowSettings(settings);
        applyGeometry(m.FormLeft, m.FormTop, m.FormWidth, m.FormHeight);
        showWindow();
        QCoreApplication::processEvents();
        while (QApplication::overrideCursor())
            QApplication::restoreOverrideCursor();
        mnuEinstellungen_Click();
        settings.setFlag(QStringLiteral("FirstStart"), true);
        if (win.unloaded)
            return false;
    }
    // The settings, the current picture, its ExifTool data and the folder list.
    RegistryLesen();
    settings.store().sync();
    win.display->WallpaperAktuell();
    win.exif->ExifToolLaden();
    win.folders->OrdnerlisteLaden();
    // Without an entry of that number the start ends here, silently.
    if (win.AktuelleBildNr < 1 || win.AktuelleBildNr > win.lvwBilder->items().count())
        return !win.unloaded;
    win.lvwBilder->ensureVisible(win.AktuelleBildNr);
    // The camera panel of the selected picture.
    if (const int selected = win.lvwBilder->selectedItem())
        win.exif->IsoBlendeVerschluss(m_state.PfadBildOrdner + win.lvwBilder->items().text(selected, 1));
    // A command from the command line.
    CommandAbfrage();
    return !win.unloaded;
}

bool frmWallpapers::Mehrfachstart()
{
    SingleInstance &instance = *m_state.instance;
    if (instance.tryBecomePrimary()) {
        connect(&instance, &SingleInstance::commandReceived, this, [this](const QString &command) {
            if (command == SingleInstance::Activate)
                bringToFront();
        });
        return false;
    }
    instance.sendToPrimary(SingleInstance::Activate);
    QCoreApplication::processEvents();
    alreadyRunningNotice();
    return true;
}

void frmWallpapers::alreadyRunningNotice()
{
    const QString text = QStringLiteral("Raderuzado läuft bereits!");
    if (m_state.unattended) {
        std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData());
        return;
    }
    modMsgKesp::MsgKesp(this, text, MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Hinweis"), 1,
                        DialogColors::ErrorBackOrange, DialogColors::Text);
}

void frmWallpapers::bringToFront()
{
    if (isMinimized())
        setWindowState(windowState() & ~Qt::WindowMinimized);
    if (!isVisible())
        showWindow();
    raise();
    activateWindow();
}

void frmWallpapers::CommandAbfrage()
{
    // The whole text after the program path, as a search text without its quotes.
    const QString line = m_state.arguments.join(u' ');
    if (line.isEmpty())
        return;
    m_state.Suchtext = QString(line).remove(u'"');
    win.search->Suchen();
}

void frmWallpapers::Form_Activate()
{
    win.lvwBilder->setFocus();
}

void frmWallpapers::showWindow()
{
    show();
}

void frmWallpapers::mnuEinstellungen_Click()
{
    frmSpeicherpfad dialog(m_state, this);
    dialog.adjustSize();  // its own size, so that it can be centred
    modFormUtils::PositionForm(&dialog, this, QStringLiteral("center"), 10);
    dialog.exec();
}

