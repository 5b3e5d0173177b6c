#include "glassfold/ui/GlassfoldApp.h"

#include <QApplication>
#include <QDir>

#include "common/modMsgKesp.h"
#include "glassfold/core/GlassfoldCommandLine.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "platform/PictureAllocation.h"
#include "platform/ProgramFolder.h"
#include "platform/QtTexts.h"
#include "platform/SessionEnd.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"

namespace GlassfoldApp {

int run(int argc, char **argv, const char *version)
{
    QApplication app(argc, argv);
    PictureAllocation::apply();
    QtTexts::installGerman();
    QApplication::setApplicationName(QStringLiteral("Glassfold"));
    QApplication::setApplicationVersion(QString::fromLatin1(version));
    ProgramFolder::ensure();

    GlassfoldState state;
    state.ProgrammPfad = ProgramFolder::path();
    if (!state.ProgrammPfad.endsWith(u'/'))
        state.ProgrammPfad += u'/';
    const auto settings = SettingsStore::open(GlassfoldSettings::Title);
    const auto instance = SingleInstance::create(GlassfoldSettings::Title);

    // The picture's path as the system gives it (QApplication has taken its own options
    // out of argv); a picture named relative to the shell's folder.
    bool undecodableName = false;
    QStringList arguments = GlassfoldCommandLine::fromSystem(argc, argv, &undecodableName);
    if (!arguments.isEmpty() && !arguments[0].isEmpty() && QDir::isRelativePath(arguments[0]))
        arguments[0] = QDir::current().absoluteFilePath(arguments[0]);

    frmGlassfold1 window(state, *settings, instance.get());
    QObject::connect(&window, &frmGlassfold1::unloaded, &app, [] { QCoreApplication::exit(0); });
    // The end of the session ends Glassfold as its Exit command does.
    SessionEnd::install(&window, [&window] { window.mnuBeenden_Click(); });
    window.Form_Load(arguments, undecodableName);
    if (window.unloadedAlready())
        return 0;
    window.show();
    if (const QString problem = settings->loadProblem(); !problem.isEmpty())
        modMsgKesp::MsgKesp(&window, problem, MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Glassfold"), 0);
    if (window.unloadedAlready())
        return 0;
    return app.exec();
}

}  // namespace GlassfoldApp
