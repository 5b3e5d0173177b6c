#pragma once
#include "common/ui/ProgramStart.h"

// Starts Glassfold: the settings, the window, the command line.
namespace GlassfoldApp {

ProgramStart::Program program(const char *version);

}  // namespace GlassfoldApp
