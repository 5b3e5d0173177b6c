/*
 * Builds the services the window works with; the runner comes before the shell, because the shell
 * is handed the runner's raw pointer, which the state keeps owning.
 */
#include "tagscope/core/TagscopeState.h"

#include "platform/ProgramFolder.h"
#include "tagscope/core/ExifRun.h"
#include "tagscope/core/TagscopeSettings.h"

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
