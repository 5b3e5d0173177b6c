#pragma once
#include <QString>
#include <memory>

#include "platform/ProcessRunner.h"
#include "platform/SettingsStore.h"
#include "platform/Shell.h"
#include "tagscope/core/ReportFiles.h"

// What Tagscope's window works with: its settings, the outside programs, the shell and
// the reports of this session. Tests fill it with fakes.
struct TagscopeState {
    std::unique_ptr<SettingsStore> settings;
    std::unique_ptr<ProcessRunner> runner;
    std::unique_ptr<Shell> shell;
    std::unique_ptr<ReportFiles> reports;
    QString programFolder;  // ends with "/": camera and lens pictures
    QString exiftool;       // full path; empty when there is none
    QString terminal;       // for the shown run; empty when the desktop has none

    // The real services: settings "Tagscope", ExifTool from the program folder or PATH.
    static TagscopeState create();
};
