#pragma once
#include "common/ui/ProgramStart.h"

// Dawnshift's start (Main): "dawnshift [threshold]" waits until the processor load is
// below the threshold (percent), makes sure it runs only once, and runs the change loop;
// "dawnshift <command>" (next, pause, quit, ... see TrayCommands) hands the command to the
// running Dawnshift and ends.
namespace DawnshiftApp {

ProgramStart::Program program();

}  // namespace DawnshiftApp
