#include "dawnshift/ui/DawnshiftApp.h"

#include <QApplication>
#include <QTextStream>
#include <memory>

#include "collection/SettingsTable.h"
#include "common/modMsgKesp.h"
#include "dawnshift/core/ChangeLoop.h"
#include "dawnshift/core/Clock.h"
#include "dawnshift/core/clsCPULoad.h"
#include "dawnshift/core/IdleThreshold.h"
#include "dawnshift/core/RandomSource.h"
#include "dawnshift/core/WaitForIdleCPU.h"
#include "dawnshift/ui/frmTrayIcon.h"
#include "dawnshift/ui/TrayCommands.h"
#include "dawnshift/ui/TrayPrompts.h"
#include "platform/PictureAllocation.h"
#include "platform/ProcessRunner.h"
#include "platform/ProgramFolder.h"
#include "platform/QtTexts.h"
#include "platform/SessionEnd.h"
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
    explicit DawnshiftMain(const QString &commandLine) : m_commandLine(commandLine) {}

    void start()
    {
        endOnSignals();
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
            QCoreApplication::processEvents();
            QCoreApplication::exit(0);
            return;
        }

        m_settings = SettingsStore::open(SettingsTable::Title);
        // Settings that could not be read: said once; they are not written back.
        if (const QString problem = m_settings->loadProblem(); !problem.isEmpty())
            modMsgKesp::MsgKesp(nullptr, problem, MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Dawnshift"), 0);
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
        connect(m_tray.get(), &frmTrayIcon::unloaded, this, [] { QCoreApplication::exit(0); });
        connect(m_instance.get(), &SingleInstance::commandReceived, m_tray.get(), &frmTrayIcon::runCommand);
        m_tray->Form_Load();
        m_loop->start();
    }

    // The end of the session ends Dawnshift as "&Beenden" does, saving what it saves.
    void endOnSignals()
    {
        SessionEnd::install(this, [this] {
            if (m_tray && !m_loop->hasEnded())
                m_tray->mnuExit_Click();
            else
                QCoreApplication::exit(0);
        });
    }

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

int run(int argc, char **argv)
{
    QApplication app(argc, argv);
    PictureAllocation::apply();
    QtTexts::installGerman();
    QApplication::setApplicationName(kTitle);
    // No window is ever shown; closing a message box must not end the program.
    QApplication::setQuitOnLastWindowClosed(false);

    const QStringList arguments = QApplication::arguments().mid(1);
    if (!arguments.isEmpty() && TrayCommands::isCommand(arguments.first())) {
        const auto instance = SingleInstance::create(kTitle);
        if (instance->sendToPrimary(arguments.join(u' ')))
            return 0;
        QTextStream(stderr) << "Dawnshift läuft nicht.\n";
        return 1;
    }

    ProgramFolder::ensure();
    DawnshiftMain main(arguments.join(u' '));
    main.start();
    return app.exec();
}

}  // namespace DawnshiftApp
