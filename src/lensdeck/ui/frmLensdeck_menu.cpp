// The main window's menu commands: options, Skyferry, Glassfold, the upload log, the
// monitor and the end.
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QTimer>

#include "common/ui/CloseAllForms.h"
#include "common/ui/DialogColors.h"
#include "common/ui/modFormUtils.h"
#include "common/ui/modMsgKesp.h"
#include "lensdeck/core/MonitorStandby.h"
#include "lensdeck/ui/frmLensdeck.h"
#include "lensdeck/ui/frmOptionen.h"
#include "platform/ProcessRunner.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"

QString frmLensdeck::findProgram(const QString &given, const QString &name) const
{
    if (!given.isEmpty())
        return QFileInfo(given).isExecutable() ? given : QString();
    return ProcessRunner::findProgram(name);
}

void frmLensdeck::mnuOptionen_Click()
{
    // The window leaves the top before the dialog shows. Events run then, before the
    // dialog holds the input: a second click meets the first here, a quit may come.
    if (m_optionsOpen)
        return;
    m_optionsOpen = true;
    Timer1->stop();
    FTPbeenden();
    SetTopmost(false);
    QCoreApplication::processEvents();
    if (!m_unloading) {
        frmOptionen dialog(*m_setup.settings, *m_setup.vault, this);
        modFormUtils::PositionForm(&dialog, this, QStringLiteral("center"), 10);
        dialog.exec();
    }
    m_optionsOpen = false;
    if (m_unloading)
        return;
    readSettings(false);
    if (m_config.FTPAktiv)
        FTPstarten();
    else
        FTPbeenden();
}

bool frmLensdeck::FTPstarten()
{
    const QString program = findProgram(m_setup.skyferryProgram, QStringLiteral("skyferry"));
    if (program.isEmpty())
        return false;
    // A Skyferry asked to end a moment ago may still hold its place; a new one started
    // before it is gone would only wake the old one and end.
    if (m_skyferryAskedToQuit && !skyferryPlaceFree()) {
        m_skyferryWaiting = program;
        m_skyferryWaitSince = elapsed();
        SkyferryWait->start();
        return true;
    }
    m_skyferryAskedToQuit = false;
    return m_setup.runner->startDetached(program, m_setup.skyferryArguments, m_setup.programFolder);
}

bool frmLensdeck::skyferryPlaceFree() const
{
    QLockFile lock(SingleInstance::lockPath(QStringLiteral("Skyferry")));
    if (!lock.tryLock(0))
        return false;
    lock.unlock();
    return true;
}

void frmLensdeck::SkyferryWait_Timer()
{
    constexpr qint64 longestWaitMs = 5000;
    if (m_unloading) {
        SkyferryWait->stop();
        return;
    }
    if (!skyferryPlaceFree() && elapsed() - m_skyferryWaitSince < longestWaitMs)
        return;
    SkyferryWait->stop();
    m_skyferryAskedToQuit = false;
    m_setup.runner->startDetached(m_skyferryWaiting, m_setup.skyferryArguments, m_setup.programFolder);
}

void frmLensdeck::FTPbeenden()
{
    // A start still waiting is dropped; the old Skyferry may still be ending.
    SkyferryWait->stop();
    // Only Skyferry is asked, through its own channel; no other window is touched.
    if (m_setup.skyferryChannel->sendToPrimary(SingleInstance::Quit, 1000))
        m_skyferryAskedToQuit = true;
}

void frmLensdeck::mnuBilderBetrachten_Click()
{
    m_config.BildOrdner = LensdeckConfig::pictureFolder(*m_setup.settings, m_setup.programFolder);
    const QString program = findProgram(m_setup.glassfoldProgram, QStringLiteral("glassfold"));
    if (program.isEmpty()) {
        modMsgKesp::MsgKesp(this, QDir::toNativeSeparators(m_setup.programFolder) + QStringLiteral("glassfold nicht gefunden!"),
                            MsgIcon::Stop, MsgDefault::Ok, QStringLiteral("mnuBilderBetrachten_Click"), 1,
                            DialogColors::ErrorBack, DialogColors::Text);
        return;
    }
    QStringList arguments;
    const QStringList jpegs = QDir(m_config.BildOrdner).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Name);
    if (!jpegs.isEmpty())
        arguments.append(m_config.BildOrdner + jpegs.first());
    m_setup.runner->startDetached(program, arguments, m_config.BildOrdner);
    modLensdeck1::CloseAllForms();
}

void frmLensdeck::mnuFTPLogAnzeigen_Click()
{
    if (!QFileInfo(m_setup.logPath).isFile()) {
        QApplication::beep();
        return;
    }
    const QString program = m_setup.shell->associatedProgram(m_setup.logPath);
    if (program.isEmpty())
        return;
    m_setup.runner->startDetached(program, {m_setup.logPath});
}

void frmLensdeck::mnuMonitorStandby_Click()
{
    const QStringList command = MonitorStandby::command(QGuiApplication::platformName(), [](const QString &name) {
        return ProcessRunner::findProgram(name);
    });
    if (command.isEmpty()) {
        modMsgKesp::MsgKesp(this, QStringLiteral("Dieser Desktop bietet keinen Befehl, der den Monitor abschaltet."),
                            MsgIcon::Information, MsgDefault::Ok, QStringLiteral("Monitor to Standby"), 1);
        return;
    }
    m_setup.runner->startDetached(command.first(), command.mid(1));
}

void frmLensdeck::mnuBeenden_Click()
{
    modLensdeck1::CloseAllForms();
    Form_Unload();  // also while the window is not shown yet
}
