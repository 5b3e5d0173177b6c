#include "TagscopeState.h"

#include "ExifRun.h"
#include "ProgramFolder.h"
#include "TagscopeSettings.h"

TagscopeState TagscopeState::create()
{
    TagscopeState s;
    s.settings = SettingsStore::open(TagscopeSettings::Title);
    s.runner = ProcessRunner::create();
    s.shell = Shell::create(s.runner.get());
    s.reports = std::make_unique<ReportFiles>();
    s.programFolder = ProgramFolder::path();
    s.exiftool = ProcessRunner::findProgram(QStringLiteral("exiftool"));
    s.terminal = ExifRun::findTerminal();
    return s;
}
