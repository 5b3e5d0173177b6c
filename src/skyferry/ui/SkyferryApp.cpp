/*
 * Runs one start of the program, either as a messenger or as the uploader. With a command on the
 * command line it passes that to the running instance and ends before settings or vault are
 * opened. Otherwise it gathers instance, settings, vault and paths into a Setup, hands them to the
 * form and stays in the event loop until the form reports that it has unloaded.
 */
#include "skyferry/ui/SkyferryApp.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"
#include "ftp/PasswordVault.h"
#include "ftp/UploadFolders.h"
#include "skyferry/ui/frmSkyferry1.h"

namespace SkyferryApp {

namespace {

int run(ProgramStart &start)
{
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption interval(QStringLiteral("interval"),
                                      QStringLiteral("Time between upload passes in milliseconds."),
                                      QStringLiteral("ms"), QString::number(frmSkyferry1::DefaultIntervalMs));
    parser.addOption(interval);
    parser.addPositionalArgument(QStringLiteral("command"),
                                 QStringLiteral("\"quit\" or \"activate\": sent to the running Skyferry."), QStringLiteral("[command]"));
    // On --help or an unknown option process() ends the program itself, so nothing below runs.
    parser.process(*QCoreApplication::instance());

    const auto instance = SingleInstance::create(start.title());
    const QStringList commands = parser.positionalArguments();
    if (!commands.isEmpty())
        return instance->sendToPrimary(commands.first()) ? 0 : 1;

    bool ok = false;
    const int intervalMs = parser.value(interval).toInt(&ok);
    const auto lensdeck = SettingsStore::open(QStringLiteral("Lensdeck"));
    const auto vault = PasswordVault::open();
    // Lensdeck's settings hold the FTP access; when they cannot be read, say so once.
    start.tellSettingsProblem(*lensdeck);
    if (start.quitRequested())
        return 0;

    // The form gets bare pointers. Their owners are declared before it and so are destroyed after
    // it.
    frmSkyferry1::Setup setup;
    setup.instance = instance.get();
    setup.lensdeck = lensdeck.get();
    setup.vault = vault.get();
    setup.queueFolder = UploadFolders::queuePath();
    setup.logPath = UploadFolders::logPath();
    // "--interval 5000" gives 5000; "abc", "0" and "-5" fall back to the default without a
    // message.
    setup.intervalMs = ok && intervalMs > 0 ? intervalMs : frmSkyferry1::DefaultIntervalMs;

    frmSkyferry1 form(setup);
    if (!form.Form_Load())
        return 0;
    // Queued, so that ended() runs from the event loop once Form_Unload has returned.
    QObject::connect(&form, &frmSkyferry1::unloaded, &start, &ProgramStart::ended, Qt::QueuedConnection);
    // SIGTERM, SIGINT, SIGHUP and log-out end Skyferry the way "quit" does.
    start.endWith([&form] { form.close(); });
    form.showMinimized();
    return start.exec();
}

}  // namespace

ProgramStart::Program program()
{
    ProgramStart::Program p;
    p.title = QStringLiteral("Skyferry");
    p.fillProgramFolder = false;
    p.main = run;
    return p;
}

}  // namespace SkyferryApp
