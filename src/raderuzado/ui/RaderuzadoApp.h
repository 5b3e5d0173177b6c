#pragma once
#include "common/ui/ProgramStart.h"

// Raderuzado's start: the state, the main window and its event loop. Any text on the
// command line is a search text.
namespace RaderuzadoApp {

ProgramStart::Program program(const char *version);

}  // namespace RaderuzadoApp
