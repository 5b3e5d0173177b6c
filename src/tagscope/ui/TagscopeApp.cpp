#include "tagscope/ui/TagscopeApp.h"

#include <QApplication>

#include "tagscope/core/ExifRun.h"
#include "tagscope/core/TagscopeState.h"
#include "tagscope/ui/frmExifTool.h"

namespace TagscopeApp {

namespace {

int run(ProgramStart &start)
{
    TagscopeState state = TagscopeState::create();
    frmExifTool window(state);
    // The end of the session closes the window as the End command does, so its settings
    // are saved and its own text files removed.
    start.endWith([&start, &window] {
        window.close();
        start.ended();
    });
    window.Form_Load();
    window.show();
    // Settings that could not be read: said once; they are not written back.
    start.tellSettingsProblem(*state.settings, &window);
    QApplication::processEvents();  // painted before ExifTool may run
    if (start.hasEnded())
        return 0;
    window.CommandAbfrage(ExifRun::pictureFromCommandLine(start.arguments()));
    if (!window.isVisible() || start.hasEnded())
        return 0;  // closed while ExifTool ran, before the event loop started
    return start.exec();
}

}  // namespace

ProgramStart::Program program(const char *version)
{
    ProgramStart::Program p;
    p.title = QStringLiteral("Tagscope");
    p.version = QString::fromLatin1(version);
    p.germanQtTexts = false;  // its window speaks English
    p.main = run;
    return p;
}

}  // namespace TagscopeApp
