#include "tagscope/ui/TagscopeApp.h"

#include <QApplication>

#include "common/modMsgKesp.h"
#include "platform/PictureAllocation.h"
#include "platform/ProgramFolder.h"
#include "platform/SessionEnd.h"
#include "tagscope/core/ExifRun.h"
#include "tagscope/core/TagscopeState.h"
#include "tagscope/ui/frmExifTool.h"


namespace TagscopeApp {

int run(int argc, char **argv, const char *version)
{
    QApplication app(argc, argv);
    PictureAllocation::apply();
    QApplication::setApplicationName(QStringLiteral("Tagscope"));
    QApplication::setApplicationVersion(QString::fromLatin1(version));
    ProgramFolder::ensure();

    TagscopeState state = TagscopeState::create();
    frmExifTool window(state);
    // The end of the session closes the window as the End command does, so its settings
    // are saved and its own text files removed.
    SessionEnd::install(&window, [&window] { window.close(); });
    window.Form_Load();
    window.show();
    // Settings that could not be read: said once; they are not written back.
    if (const QString problem = state.settings->loadProblem(); !problem.isEmpty())
        modMsgKesp::MsgKesp(&window, problem, MsgIcon::Exclamation, MsgDefault::Ok, QStringLiteral("Tagscope"), 0);
    QApplication::processEvents();  // painted before ExifTool may run
    window.CommandAbfrage(ExifRun::pictureFromCommandLine(QApplication::arguments().mid(1)));
    if (!window.isVisible())
        return 0;  // closed while ExifTool ran, before the event loop started
    return app.exec();
}

}  // namespace TagscopeApp
