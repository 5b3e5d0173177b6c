#include "lensdeck/ui/LensdeckApp.h"

#include <QApplication>

#include "common/modMsgKesp.h"
#include "lensdeck/core/LensdeckKeys.h"
#include "lensdeck/ui/frmLensdeck.h"
#include "platform/PictureAllocation.h"
#include "platform/ProcessRunner.h"
#include "platform/ProgramFolder.h"
#include "platform/QtTexts.h"
#include "platform/SessionEnd.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "platform/SingleInstance.h"
#include "skyferry/shared/PasswordVault.h"
#include "skyferry/shared/UploadFolders.h"

namespace LensdeckApp {

int run(int argc, char **argv, const char *version)
{
    QApplication app(argc, argv);
    PictureAllocation::apply();
    QtTexts::installGerman();
    QApplication::setApplicationName(LensdeckKeys::Title);
    QApplication::setApplicationVersion(QString::fromLatin1(version));
    ProgramFolder::ensure();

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
    QObject::connect(&window, &frmLensdeck::unloaded, &app, [] { QCoreApplication::exit(0); });
    SessionEnd::install(&window, [&window] { window.mnuBeenden_Click(); });
    if (!window.Form_Load())
        return 0;
    if (const QString problem = settings->loadProblem(); !problem.isEmpty())
        modMsgKesp::MsgKesp(&window, problem, MsgIcon::Exclamation, MsgDefault::Ok, LensdeckKeys::Title, 0);
    return app.exec();
}

}  // namespace LensdeckApp
