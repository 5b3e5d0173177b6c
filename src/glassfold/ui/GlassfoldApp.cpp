#include "glassfold/ui/GlassfoldApp.h"

#include <QDir>

#include "glassfold/core/GlassfoldCommandLine.h"
#include "glassfold/core/GlassfoldSettings.h"
#include "glassfold/core/GlassfoldState.h"
#include "glassfold/ui/frmGlassfold1.h"
#include "platform/ProgramFolder.h"
#include "platform/SettingsStore.h"
#include "platform/SingleInstance.h"

namespace GlassfoldApp {

namespace {

int run(ProgramStart &start)
{
    GlassfoldState state;
    state.ProgrammPfad = ProgramFolder::path();
    if (!state.ProgrammPfad.endsWith(u'/'))
        state.ProgrammPfad += u'/';
    const auto settings = SettingsStore::open(GlassfoldSettings::Title);
    const auto instance = SingleInstance::create(GlassfoldSettings::Title);

    // The picture's path as the system gives it (the application has taken its own options
    // out of argv); a picture named relative to the shell's folder.
    bool undecodableName = false;
    QStringList arguments = GlassfoldCommandLine::fromSystem(start.argc(), start.argv(), &undecodableName);
    if (!arguments.isEmpty() && !arguments[0].isEmpty() && QDir::isRelativePath(arguments[0]))
        arguments[0] = QDir::current().absoluteFilePath(arguments[0]);

    frmGlassfold1 window(state, *settings, instance.get());
    QObject::connect(&window, &frmGlassfold1::unloaded, &start, &ProgramStart::ended);
    // The end of the session ends Glassfold as its Exit command does.
    start.endWith([&window] { window.mnuBeenden_Click(); });
    window.Form_Load(arguments, undecodableName);
    if (window.unloadedAlready())
        return 0;
    window.show();
    start.tellSettingsProblem(*settings, &window);
    if (window.unloadedAlready())
        return 0;
    return start.exec();
}

}  // namespace

ProgramStart::Program program(const char *version)
{
    ProgramStart::Program p;
    p.title = QStringLiteral("Glassfold");
    p.version = QString::fromLatin1(version);
    p.main = run;
    // Nothing before the window stands reads a shipped file but a box's sound, which waits
    // for it: the picture named on the command line is decoded meanwhile.
    p.fillProgramFolderWhileStarting = true;
    return p;
}

}  // namespace GlassfoldApp
