// The start-up: a second start, the settings, the command line.
#include "glassfold/ui/frmGlassfold1.h"

#include <QAction>
#include <QEvent>
#include <QEventLoop>
#include <QWindowStateChangeEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QListWidget>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "glassfold/core/GlassfoldCommandLine.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/core/GlassfoldWindowSettings.h"
#include "glassfold/ui/DisplayOptions.h"
#include "glassfold/ui/GlassfoldFolderCommands.h"
#include "glassfold/ui/GlassfoldMenus.h"
#include "glassfold/ui/GlassfoldPlacement.h"
#include "glassfold/ui/GlassfoldStatusBars.h"
#include "glassfold/ui/GlassfoldWindowParts.h"
#include "glassfold/ui/OutsidePrograms.h"
#include "glassfold/ui/PictureOutput.h"
#include "glassfold/ui/PicturePages.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"

namespace G = GlassfoldSettings;

void frmGlassfold1::Form_Load(const QStringList &arguments, bool undecodableName)
{
    Mehrfachstart();
    if (m_unloaded)
        return;  // told to quit while the notice was open
    m_parts->settings.setValue(G::ProgrammName.name, G::ProgrammName.defaultValue);
    m_parts->settings.setValue(G::ErscheinungsJahr.name, G::ErscheinungsJahr.defaultValue);
    RegistryLesen();
    m_settingsRead = true;
    CommandAbfrage(arguments, undecodableName);
}

void frmGlassfold1::Mehrfachstart()
{
    if (!m_instance)
        return;
    if (!m_instance->tryBecomePrimary()) {
        // Only the running Glassfold is asked to quit; it saves its settings as its own
        // Exit does. Its settings are read only once it has ended, or the wait gave up.
        m_instance->sendToPrimary(SingleInstance::Quit);
        waitForFirstToEnd();
        if (m_unloaded)
            return;  // told to quit while it waited
        modMsgKesp::MsgKesp(this, QStringLiteral("Glassfold läuft bereits!"), MsgIcon::Exclamation, MsgDefault::Ok,
                            QStringLiteral("Hinweis"), 1, DialogColors::vbColor(0xC0E0FF),
                            DialogColors::vbColor(0x352300));
        // What the notice left pending runs; a quit among it stops the start (Form_Load).
        QCoreApplication::processEvents();
        m_parts->settings.sync();  // the settings the first one has just written
    }
    // A later start asks this one to quit.
    connect(m_instance, &SingleInstance::commandReceived, this, [this](const QString &command) {
        if (command == SingleInstance::Quit)
            mnuBeenden_Click();
        else if (command == SingleInstance::Activate) {
            raise();
            activateWindow();
        }
    });
}

void frmGlassfold1::waitForFirstToEnd()
{
    if (m_unloaded || m_instance->tryBecomePrimary())
        return;
    // The running one ends without a word: its lock is looked at until this start may
    // listen in its place, the time is up, or this program is told to quit (its end runs
    // Form_Unload, which says `unloaded`). No window of this start is shown yet, so no
    // input can come in.
    QEventLoop wait;
    QTimer poll;
    poll.setInterval(20);
    connect(&poll, &QTimer::timeout, &wait, [this, &wait] {
        if (m_instance->tryBecomePrimary())
            wait.quit();
    });
    QTimer::singleShot(quitWaitMs, &wait, &QEventLoop::quit);
    connect(this, &frmGlassfold1::unloaded, &wait, &QEventLoop::quit);
    poll.start();
    wait.exec(QEventLoop::ExcludeUserInputEvents);
}

void frmGlassfold1::RegistryLesen()
{
    GlassfoldWindowParts &parts = *m_parts;
    const GlassfoldWindowSettings s = GlassfoldWindowSettings::read(parts.settings, parts.state.ProgrammPfad);
    if (s.WindowState == 2)
        setWindowState(windowState() | Qt::WindowMaximized);
    parts.state.AktuellerPfad = s.Pfad;
    m_output->setBildSpeicherPfad(s.BMPpfad);
    m_programs->read(s);
    if (s.Bilderanzahl)
        m_pages->setBilderProSeite(*s.Bilderanzahl);
    m_options->read(s);
    m_folders->read(s);
    m_placement->read(s);
    m_options->readLook(s);
    if (s.filBilderWidth && *s.filBilderWidth >= 0 && *s.filBilderWidth < 1e6)
        parts.listWidth = int(*s.filBilderWidth);
    Form_Resize();
}

void frmGlassfold1::CommandAbfrage(const QStringList &arguments, bool undecodableName)
{
    const GlassfoldCommandLine::Parsed line = GlassfoldCommandLine::parse(arguments);
    if (!line.given)
        return;
    QString folder = line.AktuellerPfad;
    QString name = line.AktuellerDateiname;
    const QString path = folder + name;
    // A folder named alone opens at its first picture.
    if (!name.isEmpty() && QFileInfo(path).isDir()) {
        folder = path + u'/';
        name.clear();
    }
    // A picture that is not there is said so; the window then opens as without a picture,
    // never on another one of the folder.
    const QString title = QStringLiteral("frmGlassfold1_CommandAbfrage");
    if (undecodableName) {
        modMsgKesp::ErrorBox(this, 53,
                             QStringLiteral("Der Dateiname lässt sich in der Zeichenkodierung des Systems nicht lesen: ")
                                 + path,
                             title);
        return;
    }
    if (!name.isEmpty() && !GlassfoldCommandLine::regularFileExists(path)) {
        modMsgKesp::ErrorBox(this, 53, QStringLiteral("Datei nicht gefunden: ") + path, title);
        return;
    }
    if (name.isEmpty() && !QFileInfo(folder).isDir()) {
        modMsgKesp::ErrorBox(this, 76, QStringLiteral("Pfad nicht gefunden: ") + folder, title);
        return;
    }
    GlassfoldState &state = m_parts->state;
    state.AktuellerPfad = folder;
    state.AktuellerDateiname = name;
    m_pages->setBilderProSeite(1);
    m_folders->openNamed();
    // The picture the command line named shows its EXIF line at once.
    if (!m_parts->file1.isEmpty())
        m_status->IsoBlendeVerschluss();
    state.CmdIntervall = line.CmdIntervall;
    state.CmdBildwechsel = line.CmdBildwechsel;
    state.CmdDauerlauf = line.CmdDauerlauf;
    state.CmdStatusleiste = line.CmdStatusleiste;
    state.CmdErstesBild = line.CmdErstesBild;
    // Slide-show fields start the show once the main window stands.
    if (!line.CmdIntervall.isEmpty())
        QTimer::singleShot(0, this, &frmGlassfold1::mnuDiashow_Click);
}
