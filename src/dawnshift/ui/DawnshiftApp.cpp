#include "dawnshift/ui/DawnshiftApp.h"

#include <QTextStream>
#include <memory>

#include "collection/SettingsTable.h"
#include "dawnshift/core/ChangeLoop.h"
#include "dawnshift/core/Clock.h"
#include "dawnshift/core/clsCPULoad.h"
#include "dawnshift/core/IdleThreshold.h"
#include "dawnshift/core/RandomSource.h"
#include "dawnshift/core/WaitForIdleCPU.h"
#include "dawnshift/ui/frmTrayIcon.h"
#include "dawnshift/ui/TrayCommands.h"
#include "dawnshift/ui/TrayPrompts.h"
#include "platform/ProcessRunner.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "platform/WallpaperSetter.h"

namespace {

const QString kTitle = QStringLiteral("Dawnshift");

// Everything Main holds for the run, made in the order Main needs it.
class DawnshiftMain : public QObject
{
public:
    DawnshiftMain(ProgramStart &start, const QString &commandLine) : m_start(start), m_commandLine(commandLine) {}

    void start()
    {
        // WaitForIdleCPU: the meter's StackSize is set even when there is nothing to wait for.
        m_idle = std::make_unique<WaitForIdleCPU>(m_meter);
        connect(m_idle.get(), &WaitForIdleCPU::finished, this, &DawnshiftMain::afterIdleWait, Qt::QueuedConnection);
        const IdleThreshold threshold = IdleThreshold::parse(m_commandLine);
        if (threshold.kind == IdleThreshold::Kind::Error) {
            Prompts::Message m;
            m.prompt = QString::number(threshold.errorNumber) + u' ' + threshold.errorText;
            m.style = MsgIcon::Stop;
            m.title = QStringLiteral("Command_Abfragefehler");
            m.back = MessageColors::ErrorBack;
            m_prompts.message(m);
        }
        m_idle->start(threshold.kind == IdleThreshold::Kind::Wait ? threshold.percent : 0);
    }

private:
    void afterIdleWait()
    {
        // MehrfachstartPruefen: after the wait, so a second start waits too; it then only
        // knocks at the running one and ends without touching the settings.
        m_instance = SingleInstance::create(kTitle);
        if (!m_instance->tryBecomePrimary()) {
            m_instance->sendToPrimary(SingleInstance::Activate);
            m_start.ended();
            return;
        }

        m_settings = SettingsStore::open(SettingsTable::Title);
        // Settings that could not be read: said once; they are not written back.
        m_start.tellSettingsProblem(*m_settings);
        if (m_start.quitRequested())
            return;
        m_runner = ProcessRunner::create();
        m_shell = Shell::create(m_runner.get());
        m_setter = WallpaperSetter::create(m_settings.get(), m_runner.get());

        ChangeLoop::Services services;
        services.settings = m_settings.get();
        services.setter = m_setter.get();
        services.prompts = &m_prompts;
        services.clock = &m_clock;
        services.random = &m_random;
        services.programFolder = ProgramFolder::path();
        services.cacheFolder = ProgramFolder::cachePath();
        m_loop = std::make_unique<ChangeLoop>(services);

        frmTrayIcon::Setup setup;
        setup.loop = m_loop.get();
        setup.settings = m_settings.get();
        setup.runner = m_runner.get();
        setup.shell = m_shell.get();
        setup.prompts = &m_prompts;
        m_tray = std::make_unique<frmTrayIcon>(setup);
        connect(m_tray.get(), &frmTrayIcon::unloaded, &m_start, &ProgramStart::ended);
        connect(m_instance.get(), &SingleInstance::commandReceived, m_tray.get(), &frmTrayIcon::runCommand);
        // The end of the session ends Dawnshift as "&Beenden" does, saving what it saves.
        m_start.endWith([this] {
            if (!m_loop->hasEnded())
                m_tray->mnuExit_Click();
            else
                m_start.ended();
        });
        if (m_start.quitRequested())
            return;
        m_tray->Form_Load();
        if (m_start.quitRequested())
            return;
        m_loop->start();
    }

    ProgramStart &m_start;
    QString m_commandLine;
    clsCPULoad m_meter;
    std::unique_ptr<WaitForIdleCPU> m_idle;
    TrayPrompts m_prompts;
    SystemClock m_clock;
    SystemRandom m_random;
    std::unique_ptr<SingleInstance> m_instance;
    std::unique_ptr<SettingsStore> m_settings;
    std::unique_ptr<ProcessRunner> m_runner;
    std::unique_ptr<Shell> m_shell;
    std::unique_ptr<WallpaperSetter> m_setter;
    std::unique_ptr<ChangeLoop> m_loop;
    std::unique_ptr<frmTrayIcon> m_tray;
};

}  // namespace

namespace DawnshiftApp {

namespace {

int run(ProgramStart &start)
{
    const QStringList arguments = start.arguments();
    if (!arguments.isEmpty() && TrayCommands::isCommand(arguments.first())) {
        const auto instance = SingleInstance::create(kTitle);
        if (instance->sendToPrimary(arguments.join(u' ')))
            return 0;
        QTextStream(stderr) << "Dawnshift läuft nicht.\n";
        return 1;
    }

    DawnshiftMain main(start, arguments.join(u' '));
    main.start();
    return start.exec();
}

}  // namespace

ProgramStart::Program program()
{
    ProgramStart::Program p;
    p.title = kTitle;
    // No window is ever shown; closing a message box must not end the program.
    p.quitOnLastWindowClosed = false;
    p.main = run;
    return p;
}

}  // namespace DawnshiftApp
