#include "TagscopeApp.h"

#include <QApplication>

#include "ExifRun.h"
#include "ProgramFolder.h"
#include "SessionEnd.h"
#include "TagscopeState.h"
#include "frmExifTool.h"


namespace TagscopeApp {

int run(int argc, char **argv, const char *version)
{
    QApplication app(argc, argv);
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
    QApplication::processEvents();  // painted before ExifTool may run
    window.CommandAbfrage(ExifRun::pictureFromCommandLine(QApplication::arguments().mid(1)));
    if (!window.isVisible())
        return 0;  // closed while ExifTool ran, before the event loop started
    return app.exec();
}

}  // namespace TagscopeApp
