/*
 * Creates the services the main window needs, hands them over as plain pointers and runs the event
 * loop. program just describes the start; the work happens in run once ProgramStart calls it.
 */
#include "lensdeck/ui/LensdeckApp.h"

#include "lensdeck/core/LensdeckKeys.h"
#include "lensdeck/ui/frmLensdeck.h"
#include "platform/ProcessRunner.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "ftp/PasswordVault.h"
#include "ftp/UploadFolders.h"

namespace LensdeckApp {

namespace {

int run(ProgramStart &start)
{
    // These owners stand before the window because locals are destroyed in reverse order: the
    // window goes first, while the objects it points to still exist.
    const auto settings = SettingsStore::open(LensdeckKeys::Title);
    const auto vault = PasswordVault::open();
    const auto instance = SingleInstance::create(LensdeckKeys::Title);
    const auto runner = ProcessRunner::create();
    const auto shell = Shell::create(runner.get());

    frmLensdeck::Setup setup;
    setup.settings = settings.get();
    setup.vault = vault.get();
    setup.instance = instance.get();
    setup.runner = runner.get();
    setup.shell = shell.get();
    setup.programFolder = ProgramFolder::path();
    setup.queueFolder = UploadFolders::queuePath();
    setup.logPath = UploadFolders::logPath();

    frmLensdeck window(setup);
    // Connected before Form_Load, since a quit can already arrive while the window is loading.
    QObject::connect(&window, &frmLensdeck::unloaded, &start, &ProgramStart::ended);
    start.endWith([&window] { window.mnuBeenden_Click(); });
    // A second instance or a quit during the start ends here, without entering the event loop.
    if (!window.Form_Load())
        return 0;
    start.tellSettingsProblem(*settings, &window);
    return start.exec();
}

}  // namespace

ProgramStart::Program program(const char *version)
{
    ProgramStart::Program p;
    p.title = LensdeckKeys::Title;
    p.version = QString::fromLatin1(version);
    p.main = run;
    return p;
}

}  // namespace LensdeckApp
