#pragma once
#include "common/ui/ProgramStart.h"

// Starts Tagscope: the settings, the window, the command line.
namespace TagscopeApp {

ProgramStart::Program program(const char *version);

}  // namespace TagscopeApp
